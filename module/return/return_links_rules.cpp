/*
 * Decides whether the receipt links of a purchase return may change and whether one link may be
 * stored, and converts a link's quantity to the item's inventory unit. The input comes mostly from
 * the shared record buffers, so INT4, INT2 and INR must hold the document, its line and the link
 * before a call. LinkRefusal first looks up the received line, then walks the stored links, and
 * puts back the buffers both steps overwrite. FetchReceivedLine and ReadLinkItem leave what they
 * read in VRE and INI26.
 */
#include "module/return/return_links_rules.h"

#include "module/document/current_period.h"
#include "module/line_amounts/open_table.h"
#include "platform/perdovaske/unit_conversion.h"
#include "platform/runtime/text.h"
#include "platform/volre/framework/form_file.h"
#include "platform/volre/records.h"
#include "platform/volre/volre_functions.h"

namespace tv::return_links {

namespace {

constexpr int kScale = 4;
constexpr Short kMeasuredByVolume = 1;

using line_amounts::OpenTable;

std::string Number(const Decimal& value)
{
    return value.ToText();
}

// Trailing blanks and letter case do not count: "RC-1 " and "rc-1" name the same receipt.
bool SameText(std::string_view a, std::string_view b)
{
    return EqualIgnoringCase(TrimRight(a), TrimRight(b));
}

// The return line's links as stored, read without disturbing the INRETURNDTL buffer.
struct StoredLinks {
    Decimal other_quantity; // in the return line's unit, the link being stored left out
    bool duplicate = false;
};

StoredLinks ReadStoredLinks(const std::optional<LinkKey>& stored)
{
    // Copied out first, because the loop reads each stored link into this same INR buffer and
    // would otherwise compare a row with itself.
    const std::string site = INR.SiteID.Trimmed();
    const Long sys = INR.Sys;
    const Long line = INR.LineNo;
    const std::string shipment = INR.ShipmentNo.Trimmed();
    const Long shipment_line = INR.ShipmentLineNo;
    const std::vector<Value> kept = TakeSnapshot(INR);
    StoredLinks links;
    {
        OpenTable open(Access::INRETURNDTL);
        INR.Clear();
        INR.SiteID = site;
        INR.Sys = sys;
        INR.LineNo = line;
        if (Access::INRETURNDTL.SetFromBuffer(INR.INReturnDtl) == 0) {
            while (Access::INRETURNDTL.TryNext() == 0) {
                // The first row of another return line ends the walk.
                if (!SameText(INR.SiteID.str(), site) || INR.Sys != sys || INR.LineNo != line) {
                    break;
                }
                const bool is_stored = stored && SameText(INR.ShipmentNo.str(), stored->shipment_no)
                    && INR.ShipmentLineNo == stored->shipment_line_no;
                if (is_stored) {
                    // Skips both the sum and the duplicate test: a link changed from 2 to 3 must
                    // not count as 5, nor be refused as a duplicate of itself.
                    continue;
                }
                links.other_quantity = links.other_quantity + Decimal(INR.QT);
                links.duplicate = links.duplicate
                    || (SameText(INR.ShipmentNo.str(), shipment) && INR.ShipmentLineNo == shipment_line);
            }
        }
    }
    // LinkRefusal still needs the quantity of the link being edited, not that of the last row
    // read.
    RestoreSnapshot(INR, kept);
    return links;
}

} // namespace

bool DocumentLocked()
{
    if (INT4.Approved == 1) {
        return true;
    }
    if (const std::optional<Short> status = CurrentPeriodStatus(); status && (*status == 1 || *status == 2)) {
        return true;
    }
    return INT4.Void_ == 1 || GETDETAILAPPROVED(INT4.SiteID.Trimmed(), INT4.Sys, "IN") == 1;
}

bool FetchReceivedLine()
{
    OpenTable open(Access::VRECEIPT);
    VRE.TRNo = INR.ShipmentNo.Trimmed();
    VRE.LineNo = INR.ShipmentLineNo;
    return !INR.ShipmentNo.Trimmed().empty() && Access::VRECEIPT.TryFetch(VRE.KEY1) == 0;
}

std::string LinkRefusal(const std::optional<LinkKey>& stored)
{
    const std::string shipment = INR.ShipmentNo.Trimmed();
    const std::string place = shipment + " line " + std::to_string(INR.ShipmentLineNo);
    // FetchReceivedLine overwrites the VRE key fields even when it finds nothing, so the snapshot
    // is taken before the call.
    const std::vector<Value> received = TakeSnapshot(VRE);
    const bool found = FetchReceivedLine();
    RestoreSnapshot(VRE, received);
    if (!found) {
        return "Receipt " + place + " is not a received line.";
    }
    const StoredLinks links = ReadStoredLinks(stored);
    if (links.duplicate) {
        return "Receipt " + place + " is already linked to this return line.";
    }
    const Decimal total = links.other_quantity + Decimal(INR.QT);
    // Reaching the line's quantity exactly is allowed: on a line of 5 with 3 linked elsewhere, a
    // link of 2 passes and one of 3 is refused with a total of 6.
    if (total > Decimal(INT2.QT)) {
        return "The links of this return line would add up to " + Number(total) + " " + INT2.UnitID.Trimmed()
            + ", more than its quantity of " + Number(Decimal(INT2.QT)) + ".";
    }
    return {};
}

LinkItem ReadLinkItem()
{
    LinkItem item;
    OpenTable open(Access::INITEM);
    INI26.ItemID = INT2.ItemID.Trimmed();
    if (Access::INITEM.TryFetch(INI26.KEY1) != 0) {
        return item;
    }
    item.found = true;
    item.unit_set = INI26.UnitSetID.Trimmed();
    item.inventory_unit = INI26.UnitID.Trimmed();
    item.by_volume = INI26.VolumeItem == kMeasuredByVolume;
    return item;
}

std::optional<Decimal> InventoryQuantity(
    const LinkItem& item, std::string_view line_unit, const Decimal& quantity, std::string& why)
{
    if (!item.found) {
        why = "Item " + INT2.ItemID.Trimmed() + " is not found: the quantity cannot be converted.";
        return std::nullopt;
    }
    // Here line_unit plays no part: a quantity of 2 on a line measuring 1.5 by 2 by 0.5 gives 3.
    // The dimensions come from INT2, so that buffer must still hold the return line.
    if (item.by_volume) {
        return (quantity * Decimal(INT2.Length_) * Decimal(INT2.Width_) * Decimal(INT2.Height)).Stored(kScale);
    }
    const auto converted = ConvertUnitQuantity(item.unit_set, line_unit, item.inventory_unit, quantity);
    if (!converted.IsOk()) {
        why = converted.Message();
        return std::nullopt;
    }
    return converted.Value().Stored(kScale);
}

} // namespace tv::return_links
