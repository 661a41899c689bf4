#include "platform/perdovaske/numbering/document_numbering.h"

#include "platform/runtime/text.h"
#include "platform/server/routines/document_routine_support.h"
#include "platform/sql/transaction.h"
#include "platform/volre/current.h"
#include "platform/volre/error_status.h"

#include <algorithm>
#include <cstdio>
#include <optional>

namespace tv {

namespace {

using server::documents::Execute;
using server::documents::QueryInt;
using server::documents::QueryValue;

// The last number given per type and period. A number taken here is never given again, even when the
// document that took it is not stored, so that two clerks never share one.
constexpr std::string_view kCreateSeries
    = "CREATE TABLE IF NOT EXISTS DBA.INTrNoSeries (TrType TEXT COLLATE NOCASE NOT "
      "NULL, PeriodID INTEGER NOT NULL, LastNo INTEGER NOT NULL, PRIMARY KEY "
      "(TrType, PeriodID))";
constexpr std::string_view kReadPrefix = "SELECT NoPrefix FROM ZVTRType WHERE TrType = ?";
constexpr std::string_view kReadLast = "SELECT LastNo FROM DBA.INTrNoSeries WHERE TrType = ? AND PeriodID = ?";
// The highest number of the series already stored, by any document kind (numbers are unique across kinds).
constexpr std::string_view kReadStored
    = "SELECT MAX(CAST(SUBSTR(TrNo, ?) AS INTEGER)) FROM INTransHdr WHERE SUBSTR(TrNo, 1, ?) = ? AND "
      "LENGTH(TrNo) = ? AND SUBSTR(TrNo, ?) NOT GLOB '*[^0-9]*'";
constexpr std::string_view kWriteLast
    = "INSERT INTO DBA.INTrNoSeries (TrType, PeriodID, LastNo) VALUES (?, ?, ?) ON CONFLICT (TrType, PeriodID) DO "
      "UPDATE SET LastNo = excluded.LastNo";

constexpr int kDigits = 4;

void Report(const sql::Error& error)
{
    SetFileError(90, "INTrNoSeries", error.message);
}

std::string Stem(const std::string& prefix, Long period)
{
    char month[8];
    std::snprintf(month, sizeof month, "%04ld", static_cast<long>(period % 10000));
    return prefix + month + "-";
}

std::string Numbered(const std::string& stem, std::int64_t number)
{
    char digits[24];
    std::snprintf(digits, sizeof digits, "%0*lld", kDigits, static_cast<long long>(number));
    return stem + digits;
}

std::optional<std::string> TakeNumber(const std::string& type, Long period)
{
    auto prefix_row = QueryValue(kReadPrefix, { Value(type) });
    if (!prefix_row.IsOk()) {
        Report(prefix_row.GetError());
        return std::nullopt;
    }
    if (!prefix_row.Value().has_value()) {
        return std::nullopt;
    }
    std::string prefix(TrimRight(prefix_row.Value()->ToText()));
    if (prefix.empty()) {
        prefix = type + "-";
    }
    const std::string stem = Stem(prefix, period);
    const auto stem_length = static_cast<std::int64_t>(stem.size());

    auto last = QueryInt(kReadLast, { Value(type), Value(period) });
    auto stored = QueryInt(kReadStored,
        { Value(stem_length + 1), Value(stem_length), Value(stem), Value(stem_length + kDigits),
            Value(stem_length + 1) });
    if (!last.IsOk() || !stored.IsOk()) {
        Report(!last.IsOk() ? last.GetError() : stored.GetError());
        return std::nullopt;
    }
    const std::int64_t next = std::max(last.Value(), stored.Value()) + 1;
    if (auto written = Execute(kWriteLast, { Value(type), Value(period), Value(next) }); !written.IsOk()) {
        Report(written.GetError());
        return std::nullopt;
    }
    return Numbered(stem, next);
}

} // namespace

std::string INGETNEWTRNO(std::string_view tr_type, Long period)
{
    const std::string type(TrimRight(tr_type));
    if (type.empty()) {
        return {};
    }
    if (auto created = Execute(kCreateSeries); !created.IsOk()) {
        Report(created.GetError());
        return {};
    }
    // The write transaction is taken before the series is read: a second clerk waits here for the first.
    sql::Transaction transaction;
    if (!transaction.Begun().IsOk()) {
        Report(transaction.Begun().GetError());
        return {};
    }
    const std::optional<std::string> number = TakeNumber(type, period);
    if (!number.has_value()) {
        return {};
    }
    if (const sql::Status committed = transaction.Commit(); !committed.IsOk()) {
        Report(committed.GetError());
        return {};
    }
    return *number;
}

Short INDETAILSEXIST(std::string_view site, Long sys)
{
    auto found = QueryInt("SELECT EXISTS (SELECT 1 FROM INTransDtl WHERE SiteID = ? AND Sys = ?)",
        { Value(std::string(TrimRight(site))), Value(sys) });
    if (!found.IsOk()) {
        Report(found.GetError());
        return 0;
    }
    return found.Value() != 0 ? Short { 1 } : Short { 0 };
}

} // namespace tv
