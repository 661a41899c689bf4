#pragma once

#include "platform/runtime/decimal.h"
#include "platform/runtime/field_types.h"

#include <optional>
#include <string>

namespace tv::return_links {

inline constexpr std::string_view kWarningTitle = "Warning";
inline constexpr std::string_view kLockedText
    = "The purchase return is approved, void or in a closed period: its receipt links cannot be added or deleted.";

// The document in the INTRANSHDR buffer takes no new or fewer links: approved, void, a line of it approved,
// or the user's current period closed (a missing period row does not lock).
bool DocumentLocked();

// The key of a stored link, so that a changed link is told from the others of its return line.
struct LinkKey {
    std::string shipment_no;
    Long shipment_line_no = 0;
};

// Why the link in the INRETURNDTL buffer cannot be stored for the return line in the INTRANSDTL buffer:
// it names no received line, it links a receipt line the return line already links, or the return line's
// links would add up to more than its quantity. `stored` is the link as it was before a change (none for a
// new link). Empty when it can be stored. Reads VRECEIPT and INRETURNDTL, leaving their buffers as they were.
std::string LinkRefusal(const std::optional<LinkKey>& stored);

// Reads the received line the INRETURNDTL buffer names into the VRECEIPT buffer; false when there is none.
bool FetchReceivedLine();

// The item of a return line as the quantity conversion needs it.
struct LinkItem {
    bool found = false;
    std::string unit_set;
    std::string inventory_unit;
    bool by_volume = false;
};

// INITEM of INT2:ItemID.
LinkItem ReadLinkItem();

// The inventory quantity of `quantity` (in `line_unit`) for the return line in the INTRANSDTL buffer: by
// its dimensions for an item measured by volume, else through the item's unit set. Nothing, with the reason
// in `why`, when the item was not found or the units do not convert.
std::optional<Decimal> InventoryQuantity(
    const LinkItem& item, std::string_view line_unit, const Decimal& quantity, std::string& why);

} // namespace tv::return_links
