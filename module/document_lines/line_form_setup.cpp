/*
 * Sets up the line window's controls and a new line's starting values. PrimeLineControls fills the
 * line from its document, picks a default location, arranges the order and item entry and ends
 * with SetPricePictures, which chooses the number formats and reacts to a changed line type.
 * ShowExtraFields decides for each extra field whether it appears, and whether in front or on its
 * tab, from the captions in ZVS and the fields the document kind uses. All of them work on the
 * shared buffers INT2 and INT4, so the document must be loaded first.
 */
#include "module/document_lines/line_form.h"
#include "module/frame/module_variables.h"
#include "module/frame/pass_through_sql.h"
#include "module/frame/settings.h"
#include "platform/volre/globals.h"
#include "platform/volre/records.h"

#include <array>
#include <string>

namespace tv {

namespace {

constexpr const char* kAnyExtraCaption
    = "select 1 where exists (select 1 from DBA.ZVSetup where Dtl1Name <>'' or Dtl2Name <>'' or Dtl3Name <>'' or "
      "Dtl4Name <>'' or Dtl5Name <>'')";
// Bound by position: the field's identifier first, then the document kind.
constexpr const char* kExtraFieldUsed
    = "select 1 where exists (select * from DBA.ZVDetailTransaction where ID=? and Transcode=?)";
constexpr const char* kPreviousLineLocation
    = "select LocationID from DBA.INTransDtl where SiteID = ? and Sys = ? and LineNo = ?";

// One text extra field: its caption, its identifier, its list flag and the two copies' controls.
struct TextExtraField {
    std::string_view id;
    CString<31> ZVSETUP_Record::*caption;
    Short ZVSETUP_Record::*list_flag;
    std::string_view front_group, front_caption, front_entry, front_lookup;
    std::string_view tab_group, tab_entry, tab_lookup, tab_caption, tab_description;
};

// The position in this array is also the number ReadExtraValue switches on, so the entries must
// keep their order. Captions and list flags do not run in parallel: the second caption belongs to
// the numeric field, which is handled apart, so the entry for Dtl3Name goes with DtlLookup2 and
// String2. Pointers to members let one loop read all four from ZVS.
const std::array<TextExtraField, 4>& TextExtraFields()
{
    static const std::array<TextExtraField, 4> fields { {
        { "DT1", &ZVSETUP_Record::Dtl1Name, &ZVSETUP_Record::DtlLookup1, "?GROUPEXTFIELD1", "?ZVS:DTL1NAME:2",
            "?INT2:STRING1:2", "?CALLLOOKUP:6", "?GROUPEXTFIELD11", "?INT2:STRING1", "?CALLLOOKUP:3", "?ZVS:DTL1NAME",
            "?ZVD1:DESCRIPTION" },
        { "DT3", &ZVSETUP_Record::Dtl3Name, &ZVSETUP_Record::DtlLookup2, "?GROUPEXTFIELD2", "?ZVS:DTL3NAME:2",
            "?INT2:STRING2:2", "?CALLLOOKUP:10", "?GROUPEXTFIELD22", "?INT2:STRING2", "?CALLLOOKUP:7", "?ZVS:DTL3NAME",
            "?ZVD3:DESCRIPTION" },
        { "DT4", &ZVSETUP_Record::Dtl4Name, &ZVSETUP_Record::DtlLookup3, "?GROUPEXTFIELD3", "?ZVS:DTL4NAME:2",
            "?INT2:STRING3:2", "?CALLLOOKUP:11", "?GROUPEXTFIELD33", "?INT2:STRING3", "?CALLLOOKUP:8", "?ZVS:DTL4NAME",
            "?ZVD4:DESCRIPTION" },
        { "DT5", &ZVSETUP_Record::Dtl5Name, &ZVSETUP_Record::DtlLookup4, "?GROUPEXTFIELD4", "?ZVS:DTL5NAME:2",
            "?INT2:STRING4:2", "?CALLLOOKUP:12", "?GROUPEXTFIELD44", "?INT2:STRING4", "?CALLLOOKUP:9", "?ZVS:DTL5NAME",
            "?ZVD5:DESCRIPTION" },
    } };
    return fields;
}

// For statements that select 1 when something exists; any other result counts as no.
bool Answers(const char* statement, std::vector<Value> values = {})
{
    return PassThroughLong({ statement, std::move(values), ResultField::AsLong }) == 1;
}

// The value list of text extra field n (0 to 3): its row for the line's value, or its description cleared.
void ReadExtraValue(int field)
{
    switch (field) {
    case 0:
        ZVD1.ID = INT2.String1.str();
        if (Access::ZVDETAIL1.TryFetch(ZVD1.KEY1) != 0) {
            ZVD1.DESCRIPTION = "";
        }
        break;
    case 1:
        // From here the numbers differ by one: the second text field is read from ZVDETAIL2 but
        // into ZVD3, because the numeric field takes the second place among the captions.
        ZVD3.ID = INT2.String2.str();
        if (Access::ZVDETAIL2.TryFetch(ZVD3.KEY1) != 0) {
            ZVD3.DESCRIPTION = "";
        }
        break;
    case 2:
        ZVD4.ID = INT2.String3.str();
        if (Access::ZVDETAIL3.TryFetch(ZVD4.KEY1) != 0) {
            ZVD4.DESCRIPTION = "";
        }
        break;
    default:
        ZVD5.ID = INT2.String4.str();
        if (Access::ZVDETAIL4.TryFetch(ZVD5.KEY1) != 0) {
            ZVD5.DESCRIPTION = "";
        }
        break;
    }
}

} // namespace

// Makes the file-local lookup available to other sources; any number other than 0, 1 or 2 reads
// the fourth text field.
void ReadLineExtraValue(int field)
{
    ReadExtraValue(field);
}

void LineForm::ShowExtraFields()
{
    Window& window = GetWindow();
    Enable("?TAXDTL", INT4.TaxCalc.Trimmed() != "N");
    const bool in_front = m_state.settings.extra_in_front == 1;
    // Without a single caption both containers disappear. The loop below still runs and hides the
    // controls one by one.
    if (!Answers(kAnyExtraCaption)) {
        Hide("?TAB5");
        Hide("?GROUPEXTRAFIELD");
    } else {
        Show("?TAB5", !in_front);
        Show("?GROUPEXTRAFIELD", in_front);
        // An approved document locks the line's own entries, so the extra fields get a separate
        // edit button, except when the document is void.
        if (INT4.Approved == 1 && INT4.Void_ == 0) {
            Show("?EDITEXTRA");
        }
    }
    ZVS.ID = 1;
    // Without a setup row the cleared buffer has empty captions, and so every extra field is
    // hidden.
    if (Access::ZVSETUP.TryFetch(ZVS.KEY1) != 0) {
        ZVS.Clear();
    }
    const std::string kind(m_kind.extra_field_kind);
    int at = 0;
    for (const TextExtraField& field : TextExtraFields()) {
        // Counted before the first continue, so a skipped field does not shift the numbers of
        // those after it.
        const int index = at++;
        // No caption hides the single controls; a caption the document kind does not use hides the
        // whole groups instead.
        if ((ZVS.*field.caption).Trimmed().empty()) {
            for (const std::string_view name : { field.front_caption, field.front_entry, field.front_lookup,
                     field.tab_caption, field.tab_entry, field.tab_lookup, field.tab_description }) {
                Hide(name);
            }
            continue;
        }
        if (!Answers(kExtraFieldUsed, { Value(std::string(field.id)), Value(kind) })) {
            Hide(field.front_group);
            Hide(field.tab_group);
            continue;
        }
        // A field with a value list must be filled and gets its lookup button; a free one is
        // optional and has none.
        const bool listed = ZVS.*field.list_flag == 1;
        if (in_front) {
            Show(field.front_caption);
            Show(field.front_entry);
            window.SetProp(C(field.front_entry), Prop::Required, Value(listed ? 1 : 0));
            Show(field.front_lookup, listed);
            Redraw(field.front_entry);
        } else {
            Show(field.tab_caption);
            Show(field.tab_entry);
            window.SetProp(C(field.tab_entry), Prop::Required, Value(listed ? 1 : 0));
            Show(field.tab_lookup, listed);
            Show(field.tab_description, listed);
            // Only the tab copy shows a description, so the value list is not read for the front
            // copy.
            ReadExtraValue(index);
            Redraw(field.tab_entry);
            Redraw(field.tab_description);
        }
    }
    // The numeric field follows the same rules as the text fields but has no list, hence neither
    // lookup nor required setting.
    if (ZVS.Dtl2Name.Trimmed().empty()) {
        for (const std::string_view name :
            { "?ZVS:DTL2NAME:2", "?INT2:NUMERIC1:2", "?ZVS:DTL2NAME", "?INT2:NUMERIC1" }) {
            Hide(name);
        }
    } else if (!Answers(kExtraFieldUsed, { Value("NDT"), Value(kind) })) {
        Hide("?GROUPEXTFIELD5");
        Hide("?GROUPEXTFIELD55");
    } else if (in_front) {
        Show("?ZVS:DTL2NAME:2");
        Show("?INT2:NUMERIC1:2");
    } else {
        Show("?ZVS:DTL2NAME");
        Show("?INT2:NUMERIC1");
    }
    const Byte entry = m_kind.entry_mode();
    // Modes 0 and 1 both work with the item code field; mode 2 puts the barcode in its place,
    // moves its controls there and shows the item code in the second pair of controls.
    if (entry == 0 || entry == 1) {
        window.Hide(C("?INT2:BARCODE:PROMPT"), C("?CALLLOOKUP:BARCODE"));
        Show("?INT2:ITEMID:PROMPT");
        Show("?INT2:ITEMID");
        Hide("?INT2:ITEMID:PROMPT:2");
        Hide("?INT2:ITEMID:2");
    } else if (entry == 2) {
        window.Unhide(C("?INT2:BARCODE:PROMPT"), C("?INT2:BARCODE"));
        Hide("?INT2:ITEMID:PROMPT");
        Hide("?INT2:ITEMID");
        Hide("?CALLLOOKUP");
        Show("?INT2:ITEMID:PROMPT:2");
        Show("?INT2:ITEMID:2");
        window.SetProp(C("?INT2:BARCODE:PROMPT"), Prop::XPos, Value(12));
        window.SetProp(C("?INT2:BARCODE"), Prop::XPos, Value(80));
        window.SetProp(C("?INT2:BARCODE"), Prop::Width, Value(150));
        window.SetProp(C("?CALLLOOKUP:BARCODE"), Prop::XPos, Value(233));
    }
    // Copied from INT2, so the line's key has to be complete before this method is called.
    GLO.SiteID = INT2.SiteID.str();
    GLO.Sys = INT2.Sys;
    GLO.LineNo = INT2.LineNo;
}

void LineForm::SetPricePictures()
{
    const bool four = GLO.PicturePrice == 4;
    Window& window = GetWindow();
    // Lines of type T get pictures with a minus sign, so negative amounts can be entered, and
    // their discount amount has four decimals whatever the price setting.
    if (INT2.LineType.Trimmed() == "T") {
        window.SetProp(C("?INT2:UNITPRICE"), Prop::Picture, Value(four ? "@n-25.4" : "@n-25.2"));
        window.SetProp(C("?INT2:DISCAMT"), Prop::Picture, Value("@n-25.4"));
    } else {
        window.SetProp(C("?INT2:UNITPRICE"), Prop::Picture, Value(four ? "@n25.4" : "@n25.2"));
        window.SetProp(C("?INT2:DISCAMT"), Prop::Picture, Value("@n25.2"));
    }
    // A changed type returns the line to its default terms, and the price is posted as accepted so
    // that its handling runs again. Code that merely opens a line must set SavedLineType
    // beforehand, or its terms are replaced here.
    if (INT2.LineType.Trimmed() != m_state.SavedLineType.Trimmed()) {
        line_amounts::PutTerms(INT2, m_state.PriceDefaults);
        Redraw();
        m_state.SavedLineType = INT2.LineType.str();
        PostAccepted("?INT2:UNITPRICE");
    }
}

// Starts a new line. State left from the line entered before is reset field by field, so a new
// member of m_state that belongs to a single line needs its reset here too.
void LineForm::PrimeLineControls()
{
    Window& window = GetWindow();
    (void)Access::INTRANSDTL.TryFetch(INT2.KEY1);
    if (m_state.UseOrder == 1) {
        window.Unhide(C("?INT2:ORDERNO:PROMPT"), C("?CALLLOOKUP:5"));
        // At most one of the two order lookups stays: lookup 5 if the document already names its
        // order, otherwise lookup 4, also when each line has its own order.
        if (m_state.OrderPerLine != 0) {
            Hide("?CALLLOOKUP:5");
        } else if (!INT4.OrderNo.Trimmed().empty()) {
            Hide("?CALLLOOKUP:4");
        } else {
            Hide("?CALLLOOKUP:5");
        }
        ShowOrderGroup(true);
    } else {
        window.Hide(C("?INT2:ORDERNO:PROMPT"), C("?CALLLOOKUP:5"));
        ShowOrderGroup(false);
    }
    for (const std::string_view name :
        { "?CHANGEUNITID", "?TAB:2", "?TAB:3", "?GROUPLOTDTL", "?TAB:4", "?TAB5", "?TAB6", "?PLERROR", "?CSV" }) {
        Hide(name);
    }
    Disable("?CSV");
    INT2.Minus_ = 0;
    INT2.SiteID = INT4.SiteID.str();
    INT2.Sys = INT4.Sys;
    INT2.TransCode = INT4.TransCode;
    INT2.PeriodID = INT4.PeriodID;
    m_state.Qty2Entered = 0;
    m_state.Loc.OutstandingQty = Decimal(0);
    m_state.Loc.Tolerance = Decimal(0);
    m_state.SavedItemID = "";
    m_state.SavedBarcode = "";
    m_state.UnitSetID = "";
    // Setting 1 takes the item's location, 2 that of the last stored line, 3 that of the line
    // before; anything else leaves it blank.
    const std::string default_location = GetConfig(m_kind.default_location_key, Value(0));
    if (default_location == "1") {
        INT2.LocationID = INI26.LocationID.str();
    } else if (default_location == "2") {
        INT2.LocationID = m_kind.last_line_location->Get().str();
    } else if (default_location == "3") {
        if (INT2.LineNo != 1) {
            INT2.LocationID = PassThroughText({ kPreviousLineLocation,
                { Value(INT2.SiteID.Trimmed()), Value(INT2.Sys), Value(INT2.LineNo - 1) }, ResultField::AsText });
        }
    } else {
        INT2.LocationID = "";
    }
    m_state.SavedLocationID = INT2.LocationID.str();
    INL.LocationID = INT2.LocationID.str();
    if (Access::INLOCATION.TryFetch(INL.KEY1) != 0) {
        INL.Clear();
    }
    INT2.ProjectID = INT4.ProjectID.str();
    INT2.SetNonNull(INT2.ProjectID);
    ZVP2.ProjectID = INT4.ProjectID.str();
    m_state.ProjectRestricted = Access::ZVPROJECTS.TryFetch(ZVP2.KEY1) == 0 && ZVP2.ItemLimited == 1 ? 1 : 0;
    m_state.MaxReceiveQty = Decimal(0);
    // A new line has no limits until its order line and location give them.
    m_state.ReturnLimit = Decimal(0);
    m_state.LocationLimit = Decimal(0);
    m_state.AllowMinus = 0;
    Hide("?STRING6");
    // With one order for the whole document the line inherits its number; otherwise it starts
    // blank. The line number 0 below keeps UsesOrderLine false until an order line is chosen.
    INT2.OrderNo = m_state.OrderPerLine == 0 ? INT4.OrderNo.str() : std::string();
    INT2.OrderLineNo = 0;
    m_state.SavedOrderNo = INT2.OrderNo.str();
    m_state.SavedOrderLineNo = 0;
    m_state.LotItem = 0;
    m_state.Loc.Allocate = 0;
    if (m_state.UsePriceList == 1 && m_state.UseOrder == 0) {
        INT2.DiscPct_ = 1;
    }
    m_state.Loc.AddTrailer = 0;
    if (m_state.UseOrder == 1) {
        Show("?LOC:ADDTRAILER");
        // Lines taken from orders are fixed to type N, so the type field is locked.
        INT2.LineType = "N";
        Disable("?INT2:LINETYPE");
        // Mode 1 lets the item code be typed and hides its lookup, other nonzero modes do the same
        // for the barcode, and mode 0 makes the item code read-only and leaves its lookup visible
        // but disabled.
        if (m_kind.entry_mode() == 1) {
            SetReadOnly("?INT2:ITEMID", false);
            Enable("?INT2:ITEMID");
            Select("?INT2:ITEMID");
            Disable("?CALLLOOKUP");
            Hide("?CALLLOOKUP");
        } else if (m_kind.entry_mode() != 0) {
            SetReadOnly("?INT2:BARCODE", false);
            Enable("?INT2:BARCODE");
            Select("?INT2:BARCODE");
            Disable("?CALLLOOKUP:BARCODE");
            Hide("?CALLLOOKUP:BARCODE");
        } else {
            SetReadOnly("?INT2:ITEMID", true);
            Disable("?CALLLOOKUP");
            Show("?CALLLOOKUP");
        }
    } else {
        Hide("?LOC:ADDTRAILER");
        // Without orders a type already in the buffer is kept, and only a blank one becomes N.
        if (INT2.LineType.Trimmed().empty()) {
            INT2.LineType = "N";
        }
    }
    Hide("?TRAILERTYPE");
    Hide("?CALCULATOR");
    // Saved before the call below so that the types match and the default terms are not put on the
    // new line.
    m_state.SavedLineType = INT2.LineType.str();
    SetPricePictures();
}

} // namespace tv
