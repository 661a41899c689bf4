#pragma once

#include "module/line_amounts/line_tax.h"
#include "platform/runtime/field_types.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tv {
struct INTRANSDTL_Record;
struct INTRANSHDR_Record;
} // namespace tv

// The line tax over the tax tables: choosing the line's tax group, reading its rates, computing the line's
// amounts in the line buffer, and writing the line's tax rows when the line is stored.
namespace tv::line_amounts {

inline constexpr std::string_view kUseSupplierTaxGroupSetting = "UseSupplierTaxGroup_";

// The tax group of the line's order line, from the server routine GetTaxGroupID (values bound); a failed call
// shows the file-error message in a box titled "Error" and answers "".
std::string OrderLineTaxGroup(
    std::string_view site, Long sys, Long line_no, std::string_view order_no, Long order_line_no);

struct TaxGroupChoice {
    std::string order_no;
    Long order_line_no = 0;
    std::string order_tax_group; // OrderLineTaxGroup of the line
    std::string supplier;
    std::string item;
    std::string item_tax_group; // INI26:Tax_GroupID
};

// The order line's group for a line with an order line (its first ten characters); else, with the setting
// "UseSupplierTaxGroup_" 1, the supplier's group for the item when APSUPPLIERTAXGROUP has one; else the item's.
std::string ChooseTaxGroup(const TaxGroupChoice& choice);

// The rates of a tax group in key order, or why they cannot be used.
struct GroupRates {
    std::vector<TaxRate> rates; // empty for a group that does not exist
    std::string refusal; // a tax type that cannot be read, or a failed read: the tax is not computed
};

GroupRates ReadGroupRates(std::string_view tax_group);

// What CalcLineTax did.
struct LineTaxOutcome {
    // The rows the line is to be stored with; nothing when the line's rows are to stay as stored.
    std::optional<std::vector<TaxRow>> rows;
    // Why the tax was not computed (the line's amounts are then unchanged); empty when it was.
    std::string refusal;
};

// CalcLineTax on the line buffer under the header buffer's tax mode: reads the line's tax group and rates
// (the order line's group through GetTaxGroupID, the item `item_id`, the supplier's group) and sets
// INT2:Taxable, INT2:TaxAmt and INT2:NetAmt. It writes no tax row: the rows come back, to be written with
// StoreLineTaxRows when the line is stored. Mode "N" answers no rows (storing clears the line's rows, so that
// they never disagree with INT2:TaxAmt 0); a line without a readable item or tax group gets tax 0 and no rows.
// A tax type that cannot be read refuses the computation with a message and changes nothing. Any other mode
// changes nothing. The item is read into the INITEM buffer, as the line form holds it.
LineTaxOutcome CalcLineTax(INTRANSDTL_Record& line, const INTRANSHDR_Record& header, std::string_view item_id);

// Replaces the stored tax rows of the line (site, sys, line_no) by `rows` (those with a non-zero amount), all
// or nothing; false after a failed statement, which the error manager has reported.
bool StoreLineTaxRows(std::string_view site, Long sys, Long line_no, const std::vector<TaxRow>& rows);

// The tax rows stored for the line, in tax-type order.
std::vector<TaxRow> StoredLineTaxRows(std::string_view site, Long sys, Long line_no);

} // namespace tv::line_amounts
