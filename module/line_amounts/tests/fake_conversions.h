#pragma once

#include "module/line_amounts/line_tax.h"
#include "module/line_amounts/unit_restatement.h"

#include <map>
#include <ostream>
#include <string>
#include <string_view>

namespace tv::line_amounts {

// Failures show a tax row as "VAT 110".
inline void PrintTo(const TaxRow& row, std::ostream* out)
{
    *out << row.tax_type << ' ' << row.amount;
}

} // namespace tv::line_amounts

namespace tv::testing {

// A decimal written as the tests read it: D("40.951").
inline Decimal D(std::string_view text)
{
    return *Decimal::Parse(text);
}

// Conversions by fixed tables: how many base units one unit holds, and what one unit of a currency is worth in
// the base currency. A unit or currency the tables do not know converts to 0, as the sibling library answers.
struct FakeConversions {
    std::map<std::string, Decimal> unit_factors { { "PCS", 1 }, { "BOX", 12 }, { "DOZ", 12 } };
    std::map<std::string, Decimal> currency_rates { { "IDR", 1 }, { "USD", 15000 } };

    line_amounts::Conversions Get() const;
};

} // namespace tv::testing
