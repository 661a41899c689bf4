#pragma once

#include "platform/runtime/date_time.h"
#include "platform/runtime/field_types.h"
#include "platform/sql/error.h"

#include <string>
#include <string_view>

namespace tv::server::documents {

// The one series of document numbers of a transaction type, kept per type and period (yyyymm) in
// INTrNoSeries: the type's prefix (the type's code and "-" when it has none), the period's year and month as
// yymm, "-" and a four-digit count, e.g. "INV-2612-0007". The count is the series' last number plus one,
// skipping numbers a document or a supplier invoice already holds; a number given is never given again, even
// when its document is not stored. A type that does not exist (see IsUnknownType), or a number longer than a
// document number may be, is refused. Runs inside the caller's transaction.
sql::Result<std::string> TakeDocumentNumber(std::string_view trtype, Long period);
// The same for the period of `date`.
sql::Result<std::string> TakeDocumentNumber(std::string_view trtype, Date date);

// The refusal of a type that does not exist.
bool IsUnknownType(const sql::Error& error);

} // namespace tv::server::documents
