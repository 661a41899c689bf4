/*
 * Applies what follows when an operator accepts a trailer, allocation, extra-field, price,
 * discount or rounding control on a document line. TrailerRuleAfter picks many of the rules by
 * control name; the remaining ones are methods called in their own right. They share the global
 * line buffer INT2, the item buffer INI26 and m_state, and those that return a Byte answer
 * LevelGoOn, or LevelConsumed to hold the event back. Many do nothing while InAcceptAll() is true,
 * so a pass over all controls does not reset the line. Rules that open a window call Update before
 * it and Reset after it.
 */
#include "module/document_lines/line_form.h"
#include "module/frame/pass_through_sql.h"
#include "module/line_amounts/price_limits.h"
#include "platform/perdovaske/lines/line_procedures.h"
#include "platform/perdovaske/unit_conversion.h"
#include "platform/volre/globals.h"
#include "platform/volre/records.h"

#include <array>

namespace tv {

void ReadLineExtraValue(int field);

namespace {

// The three parameters are the site, the document and the line number, in that order. The
// statement gives one row holding 1 when such a line is stored with type N, and no row otherwise.
constexpr const char* kNormalLine = "select 1 where exists (select 1 from DBA.INTransDtl where SiteID = ? and Sys = ? "
                                    "and LineNo = ? and LineType = 'N')";

// The extra fields' entries and lookup buttons: (field from 0, in front, entry, button, lookup number).
struct ExtraEntry {
    int field;
    bool in_front;
    std::string_view entry;
    std::string_view button;
    UShort lookup;
};

// Each field has two rows that share one lookup number. ExtraLookupRule uses the row it finds
// without a null test, so every pair of field 0 to 3 and in_front must stay in the table.
constexpr std::array<ExtraEntry, 8> kExtraEntries { {
    { 0, true, "?INT2:STRING1:2", "?CALLLOOKUP:6", 6 },
    { 0, false, "?INT2:STRING1", "?CALLLOOKUP:3", 6 },
    { 1, true, "?INT2:STRING2:2", "?CALLLOOKUP:10", 7 },
    { 1, false, "?INT2:STRING2", "?CALLLOOKUP:7", 7 },
    { 2, true, "?INT2:STRING3:2", "?CALLLOOKUP:11", 8 },
    { 2, false, "?INT2:STRING3", "?CALLLOOKUP:8", 8 },
    { 3, true, "?INT2:STRING4:2", "?CALLLOOKUP:12", 9 },
    { 3, false, "?INT2:STRING4", "?CALLLOOKUP:9", 9 },
} };

// Fields run from 0 to 3. The default case serves field 3, here and in the switches below.
bool ListBound(int field)
{
    switch (field) {
    case 0:
        return ZVS.DtlLookup1 == 1;
    case 1:
        return ZVS.DtlLookup2 == 1;
    case 2:
        return ZVS.DtlLookup3 == 1;
    default:
        return ZVS.DtlLookup4 == 1;
    }
}

// The extra field's value in the line buffer and in its value list's buffer.
CString<81>& LineValue(int field)
{
    switch (field) {
    case 0:
        return INT2.String1;
    case 1:
        return INT2.String2;
    case 2:
        return INT2.String3;
    default:
        return INT2.String4;
    }
}

// The value list's row of the value: found and usable (its flag 0).
bool ValueUsable(int field, const std::string& value, bool clear_description)
{
    auto check = [&](auto& record, FileManager& file) {
        record.ID = value;
        // The tests run in this order so that an empty value never reaches the file, and the flag
        // is read only from a row that was really fetched.
        const bool usable = !value.empty() && file.TryFetch(record.KEY1) == 0 && record.Blocked == 0;
        if (!usable && clear_description) {
            record.DESCRIPTION = "";
        }
        return usable;
    };
    switch (field) {
    case 0:
        return check(ZVD1, Access::ZVDETAIL1);
    case 1:
        // From here on the buffer's number is one ahead of its file's: ZVD3 goes with ZVDETAIL2,
        // ZVD4 with ZVDETAIL3 and ZVD5 with ZVDETAIL4. ListValue and SetListValue keep to the same
        // buffers.
        return check(ZVD3, Access::ZVDETAIL2);
    case 2:
        return check(ZVD4, Access::ZVDETAIL3);
    default:
        return check(ZVD5, Access::ZVDETAIL4);
    }
}

std::string ListValue(int field)
{
    switch (field) {
    case 0:
        return ZVD1.ID.str();
    case 1:
        return ZVD3.ID.str();
    case 2:
        return ZVD4.ID.str();
    default:
        return ZVD5.ID.str();
    }
}

// Puts the line's value into the list buffer before a lookup opens; ListValue reads the buffer
// back once the lookup has completed.
void SetListValue(int field, const std::string& value)
{
    switch (field) {
    case 0:
        ZVD1.ID = value;
        break;
    case 1:
        ZVD3.ID = value;
        break;
    case 2:
        ZVD4.ID = value;
        break;
    default:
        ZVD5.ID = value;
        break;
    }
}

} // namespace

// Names are compared exactly, and a name that matches nothing passes with LevelGoOn. One pass over
// kExtraEntries serves both the entries and their lookup buttons.
Byte LineForm::TrailerRuleAfter(const std::string& name)
{
    if (name == "?INT2:LINETYPE") {
        return LineTypeRule();
    }
    if (name == "?LOC:ALLOCATE") {
        return AllocateRule();
    }
    if (name == "?TRAILERTYPE") {
        return TrailerTypeRule();
    }
    if (name == "?CALCULATOR") {
        return CalculatorRule();
    }
    if (name == "?EDITEXTRA") {
        return EditExtraRule();
    }
    if (name == "?TAXDTL") {
        return TaxDetailsRule();
    }
    if (name == "?CSV") {
        return CsvRule();
    }
    if (name == "?INT2:DISCPCT_") {
        SetDiscountGroups();
        return LevelGoOn;
    }
    for (const ExtraEntry& entry : kExtraEntries) {
        if (name == entry.entry) {
            return ExtraFieldRule(entry.field, entry.in_front);
        }
        if (name == entry.button) {
            return ExtraLookupRule(entry.field, entry.in_front);
        }
    }
    return LevelGoOn;
}

// Turns the line into a trailer (type T) or back into a normal line (type N), as the tick box
// says. Both ways end by resetting the item and setting the quantity to zero, since an item chosen
// for one type is not kept for the other.
Byte LineForm::AddTrailerRule()
{
    if (InAcceptAll()) {
        return LevelGoOn;
    }
    Window& window = GetWindow();
    const bool item_lookup = m_kind.entry_mode() == 0 || m_kind.entry_mode() == 1;
    if (m_state.Loc.AddTrailer == 1) {
        // This test comes before any change to the line, so a refusal only has to take the tick
        // back.
        if (NegativeStockRefused(StockChange::Trailer)) {
            m_state.Loc.AddTrailer = 0;
            Redraw();
            return LevelConsumed;
        }
        INT2.LineType = "T";
        // A trailer belongs to no order line, so the number and its saved copy are reset together.
        INT2.OrderLineNo = 0;
        m_state.SavedOrderLineNo = 0;
        Hide("?TAB:3");
        Hide("?CSV");
        Disable("?CSV");
        for (const std::string_view entry : { "?INT2:ITEMID", "?INT2:BARCODE" }) {
            SetReadOnly(entry, false);
            Enable(entry);
        }
        Enable("?CALLLOOKUP");
        Enable("?CALLLOOKUP:BARCODE");
        window.Hide(C("?INT2:ORDERNO:PROMPT"), C("?CALLLOOKUP:5"));
        ShowOrderGroup(false);
        Show(item_lookup ? "?CALLLOOKUP" : "?CALLLOOKUP:BARCODE");
        Enable(item_lookup ? "?CALLLOOKUP" : "?CALLLOOKUP:BARCODE");
    } else {
        INT2.LineType = "N";
        if (m_kind.entry_mode() == 0) {
            SetReadOnly("?INT2:ITEMID", true);
            SetReadOnly("?INT2:BARCODE", true);
        }
        window.Unhide(C("?INT2:ORDERNO:PROMPT"), C("?CALLLOOKUP:5"));
        // The range shown just before ends with ?CALLLOOKUP:5, so this must come after it. One
        // order lookup stays: ?CALLLOOKUP:4 when OrderPerLine is set, ?CALLLOOKUP:5 when it is 0.
        Hide(m_state.OrderPerLine != 0 ? "?CALLLOOKUP:5" : "?CALLLOOKUP:4");
        ShowOrderGroup(true);
        Disable("?CALLLOOKUP");
        Disable("?CALLLOOKUP:BARCODE");
        Hide(item_lookup ? "?CALLLOOKUP" : "?CALLLOOKUP:BARCODE");
        Hide("?TAB:4");
        INT2.Minus_ = 0;
        Hide("?TRAILERTYPE");
        INT2.TrailerTypeSet = 0;
        Hide("?CALCULATOR");
    }
    SetPricePictures();
    INT2.ItemID = "";
    m_state.SavedItemID = "";
    m_state.SavedBarcode = "";
    INT2.Description = "";
    // Brings the item buffer in line with the item just reset. A failed fetch clears it, so
    // nothing of the former item is left for later rules to read.
    INI26.ItemID = "";
    if (Access::INITEM.TryFetch(INI26.KEY1) != 0) {
        INI26.Clear();
    }
    INT2.QT = Decimal(0);
    // Posted as accepted so that the rules hanging on the quantity run for this zero as they do
    // for a typed one.
    PostAccepted("?INT2:QT");
    Redraw();
    Select(item_lookup ? "?INT2:ITEMID" : "?INT2:BARCODE");
    return LevelGoOn;
}

// Expects INI26 to hold the line's item already. Shows or hides the allocation and trailer-type
// controls for it and, where the settings ask for it, ticks the allocation.
void LineForm::ApplyTrailerDefaults()
{
    if (!m_kind.receipt_controls) {
        return;
    }
    // The item is copied before the group is fetched and put back afterwards, so the caller finds
    // INI26 as it left it.
    const INITEM_Record item = INI26;
    ING.ID = INI26.GL_GroupID.str();
    const bool applies = INT2.LineType.Trimmed() == "T" && INI26.ItemType == 3
        && Access::INGLGROUP.TryFetch(ING.KEY1) == 0 && (ING.X == 0 || ING.X == 6);
    INI26 = item;
    if (!applies) {
        Hide("?TAB:4");
        INT2.Minus_ = 0;
        Hide("?TRAILERTYPE");
        Hide("?CALCULATOR");
        INT2.TrailerTypeSet = 0;
        return;
    }
    Show("?TAB:4");
    if (m_state.settings.allocate_trailer == 1) {
        m_state.Loc.Allocate = 1;
        Redraw();
        // The configured basis replaces whatever Minus_ held. It is set before the two acceptances
        // are posted, so their rules see the new value.
        INT2.Minus_ = m_state.settings.allocate_trailer_mtd;
        PostAccepted("?LOC:ALLOCATE");
        PostAccepted("?INT2:MINUS_");
    }
    if (m_state.settings.use_trailer_type) {
        // Skipped when the block above has ticked the box already, so that its acceptance is not
        // posted twice.
        if (m_state.Loc.Allocate != 1) {
            m_state.Loc.Allocate = 1;
            PostAccepted("?LOC:ALLOCATE");
        }
        Show("?TRAILERTYPE");
        Show("?CALCULATOR");
    } else {
        Hide("?TRAILERTYPE");
        Hide("?CALCULATOR");
        INT2.TrailerTypeSet = 0;
    }
}

Byte LineForm::LineTypeRule()
{
    if (InAcceptAll()) {
        return LevelGoOn;
    }
    INI26.ItemID = INT2.ItemID.str();
    const bool found = !INT2.ItemID.Trimmed().empty() && Access::INITEM.TryFetch(INI26.KEY1) == 0;
    // With the buffer cleared, ApplyTrailerDefaults cannot take the previous item's type for this
    // line's.
    if (!found) {
        INI26.Clear();
    }
    ApplyTrailerDefaults();
    if (found && m_state.settings.use_trailer_type) {
        // Must follow ApplyTrailerDefaults, which can set TrailerTypeSet back to 0 and so free the
        // box.
        Enable("?LOC:ALLOCATE", INT2.TrailerTypeSet != 1);
    }
    SetPricePictures();
    return LevelGoOn;
}

// Unticking drops the basis and the line number with it. Ticking shows the basis, taken from the
// settings when allocate_trailer is 1 and otherwise left to the operator.
Byte LineForm::AllocateRule()
{
    if (InAcceptAll()) {
        return LevelGoOn;
    }
    if (m_state.Loc.Allocate != 1) {
        Hide("?ALLOCATE:PROMPT");
        Hide("?INT2:MINUS_");
        Hide("?GROUPALLOCLINE");
        INT2.Minus_ = 0;
        INT2.ReasonID = 0;
        Redraw();
        return LevelGoOn;
    }
    if (m_state.settings.allocate_trailer == 1) {
        INT2.Minus_ = m_state.settings.allocate_trailer_mtd;
        Redraw();
        Show("?GROUPALLOCLINE", INT2.Minus_ == 5);
    } else if (INT2.Minus_ == 0 || !GetWindow().IsVisible(C("?INT2:MINUS_"))) {
        INT2.Minus_ = 0;
        Redraw();
    }
    Show("?ALLOCATE:PROMPT");
    Show("?INT2:MINUS_");
    return LevelGoOn;
}

Byte LineForm::AllocationBasisRule()
{
    if (InAcceptAll()) {
        return LevelGoOn;
    }
    if (INT2.Minus_ == 5) {
        Show("?GROUPALLOCLINE");
    } else {
        Hide("?GROUPALLOCLINE");
        INT2.ReasonID = 0;
    }
    return LevelGoOn;
}

// Checks that the line number in ReasonID is a stored normal line of the same document. It has
// nothing to check unless the box is ticked, the basis is 5 and a number is entered.
Byte LineForm::AllocationLineRule()
{
    if (InAcceptAll() || m_state.Loc.Allocate != 1 || INT2.Minus_ != 5 || INT2.ReasonID == 0) {
        return LevelGoOn;
    }
    const PassThroughAnswer answer = PassThroughSql(
        { kNormalLine, { Value(INT2.SiteID.Trimmed()), Value(INT2.Sys), Value(INT2.ReasonID) }, ResultField::AsLong });
    // A statement that fails is treated like a line that is not found. The number is zeroed and
    // the field selected again, but the event still goes on.
    if (answer.failed || answer.value.ToInt() != 1) {
        Warn("Not existing line no or not a normal item");
        INT2.ReasonID = 0;
        Redraw();
        Select("?INT2:REASONID");
    }
    return LevelGoOn;
}

Byte LineForm::TrailerTypeRule()
{
    Update();
    GlobalRequest = RequestChange;
    FINTRAILERTYPE();
    Reset(false);
    if (!InAcceptAll()) {
        // The controls are shown directly instead of posting ?LOC:ALLOCATE, because AllocateRule
        // could overwrite the Minus_ that the window has just set.
        if (m_state.Loc.Allocate != 1) {
            m_state.Loc.Allocate = 1;
            Show("?ALLOCATE:PROMPT");
            Show("?INT2:MINUS_");
        }
        Enable("?LOC:ALLOCATE", INT2.TrailerTypeSet != 1);
    }
    return LevelGoOn;
}

Byte LineForm::CalculatorRule()
{
    Update();
    GlobalRequest = RequestChange;
    UNITCOST_CALC(INT2.SiteID.Trimmed(), INT2.Sys);
    Reset(false);
    return LevelGoOn;
}

// Checks fields that are bound to a value list; others pass as typed. A value that is blank, not
// found or blocked empties the field and consumes the event.
Byte LineForm::ExtraFieldRule(int field, bool in_front)
{
    if (InAcceptAll() || !ListBound(field)) {
        return LevelGoOn;
    }
    const std::string value = LineValue(field).Trimmed();
    // For the front entry of field 0 a refused value leaves the list's description standing; the
    // other seven entries clear it.
    if (ValueUsable(field, value, !(field == 0 && in_front))) {
        return LevelGoOn;
    }
    LineValue(field) = "";
    Redraw();
    return LevelConsumed;
}

Byte LineForm::ExtraLookupRule(int field, bool in_front)
{
    Update();
    SetListValue(field, LineValue(field).str());
    const ExtraEntry* entry = nullptr;
    for (const ExtraEntry& candidate : kExtraEntries) {
        if (candidate.field == field && candidate.in_front == in_front) {
            entry = &candidate;
        }
    }
    if (Run(entry->lookup, RequestSelect) == ResponseCompleted) {
        LineValue(field) = ListValue(field);
    }
    Reset(true);
    // Posting the entry sends the value through ExtraFieldRule, whether it was just chosen or was
    // there before.
    if (!InAcceptAll() && ListBound(field)) {
        PostAccepted(entry->entry);
    }
    return LevelGoOn;
}

Byte LineForm::EditExtraRule()
{
    Update();
    GlobalRequest = RequestChange;
    FIN_EDITEXTRAFIELDS(m_kind.extra_field_kind);
    if (!InAcceptAll()) {
        if (GlobalResponse == ResponseCompleted) {
            for (int field = 0; field < 4; ++field) {
                if (ListBound(field)) {
                    ReadLineExtraValue(field);
                }
            }
        } else if (GlobalResponse == ResponseCancelled) {
            // Cancelling reads the stored line over INT2, which drops changes not yet stored. A
            // line without a stored row cannot be read back, so its buffer is restored from the
            // copy.
            INTRANSDTL_Record kept = INT2;
            if (Access::INTRANSDTL.TryFetch(INT2.KEY1) != 0) {
                INT2 = kept;
            }
        }
        Redraw();
    }
    Reset(false);
    return LevelGoOn;
}

Byte LineForm::TaxDetailsRule()
{
    Update();
    TINTRANSTAXDTL();
    Reset(false);
    return LevelGoOn;
}

Byte LineForm::CsvRule()
{
    // The upload's lots need the line stored first; a new line is stored here, and removed again with its
    // lots when the operator cancels the form.
    if (!StoreLine()) {
        return LevelConsumed;
    }
    // Taken after the line is stored and before the upload, so that FollowLots can tell what the
    // upload changed.
    const Decimal qt_before(INT2.QT);
    const Decimal qty_before(INT2.Qty);
    CallLotUpload();
    if (!InAcceptAll()) {
        // The upload stored the line's quantity with its lots; the form shows it and runs its rules.
        m_lists.Lots().FollowLots(qt_before, qty_before);
    }
    FollowCancelRule();
    Reset(true);
    return LevelGoOn;
}

// Tests an edited price term against m_state.PriceDefaults. An accepted edit is remembered in
// AcceptedTerms and the amounts are recomputed; a refused one is replaced by the terms last
// accepted. Rounding takes a path of its own.
Byte LineForm::PriceRule(const std::string& name)
{
    if (InAcceptAll()) {
        return LevelGoOn;
    }
    const line_amounts::PriceTerms terms = line_amounts::TermsOfLine(INT2);
    // Does nothing for an accepted edit. Otherwise it shows the message and puts the accepted
    // terms back; stop decides whether the event is consumed as well.
    auto refuse = [&](line_amounts::TermEdit edit, bool stop) {
        switch (edit) {
        case line_amounts::TermEdit::Over100:
            Say(line_amounts::kDiscountOver100, "Error", m_kind.over_100_icon);
            break;
        case line_amounts::TermEdit::BelowDefault:
            Say(line_amounts::kUseChangePriceButton, "Warning", Icon::Exclamation);
            break;
        case line_amounts::TermEdit::AboveDefault:
            Say(line_amounts::kUseChangePriceForUnitPrice, "Warning", Icon::Exclamation);
            break;
        case line_amounts::TermEdit::Accepted:
            return LevelGoOn;
        }
        line_amounts::PutTerms(INT2, m_state.AcceptedTerms);
        Redraw();
        return stop ? LevelConsumed : LevelGoOn;
    };
    if (name == "?INT2:UNITPRICE") {
        // A refused unit price still answers LevelGoOn, so the refusal shows in the terms. If 90
        // is typed over an accepted 100 and refused, the line holds 100 again while the snapshot
        // holds 90, and the amounts are recomputed from the restored price.
        if (const Byte answer = refuse(line_amounts::CheckUnitPrice(terms.unit_price, m_state.PriceDefaults), false);
            answer != LevelGoOn || line_amounts::TermsOfLine(INT2) != terms) {
            RecomputeAmounts();
            Redraw();
            return answer;
        }
    } else if (name.starts_with("?INT2:DISCPCT") && name != "?INT2:DISCPCT_") {
        // The plain name is index 0 and a final digit counts from 1, so ?INT2:DISCPCT3 gives '3' -
        // '1' = 2. ?INT2:DISCPCT_ is excluded above because it does not end in a digit.
        const std::size_t index = name == "?INT2:DISCPCT" ? 0 : static_cast<std::size_t>(name.back() - '1');
        if (const Byte answer
            = refuse(line_amounts::CheckPercentage(index, terms.percentages[index], m_state.PriceDefaults), true);
            answer != LevelGoOn) {
            return answer;
        }
        if (index == 0) {
            m_price_override = false;
        }
    } else if (name == "?INT2:DISCAMT") {
        line_amounts::TermEdit edit = line_amounts::CheckDiscountAmount(terms.discount_amount, m_state.PriceDefaults);
        // The override excuses only a discount refused as BelowDefault; Over100 is still refused.
        // Once a discount amount is accepted, the override is used up.
        if (edit == line_amounts::TermEdit::BelowDefault && m_price_override) {
            edit = line_amounts::TermEdit::Accepted;
        }
        if (const Byte answer = refuse(edit, true); answer != LevelGoOn) {
            return answer;
        }
        m_price_override = false;
    } else if (name == "?INT2:ROUNDING") {
        const line_amounts::RoundingBase base { INT4.TaxCalc.Trimmed(), INT2.GrossAmt, INT2.DiscAmt, INT2.InvDiscAmt,
            INT2.TaxAmt };
        const line_amounts::RoundingCheck check
            = line_amounts::CheckRounding(base, INT2.Rounding, GLO.RoundingProtectionLimit.Get());
        if (!check.accepted) {
            Warn(check.message);
            INT2.Rounding = Decimal(0);
        }
        // The net amount comes from the check whether or not the rounding was accepted.
        // AcceptedTerms is not touched on this path.
        INT2.NetAmt = check.net_amount;
        Redraw();
        return check.accepted ? LevelGoOn : LevelConsumed;
    } else {
        return LevelGoOn;
    }
    // Recorded before the amounts are recomputed; these are the values that refuse puts back after
    // the next refused edit.
    m_state.AcceptedTerms = line_amounts::TermsOfLine(INT2);
    RecomputeAmounts();
    Redraw();
    return LevelGoOn;
}

} // namespace tv
