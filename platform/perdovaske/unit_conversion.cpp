/*
 * Converts a quantity by reading the factors of both units and computing quantity * from / to.
 * Errors travel up as sql::Result until INGETCONVUNIT, which turns them into the answer 0 and a
 * stored message.
 */
#include "platform/perdovaske/unit_conversion.h"

#include "platform/perdovaske/conversion_error.h"
#include "platform/runtime/text.h"
#include "platform/sql/connection.h"
#include "platform/sql/statement.h"

#include <string>

namespace tv {

namespace {
// The column holds whole counts of 10^-4, so a stored 120000 is a factor of 12.
constexpr int kFactorScale = 4;

sql::Result<Decimal> ReadFactor(sql::Connection& connection, std::string_view unit_set, std::string_view unit)
{
    auto statement = connection.Prepare("SELECT Factor FROM DBA.INUnitSetDtl WHERE UnitSetID = ?1 AND UnitID = ?2");
    if (!statement) {
        return statement.GetError();
    }
    sql::Statement& query = statement.Value();
    // Trailing blanks are cut, so "PCS " finds the row stored as "PCS".
    if (auto bound = query.BindText(1, TrimRight(unit_set)); !bound) {
        return bound.GetError();
    }
    if (auto bound = query.BindText(2, TrimRight(unit)); !bound) {
        return bound.GetError();
    }
    auto row = query.Step();
    if (!row) {
        return row.GetError();
    }
    // The step succeeded but found no row, which is reported apart from a failing query.
    if (!row.Value()) {
        return sql::Error { sql::ErrorCode::NoRecord,
            "Unit " + std::string(TrimRight(unit)) + " is not in unit set " + std::string(TrimRight(unit_set)), 0 };
    }
    Decimal factor = query.ColumnDecimalUnits(0, kFactorScale);
    // A zero factor would turn the quantity into 0 on the from side and divide by zero on the to
    // side.
    if (factor.IsZero()) {
        return sql::Error { sql::ErrorCode::StatementFailed,
            "Unit " + std::string(TrimRight(unit)) + " of unit set " + std::string(TrimRight(unit_set))
                + " has no conversion factor",
            0 };
    }
    return factor;
}
} // namespace

sql::Result<Decimal> ConvertUnitQuantity(
    std::string_view unit_set, std::string_view from_unit, std::string_view to_unit, const Decimal& quantity)
{
    // Neither the unit set nor the unit is checked on this path.
    if (EqualIgnoringTrailingBlanks(from_unit, to_unit)) {
        return quantity;
    }
    auto connection = sql::Connection::Current();
    if (!connection) {
        return connection.GetError();
    }
    // The from-unit is read first, so it is the one named when both are unknown.
    auto from_factor = ReadFactor(*connection.Value(), unit_set, from_unit);
    if (!from_factor) {
        return from_factor.GetError();
    }
    auto to_factor = ReadFactor(*connection.Value(), unit_set, to_unit);
    if (!to_factor) {
        return to_factor.GetError();
    }
    // Multiplying first keeps the rounding to one division: 3 DOZ to BOX is 3 * 12 = 36, then 36 /
    // 144 = 0.25, whereas 12 / 144 has no finite decimal form.
    return quantity * from_factor.Value() / to_factor.Value();
}

double INGETCONVUNIT(std::string_view unit_set, std::string_view from_unit, std::string_view to_unit, double quantity)
{
    auto converted = ConvertUnitQuantity(unit_set, from_unit, to_unit, Decimal::FromDouble(quantity));
    if (!converted) {
        perdovaske_detail::SetLastConversionError(converted.Message());
        return 0.0;
    }
    // Clears the message of an earlier failure, so that a true result of 0 can be told from an
    // error.
    perdovaske_detail::SetLastConversionError("");
    return converted.Value().ToDouble();
}

} // namespace tv
