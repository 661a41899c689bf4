#include "platform/server/routines/document_number.h"

#include "platform/runtime/text.h"
#include "platform/server/routines/document_routine_support.h"

#include <cstdio>

namespace tv::server::documents {

namespace {

// Document numbers are CSTRING(16).
constexpr std::size_t kMaxNumberLength = 15;
constexpr int kMaxAttempts = 10000;

std::string FormatNumber(const std::string& prefix, Date date, std::int64_t count)
{
    char tail[32];
    std::snprintf(tail, sizeof tail, "%02d%02d-%04lld", date.Year() % 100, date.Month(), static_cast<long long>(count));
    return prefix + tail;
}

const char* ExistsStatement(NumberedTable table)
{
    switch (table) {
    case NumberedTable::SupplierInvoice:
        return "SELECT EXISTS (SELECT 1 FROM RPTransHdr WHERE TRNo = ?)";
    case NumberedTable::InventoryDocument:
        break;
    }
    return "SELECT EXISTS (SELECT 1 FROM INTransHdr WHERE TrNo = ?)";
}

} // namespace

sql::Result<std::string> TakeDocumentNumber(std::string_view trtype, Date date, NumberedTable table)
{
    const std::string type(TrimRight(trtype));
    auto prefix = QueryValue("SELECT NoPrefix FROM ZVTRType WHERE TrType = ?", { Value(type) });
    if (!prefix.IsOk()) {
        return prefix.GetError();
    }
    if (!prefix.Value().has_value()) {
        return Refusal("the transaction type " + type + " does not exist");
    }
    std::string series(TrimRight(prefix.Value()->ToText()));
    if (series.empty()) {
        series = type + "-";
    }
    auto last = QueryInt("SELECT LastNo FROM ZVTRType WHERE TrType = ?", { Value(type) });
    if (!last.IsOk()) {
        return last.GetError();
    }
    std::int64_t count = last.Value();
    for (int attempt = 0; attempt < kMaxAttempts; ++attempt) {
        ++count;
        const std::string number = FormatNumber(series, date, count);
        if (number.size() > kMaxNumberLength) {
            return Refusal("the number " + number + " of the type " + type + " is longer than "
                + std::to_string(kMaxNumberLength) + " characters");
        }
        auto taken = QueryInt(ExistsStatement(table), { Value(number) });
        if (!taken.IsOk()) {
            return taken.GetError();
        }
        if (taken.Value() != 0) {
            continue;
        }
        auto kept = Execute("UPDATE ZVTRType SET LastNo = ? WHERE TrType = ?", { Value(count), Value(type) });
        if (!kept.IsOk()) {
            return kept.GetError();
        }
        return number;
    }
    return Refusal("the series of the type " + type + " has no free number left");
}

} // namespace tv::server::documents
