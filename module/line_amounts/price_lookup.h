#pragma once

#include "module/line_amounts/line_quantities.h"
#include "module/line_amounts/line_terms.h"
#include "module/line_amounts/unit_restatement.h"
#include "platform/runtime/field_types.h"

#include <optional>
#include <string>
#include <string_view>

namespace tv {
class FileManager;
struct INTRANSDTL_Record;
struct INTRANSHDR_Record;
} // namespace tv

// Where a line's unit price and discount terms come from: its order line, the price list's version in force,
// or the item's last purchase price, in that order of precedence.
namespace tv::line_amounts {

inline constexpr Short kOrderTransCode = 51;
inline constexpr std::string_view kPriceListNotAvailable = "Price List is not available";

enum class PriceSource { None, OrderLine, PriceList, LastPrice };

// What the price sources are chosen and read by.
struct PriceLookupInput {
    // The form's arguments (from the transaction type) and the item's flag of Unit2InUnitSet.
    bool use_order = false;
    bool use_price_list = false;
    Long price_version = 0;
    bool unit2_in_unit_set = false;
    // Header.
    std::string price_id;
    std::string top_id;
    std::string currency;
    Long rate_period = 0; // INT4:XRPeriod
    // Line.
    std::string item_id;
    std::string unit; // INT2:UnitID
    std::string line_type; // "N" or "T"
    std::string order_no;
    Long order_line_no = 0;
    Decimal qt;
    Decimal price_base_qty;
    Decimal unit_price; // the line's price now: an item priced per secondary unit keeps it from an order line
    // Item.
    LineItem item;
    Decimal last_price;
    std::string last_price_currency;

    // The line, header and item buffers' values; the arguments and the price base are the caller's.
    static PriceLookupInput Of(
        const INTRANSDTL_Record& line, const INTRANSHDR_Record& header, const INITEM_Record& item);
};

// The first source that applies: the order line when orders are used and the line is not a trailer line
// without order line; else the price list when it is used, the line has an item, and the item is not priced
// per secondary unit or that unit belongs to its unit set; else the last purchase price when no price list is
// used, or the item is priced per a secondary unit outside its unit set; else none.
PriceSource ChoosePriceSource(const PriceLookupInput& input);

// An order line's terms as the order-line view holds them, with its order's currency.
struct OrderLineTerms {
    std::string unit;
    Decimal qt; // ordered, in the order line's unit
    PriceTerms terms; // per the order line's unit; the discount amount is the whole line's
    std::string currency; // the order's; empty when unknown (taken as the document's)
};

// The order line (order_no, line_no, 51) of `order_view`, the view a document kind reads its order lines from
// (VSO_OUTSTANDING2 for receipts, VRETURN_PS2 for returns: the same key and field names), read into that view's
// buffer; nothing when there is no such line. The currency comes from the order's header.
std::optional<OrderLineTerms> ReadOrderLine(FileManager& order_view, std::string_view order_no, Long line_no);

// The order line's terms restated for the line: the price per line unit in the document's currency (an item
// priced per secondary unit keeps the line's price); the
// discount amount the order line's per-unit discount restated the same way, times QT (0 when the order line's
// quantity is 0); mode and percentages as ordered. These are the defaults too: a price restated once.
PriceTerms TermsFromOrderLine(
    const Conversions& conversions, const PriceLookupInput& input, const OrderLineTerms& order);

// A price-list row: its quantity break, currency and terms.
struct PriceListRow {
    Decimal break_qty;
    std::string currency;
    PriceTerms terms; // the discount amount per price unit
};

// The unit a price-list row is keyed by: the secondary unit for an item priced per it, else the line unit.
std::string PriceListUnit(const PriceLookupInput& input);

// The largest quantity break of the price list (price ID, version, item, PriceListUnit, terms of payment) not
// above the price base (1 when the base is 0); 0 when there is none (a row with break 0 never counts). The
// values are bound; a failed statement shows the file-error message in a box titled "File Error" and answers 0.
Decimal PriceListBreak(const PriceLookupInput& input);

// The row of that break, read by its key; nothing when it does not exist.
std::optional<PriceListRow> ReadPriceListRow(const PriceLookupInput& input, const Decimal& break_qty);

// A price-list row's terms for the line: price and per-unit discount in the document's currency, the discount
// amount times the price base.
PriceTerms TermsFromPriceList(const Conversions& conversions, const PriceLookupInput& input, const PriceListRow& row);

// The last purchase price restated per line unit (per secondary unit for an item priced per it) in the
// document's currency, without discount.
PriceTerms TermsFromLastPrice(const Conversions& conversions, const PriceLookupInput& input);

// The item's new last purchase price from the line's unit price: restated per purchase unit (an item priced per
// secondary unit keeps its price per that unit, as TermsFromLastPrice reads it) in the last price's currency.
Decimal LastPriceFromLine(const Conversions& conversions, const PriceLookupInput& input);

// What a lookup found.
struct PriceQuote {
    PriceSource source = PriceSource::None;
    PriceTerms terms;
    Decimal break_qty; // the price list's break, 0 for other sources
};

// LookupUnitPrice: runs the chosen source; nothing when it finds nothing (no order line, no break, no row),
// so that the line's price stays as it is.
std::optional<PriceQuote> LookupUnitPrice(
    const Conversions& conversions, const PriceLookupInput& input, FileManager& order_view);

} // namespace tv::line_amounts
