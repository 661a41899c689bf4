/*
 * Hands out the next free document number of a type and period. It reads the type's prefix and the
 * last count, tries rising counts until no document holds the formatted number, and stores the
 * count before returning. Reading and storing are separate statements, so the caller's transaction
 * has to hold them together.
 */
#include "platform/server/routines/document_number.h"

#include "platform/runtime/text.h"
#include "platform/server/routines/document_routine_support.h"

#include <cstdio>

namespace tv::server::documents {

namespace {

// Document numbers are CSTRING(16).
constexpr std::size_t kMaxNumberLength = 15;
// Bounds how many taken numbers one call passes over before it refuses.
constexpr int kMaxAttempts = 10000;

constexpr std::string_view kReadLast = "SELECT LastNo FROM DBA.INTrNoSeries WHERE TrType = ? AND PeriodID = ?";
// The upsert needs a unique key on TrType and PeriodID, or SQLite rejects the conflict clause.
constexpr std::string_view kWriteLast
    = "INSERT INTO DBA.INTrNoSeries (TrType, PeriodID, LastNo) VALUES (?, ?, ?) ON CONFLICT (TrType, PeriodID) DO "
      "UPDATE SET LastNo = excluded.LastNo";
// IsUnknownType recognises the refusal by this text alone, so both must go on using the one
// constant.
constexpr std::string_view kUnknownTypeMark = " does not exist";

// Period 202612 and count 7 give "2612-0007". Four digits are a minimum width: count 10000 is
// written with five.
std::string FormatNumber(const std::string& prefix, Long period, std::int64_t count)
{
    char tail[32];
    std::snprintf(tail, sizeof tail, "%04ld-%04lld", static_cast<long>(period % 10000), static_cast<long long>(count));
    return prefix + tail;
}

// One series numbers the type's documents in both tables: a number either holds is taken.
constexpr const char* kNumberTaken = "SELECT EXISTS (SELECT 1 FROM INTransHdr WHERE TrNo = ?1) OR EXISTS "
                                     "(SELECT 1 FROM RPTransHdr WHERE TRNo = ?1)";

} // namespace

sql::Result<std::string> TakeDocumentNumber(std::string_view trtype, Long period)
{
    const std::string type(TrimRight(trtype));
    auto prefix = QueryValue("SELECT NoPrefix FROM ZVTRType WHERE TrType = ?", { Value(type) });
    if (!prefix.IsOk()) {
        return prefix.GetError();
    }
    // No row means an unknown type; a row with a blank prefix is valid and falls back to the
    // type's code.
    if (!prefix.Value().has_value()) {
        return Refusal("the transaction type " + type + std::string(kUnknownTypeMark));
    }
    std::string series(TrimRight(prefix.Value()->ToText()));
    if (series.empty()) {
        series = type + "-";
    }
    // A period without a series row reads as 0, so its first number is 1.
    auto last = QueryInt(kReadLast, { Value(type), Value(period) });
    if (!last.IsOk()) {
        return last.GetError();
    }
    std::int64_t count = last.Value();
    for (int attempt = 0; attempt < kMaxAttempts; ++attempt) {
        ++count;
        const std::string number = FormatNumber(series, period, count);
        // The usual tail takes 9 characters, leaving 6 for the prefix. The refusal comes before
        // the write, so the series stays as it was.
        if (number.size() > kMaxNumberLength) {
            return Refusal("the number " + number + " of the type " + type + " is longer than "
                + std::to_string(kMaxNumberLength) + " characters");
        }
        auto taken = QueryInt(kNumberTaken, { Value(number) });
        if (!taken.IsOk()) {
            return taken.GetError();
        }
        if (taken.Value() != 0) {
            continue;
        }
        if (auto kept = Execute(kWriteLast, { Value(type), Value(period), Value(count) }); !kept.IsOk()) {
            return kept.GetError();
        }
        return number;
    }
    return Refusal("the series of the type " + type + " has no free number left");
}

sql::Result<std::string> TakeDocumentNumber(std::string_view trtype, Date date)
{
    // A date in December 2026 gives 2026 * 100 + 12 = 202612.
    return TakeDocumentNumber(trtype, static_cast<Long>(date.Year() * 100 + date.Month()));
}

bool IsUnknownType(const sql::Error& error)
{
    return error.message.find(kUnknownTypeMark) != std::string::npos;
}

} // namespace tv::server::documents
