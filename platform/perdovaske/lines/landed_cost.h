#pragma once

#include "platform/runtime/decimal.h"
#include "platform/runtime/field_types.h"

#include <string>
#include <string_view>
#include <vector>

namespace tv::landed_cost {

// The allocation bases of a trailer line (INT2:Minus_).
enum class Basis : Short { None = 0, Qty = 1, Value = 2, WeightQty = 3, VolumeQty = 4, SpecificLine = 5 };

// One line of a document as the spreading sees it.
struct CostLine {
    Long line_no = 0;
    bool trailer = false;
    std::string item_id;
    Decimal qty; // inventory quantity
    Decimal value; // gross - discount - invoice discount: the cost before tax
    Decimal weight; // the item's weight per inventory unit
    Decimal volume; // length x width x height of the line
    Basis basis = Basis::None; // trailer lines
    Long target_line = 0; // trailer lines of basis SpecificLine
};

// A normal line's landed cost.
struct LandedLine {
    Long line_no = 0;
    std::string item_id;
    Decimal qty;
    Decimal own_value;
    Decimal allocated; // its share of the trailer lines
    Decimal unit_cost; // (own value + allocated) / qty, as DECIMAL(19,4) keeps it; 0 for a quantity of 0
};

// Spreads every trailer line with a basis over the normal lines in proportion to the basis (quantity, value,
// weight x quantity, volume x quantity; or wholly onto the named line). A trailer whose basis sums to 0 over
// the normal lines, or whose named line is not a normal line, is not spread.
std::vector<LandedLine> SpreadTrailers(const std::vector<CostLine>& lines);

// The document's lines from the database.
std::vector<CostLine> ReadCostLines(std::string_view site, Long sys);

// Writes the unit costs to the lines' COGSUnit, all or nothing; empty on success, else why not.
std::string StoreUnitCosts(std::string_view site, Long sys, const std::vector<LandedLine>& lines);

} // namespace tv::landed_cost
