#pragma once

#include "platform/runtime/field_types.h"
#include "platform/runtime/value.h"
#include "platform/sql/error.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// What the inventory document routines share: bound statements on the calling thread's connection, the
// stored state of a document, and the checks every writing routine makes before it writes.
namespace tv::server::documents {

// A refusal of the routine: the calling statement fails with this text.
sql::Error Refusal(std::string message);

// Exactly `count` arguments, else a refusal naming what is expected.
sql::Status ExpectArguments(std::span<const Value> arguments, std::size_t count, std::string_view signature);

// The login as stored (12 characters with trailing blanks) without its blanks.
std::string LoginOf(const Value& argument);

// Runs a statement with its values bound; answers the number of rows it changed.
sql::Result<std::int64_t> Execute(std::string_view statement, const std::vector<Value>& values = {});

// The first column of the first row, or nothing when there is no row.
sql::Result<std::optional<Value>> QueryValue(std::string_view statement, const std::vector<Value>& values = {});
// The same read as a whole number; no row (or null) reads as 0.
sql::Result<std::int64_t> QueryInt(std::string_view statement, const std::vector<Value>& values = {});

// The stored header of an inventory document, as the routines decide on it.
struct StoredDocument {
    std::string site;
    Long sys = 0;
    Long period = 0;
    std::string entity;
    std::string trno;
    std::string trtype;
    Short transcode = 0;
    Short approved = 0;
    Short posted = 0;
    Short void_flag = 0;
    std::string invoice_no;
    std::string supplier;
    std::string currency;
    std::string terms;
    Short terms_days = 0;
    Long rate_period = 0;
    Date date;

    bool IsApproved() const { return approved == 1; }

    bool IsPosted() const { return posted == 1; }

    bool IsVoid() const { return void_flag == 1; }

    // "JKT/104 (GR/MAN/001)", for the messages.
    std::string Describe() const;
};

// The document (site, sys); a missing one is a refusal.
sql::Result<StoredDocument> ReadDocument(std::string_view site, std::int64_t sys);
// The document given by the routine's first two arguments.
sql::Result<StoredDocument> ReadDocument(std::span<const Value> arguments);

// One of its approvers has approved it, though the header may not be approved yet.
sql::Result<bool> IsDetailApproved(const StoredDocument& document);

// A document of a period that is closed or missing cannot change; answers the refusal, or Ok.
sql::Status RequireOpenPeriod(const StoredDocument& document, std::string_view what);

} // namespace tv::server::documents
