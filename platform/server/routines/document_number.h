#pragma once

#include "platform/runtime/date_time.h"
#include "platform/sql/error.h"

#include <string>
#include <string_view>

namespace tv::server::documents {

// The tables whose documents are numbered from a transaction type's series.
enum class NumberedTable { InventoryDocument, SupplierInvoice };

// The next number of the type's series: its prefix (the type's code and "-" when it has none), the year and
// month of `date` as yymm, "-" and a four-digit count, e.g. "INV-2612-0007". The count is the type's last
// number plus one, skipping numbers the table already holds; the type keeps the count it gave. A type that
// does not exist, or a number longer than a document number may be, is refused.
sql::Result<std::string> TakeDocumentNumber(std::string_view trtype, Date date, NumberedTable table);

} // namespace tv::server::documents
