#pragma once

#include "platform/runtime/field_types.h"

#include <string_view>

// PERDOVASKE's procedures on inventory documents. Each re-reads the stored document, refuses with a message
// box (and writes nothing) what it cannot do, and otherwise writes everything in one transaction; callers
// read the outcome from the stored header afterwards. True when the work was done.
namespace tv {

// Posts an approved document for real: its stock movements (in for a receipt, out for a purchase return),
// its journal in the entity's base currency and the posted flag.
bool IN_POST(std::string_view site, Long sys);

// The supplier invoice of an approved document, of the invoice type its transaction type names.
bool IN_CREATEINVOICE(std::string_view site, Long sys);

// Makes a goods receipt of every invoice-schedule row that has fallen due (kind 1: receipts; other kinds
// are refused). Answers true when every due row became a receipt.
bool PROCESSCREATEINFROMINVSCH2(Short kind);

// Renumbers the open document in the thread's INTRANSHDR buffer through its own small dialog.
bool CHANGETRNO();

} // namespace tv
