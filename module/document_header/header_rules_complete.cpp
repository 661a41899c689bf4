/*
 * Decides whether a header is complete enough for lines, approvals and OK, and opens or closes
 * those controls together. CheckHeaderComplete is called by the field rules after an accepted
 * change and reads the INT4 buffer and the type's flags in the form state. For a document that
 * takes one order and has no lines yet, it also stores the header, which brings in the order's
 * lines, and opens the controls only if that worked.
 */
#include "module/document_header/header_form_controls.h"
#include "module/document_header/header_rules.h"
#include "module/document_header/header_rules_support.h"
#include "module/frame/pass_through_sql.h"
#include "module/frame/settings.h"
#include "platform/volre/records.h"

namespace tv::document_header {

namespace {

constexpr std::string_view kLotAutonumber = "select Apply2Receiving_ from DBA.INLotAutonumber";
constexpr std::string_view kLotLinesOfOrder
    = "select count(*) from DBA.vSO_Outstanding VSO join DBA.INItem ITM on ITM.ItemID = VSO.ItemID join "
      "DBA.INLocation LOC on LOC.LocationID = VSO.LocationID where VSO.TRNo = ? and ITM.lot_ in (1, 2) and "
      "LOC.useLot_ = 1";

bool FlagIs(Short flag, Short wanted)
{
    return flag == wanted;
}

bool IsComplete(const HeaderFormState& state)
{
    const HeaderFormLocals& loc = state.Loc;
    // A rate of exactly 0.0 stands for a rate not found; the Currency rule sets CurrRateCom to it
    // in that case.
    if (loc.StdRateCom == 0.0 || loc.CurrRateCom == 0.0) {
        return false;
    }
    if (INT4.SuppID.empty() || INT4.CurrencyID.empty() || INT4.TOP_ID.empty()) {
        return false;
    }
    if (state.Kind().receipt_extras && INT4.SuppShipTo.empty()) {
        return false;
    }
    // A flag other than 0 or 1 fails both branches and keeps the header incomplete. With
    // UsePriceList at 1, a filled PriceID still fails while PriceHeld is 1.
    const bool price_ok = FlagIs(state.UsePriceList, 0)
        || (FlagIs(state.UsePriceList, 1) && !INT4.PriceID.empty() && state.PriceHeld != 1);
    // With UseOrder at 1 and OrderPerLine at 0 an order number is required; with OrderPerLine at 1
    // the header may leave it empty.
    const bool order_ok = FlagIs(state.UseOrder, 0)
        || (FlagIs(state.UseOrder, 1)
            && (FlagIs(state.OrderPerLine, 1) || (FlagIs(state.OrderPerLine, 0) && !INT4.OrderNo.empty())));
    const bool project_ok = FlagIs(state.UseProject, 0) || (FlagIs(state.UseProject, 1) && !INT4.ProjectID.empty());
    return price_ok && order_ok && project_ok;
}

void WarnOfLotLines(HeaderRuleHost& host)
{
    const Long applies = PassThroughLong({ kLotAutonumber, {}, ResultField::AsLong });
    // The key is stored with its trailing blank.
    if (applies != 0 && ConfigIsOn("IN_UseLotAutonumber ", Value("0"))) {
        return;
    }
    const Long count
        = PassThroughLong({ kLotLinesOfOrder, { Value(host.State().Loc.OldOrderNo.str()) }, ResultField::AsLong });
    if (count > 0) {
        (void)host.Message(
            MessageBox::Notice(std::to_string(count) + " item(s) requires manual entry for lot/serial number",
                "Warning", Icon::Exclamation));
    }
}

// False when the header could not be stored (the operator has been told): the lines stay closed.
bool DownloadOrder(HeaderRuleHost& host)
{
    const HeaderFormKind& kind = host.State().Kind();
    const bool requested = kind.download_requested();
    if (requested) {
        if (kind.warn_before_download != nullptr) {
            kind.warn_before_download(host);
        } else {
            WarnOfLotLines(host);
        }
    }
    // Storing is what makes the server fill in the order's lines.
    if (!host.StoreHeader()) {
        return false;
    }
    // The forced reset comes right after the store, so that the window picks up lines the server
    // has just added.
    host.ResetWindow(true);
    if (rules::DetailsExist() && requested) {
        host.Disable(kNoDownload);
    }
    (void)host.RereadHeader();
    return true;
}

void CloseLines(HeaderRuleHost& host)
{
    host.Disable(kLineList, kLineDelete);
    host.Disable(kApprovalList, kApprove);
    host.Disable(kOk);
    host.Disable(kInvDisc);
}

} // namespace

void CheckHeaderComplete(HeaderRuleHost& host)
{
    // A voided header keeps its controls as they are, and nothing is stored for it.
    if (INT4.Void_ == 1) {
        return;
    }
    HeaderFormState& state = host.State();
    if (!IsComplete(state)) {
        CloseLines(host);
        return;
    }
    // DownloadOrder stands last so that it runs only when the other tests hold. Once lines exist,
    // DetailsExist ends the chain early and a repeated check does not store the header again.
    if (state.UseOrder == 1 && state.OrderPerLine == 0 && !INT4.OrderNo.empty() && !rules::DetailsExist()
        && !DownloadOrder(host)) {
        CloseLines(host);
        return;
    }
    host.Enable(kLineList, kLineDelete);
    host.Enable(kApprovalList, kApprove);
    host.Enable(kInvDisc);
    host.Enable(kOk);
}

} // namespace tv::document_header
