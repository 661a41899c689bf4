/*
 * Names the control numbers of the receipt list window and the access bits it tests itself, so
 * that the code using them shares one set of values.
 */
#pragma once

#include "module/document/document_list_areas.h"
#include "module/document/document_list_columns.h"

namespace tv::receipt_list {

// Controls of the "Receiving" list window, numbered as its layout declares them.
inline constexpr int kSearchPrompt = 1;
// The numbers follow the layout's order, so a control inserted there shifts each constant after
// it.
inline constexpr int kLocatorClear = 2;
inline constexpr int kLocator = 3;
inline constexpr int kSortPrompt = 4;
inline constexpr int kSortList = 5;
inline constexpr int kSortButton = 6;
inline constexpr int kSheet = 7;
inline constexpr int kTab = 8;
inline constexpr int kList = 9;
inline constexpr int kInsert = 10;
inline constexpr int kChange = 11;
inline constexpr int kDelete = 12;
inline constexpr int kSelect = 13;
inline constexpr int kPreview = 14;
inline constexpr int kApprove = 15;
inline constexpr int kPrintGroup = 16;
inline constexpr int kPrint = 17;
inline constexpr int kReprintGroup = 18;
inline constexpr int kPost = 19;
inline constexpr int kInvoice = 20;
inline constexpr int kInvSchGroup = 21;
inline constexpr int kCreateInvSch = 22;
inline constexpr int kExit = 23;
inline constexpr int kFurtherPrintsGroup = 24;
inline constexpr int kPrint3 = 25;
// The prints from kPrint3 to this one span 25 to 28; 26 and 27 have no constant of their own.
inline constexpr int kPrint6 = 28;
inline constexpr int kVoid = 29;
inline constexpr int kChangeTrNo = 30;
inline constexpr int kGroup2 = 31;
// Equal to the last control's number, because numbering starts at 1 and has no gaps; it must grow
// with the layout.
inline constexpr int kControlCount = 31;

// List columns.
using document_list::kControlTotalColumn;
using document_list::kNetAmountColumn;
using document_list::kOtherRefColumn;

// Access-area bits the window tests itself, besides its table.
using document_list::kPrintBit;
// The place of Reprint in the area list, counted from 0; the ?GROUPREPRINT entry uses this
// constant too.
inline constexpr int kReprintBit = 17;

} // namespace tv::receipt_list
