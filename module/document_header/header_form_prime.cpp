/*
 * Prepares a document header for entry: it fills the thread's record buffers with defaults, puts
 * the window's controls in their starting state and decides which optional fields show.
 * PrimeNewHeader sets the user's context first, then the server date and time, and then calls
 * PrimeType, which turns the document type's row into flags in m_state and visible controls. The
 * entity is saved and named only after that, because the type can replace it.
 * ShowHeaderExtraFields works from the setup row and the document kind, and finishes by loading
 * the descriptions of the four text fields.
 */
#include "module/document_header/header_form.h"
#include "module/frame/pass_through_sql.h"
#include "platform/ui/window.h"
#include "platform/volre/globals.h"
#include "platform/volre/records.h"

#include <array>
#include <string>

namespace tv {

using namespace document_header;

namespace {

constexpr const char* kServerDate = "select current date";
constexpr const char* kServerTime = "select dateformat(now(*),'hh:nn:ss')";
constexpr const char* kAnyExtraField = "select 1 where exists (select 1 from DBA.ZVSetup where Hdr1Name <>'' or "
                                       "Hdr2Name <>'' or Hdr3Name <>'' or Hdr4Name <>'' or Hdr5Name <>'')";

// Whether an extra field applies to the document kind (ZVHeaderTransaction.Transcode, bound): HT1 to HT4,
// NHT and DHT.
constexpr const char* kExtraFieldApplies
    = "Select 1 Where Exists (Select 1 From DBA.ZVHeaderTransaction Where ID=? And Transcode=?)";
// The position is the field number handed to ExtraFieldApplies: 0 to 3 are the text fields, 4 the
// numeric field and 5 the date field. Changing the order would check a field against another
// field's id.
constexpr std::array<const char*, 6> kExtraFieldIds { "HT1", "HT2", "HT3", "HT4", "NHT", "DHT" };

// Meant for statements that select 1 under a condition; an answer other than 1 counts as no.
bool ConstantIsOne(const char* statement)
{
    return PassThroughLong({ statement, {}, ResultField::AsLong }) == 1;
}

// The values are bound in the order of the statement's markers, id first and transcode second. A
// field above 5 makes at() throw instead of reading past the ids.
bool ExtraFieldApplies(const HeaderFormKind& kind, std::size_t field)
{
    return PassThroughLong({ kExtraFieldApplies,
               { Value(kExtraFieldIds.at(field)), Value(std::string(kind.extra_field_transcode)) },
               ResultField::AsLong })
        == 1;
}

// Copies the session's globals into the header buffer for both priming paths. The tax calculation
// and its saved copy are set to the same "N", so that the tax rule sees no change until the type
// or the user brings one; PrimeType later overwrites both together.
void SetUserContext(HeaderFormState& state)
{
    INT4.SiteID = GLO.CurrentSiteID.Get().str();
    INT4.PeriodID = GLO.CurrentPeriod.Get();
    INT4.EntityID = GLO.CurrentEntityID.Get().str();
    INT4.TrType = GLO.InTrType.Get().str();
    INT4.TaxCalc = "N";
    state.Loc.OldTaxCalc = "N";
    INT4.TransCode = state.Kind().trans_code;
    INT4.Created_by = GLO.CurrentLogin.Get().Trimmed();
}

} // namespace

Byte DocumentHeaderForm::PrimeFields()
{
    SetUserContext(m_state);
    INT4.CounterCOAID = m_state.Kind().receipt_extras ? GLO.NoDownload.Get() : 0;
    INT4.InvDiscChanged = 0;
    return WindowManager::PrimeFields();
}

// Starts with the lists, the approval button and OK disabled; CheckHeaderComplete opens them once
// the required fields are filled.
void DocumentHeaderForm::PrimeNewHeader()
{
    Window& window = GetWindow();
    const bool receipt = m_state.Kind().receipt_extras;
    // Both kinds mark a header stored before its OK (by a line or an order download) as not saved yet.
    INT4.Saved_ = 0;
    window.Hide(kInvDiscChanged);
    window.Hide(kTabExtraFields);
    window.Hide(kApprovalGroup);
    window.Disable(kTrNo);
    window.Disable(kTopDays);
    window.Disable(kXrPeriodTax, kXrPeriodTaxLookup);
    window.Disable(kApprove);
    window.Disable(kLineList, kLineDelete);
    window.Disable(kReturnLinks);
    SetUserContext(m_state);
    // A receipt with ReceiptBC set has the flag forced to 1 and its control locked. Any other
    // receipt starts from the global flag, and a kind without receipt extras starts from 0.
    if (receipt && GLO.ReceiptBC.Get() != 0) {
        INT4.CounterCOAID = 1;
        window.Disable(kNoDownload);
    } else {
        INT4.CounterCOAID = receipt ? GLO.NoDownload.Get() : 0;
        window.Enable(kNoDownload);
    }
    INT4.InvDiscChanged = 0;
    m_state.Loc.ImmediateApprove = GLO.ImmediateApprove.Get();
    if (m_state.Loc.ImmediateApprove == 0) {
        window.Disable(kImmediateApprove);
    } else {
        window.Enable(kImmediateApprove);
    }
    // Order and project entry start hidden because PrimeType can return early for an unusable
    // type; it unhides them only when the type asks for them.
    window.Hide(kOrderNoPrompt, kOrderNoLookup);
    window.Hide(kProjectIdPrompt, kProjectIdLookup);
    window.Unhide(kTrTypeDrop);
    window.Hide(kTrTypeDrop2);
    window.Hide(kNoDownload);
    window.Disable(kOk);
    ReadServerDateAndTime();

    HeaderFormLocals& loc = m_state.Loc;
    // The field rules compare each entry with these copies. Emptying them keeps values of a header
    // primed earlier in the same window from passing as already accepted.
    loc.OldTrDate = Date();
    loc.OldCurrencyID = "";
    loc.OldSuppID = "";
    loc.OldXRPeriod = 0;
    loc.OldXRPeriodTax = 0;
    loc.OldTOP_ID = "";
    loc.OldOrderNo = "";
    loc.OldProjectID = "";
    INT4.PriceID = "";
    m_state.PriceHeld = 0;
    PrimeType();

    loc.OldEntityID = INT4.EntityID.str();
    ZVE.EntityID = INT4.EntityID.str();
    loc.EntityStr = Access::ZVENTITY.TryFetch(ZVE.KEY1) == 0 ? ZVE.Name_.str() : std::string();
    // With ClearEntity at 1 the user picks the entity and PrimeType leaves it alone. Otherwise the
    // type or the session decides it and the control is locked.
    if (loc.ClearEntity == 1) {
        window.Enable(kEntityId);
    } else {
        window.Disable(kEntityId);
    }
    window.Display();
}

// Takes date and time from the database server, not from the workstation. A failed date read
// leaves an empty date in all three date fields; a failed time read leaves TrTime as it was, and a
// time that cannot be parsed becomes the default Time.
void DocumentHeaderForm::ReadServerDateAndTime()
{
    const PassThroughAnswer date = PassThroughSql({ kServerDate, {}, ResultField::AsDate });
    INT4.TrDate = date.failed ? Date() : date.value.ToDate();
    INT4.Expected_Dlv = INT4.TrDate;
    INT4.Expected_Arv = INT4.TrDate;
    if (!m_rights.Granted(kBitTrDate) && m_state.Loc.EnforceServerDate == 0) {
        SetReadOnly(kTrDate, false);
        // The accepted event leads to the DocumentDate rule, so the server's date goes through the
        // period and rate checks like a typed one.
        PostAccepted(kTrDate);
    }
    const PassThroughAnswer time = PassThroughSql({ kServerTime, {}, ResultField::AsText });
    if (!time.failed) {
        INT4.TrTime = Time::Parse(TrimRight(time.value.ToText())).value_or(Time());
    }
}

void DocumentHeaderForm::PrimeType()
{
    Window& window = GetWindow();
    HeaderFormLocals& loc = m_state.Loc;
    ZVT.TrType = INT4.TrType.Trimmed();
    if (Access::ZVTRTYPE.TryFetch(ZVT.KEY1) != 0) {
        ZVT.Clear();
        loc.TrType = "";
        return;
    }
    ZVTU.TrType = ZVT.TrType.str();
    ZVTU.LoginID = GLO.CurrentLogin.Get().Trimmed();
    // The type must be assigned to the login and belong to the form's document kind. The
    // description in loc.TrType is left empty otherwise, which DocumentDate reads as no type
    // chosen.
    if (Access::ZVTRTYPEUSERS.TryFetch(ZVTU.PK) != 0 || ZVT.TransCode != m_state.Kind().trans_code) {
        m_state.UsePriceList = 0;
        window.Hide(kInvDiscChanged);
        loc.MakeInvoice = 0;
        loc.InvTrType = "";
        loc.TrType = "";
        return;
    }
    loc.TrType = ZVT.Description.str();
    if (loc.ClearEntity != 1) {
        INT4.EntityID = ZVT.EntityID.str().empty() ? GLO.CurrentEntityID.Get().str() : ZVT.EntityID.str();
    }
    if (ZVT.ManualNo_.Trimmed() == "1") {
        window.Enable(kTrNo);
    }
    m_state.UsePriceList = ZVT.UsePriceList_ == 1 ? Short { 1 } : Short { 0 };
    m_state.UseProject = ZVT.UseProject_;
    m_state.UseOrder = ZVT.UseOrder_;
    m_state.OrderPerLine = ZVT.OrderPerLine_;
    // The header's order entry is for types with one order per document. With OrderPerLine at 1
    // the order numbers stand on the lines, so the entry stays hidden.
    if (m_state.UseOrder == 1 && m_state.OrderPerLine != 1) {
        window.Unhide(kOrderNoPrompt, kOrderNoLookup);
        window.Unhide(kNoDownload);
        // A return's order entry is open as soon as it shows; a receipt's waits for the project or supplier.
        if (m_state.Kind().order_waits_for_choice && m_state.UseProject == 1) {
            // The project is chosen first.
            window.Enable(kProjectId, kProjectIdLookup);
            window.Disable(kOrderNo, kOrderNoLookup);
        } else if (m_state.Kind().order_waits_for_choice) {
            window.Disable(kProjectIdLookup);
            if (GLO.ChooseCustomerFirst.Get() == 1) {
                window.Disable(kOrderNo, kOrderNoLookup);
            } else {
                window.Enable(kOrderNo, kOrderNoLookup);
            }
        }
    }
    if (m_state.UsePriceList == 1 && m_state.UseOrder == 0) {
        window.Unhide(kInvDiscChanged);
    } else {
        window.Hide(kInvDiscChanged);
    }
    loc.OldTrType = INT4.TrType.str();
    INT4.TaxCalc = ZVT.TaxCalc.str();
    loc.OldTaxCalc = ZVT.TaxCalc.str();
    loc.MakeInvoice = ZVT.MakeInvoice_;
    loc.InvTrType = ZVT.MakeInvoice_ == 1 ? ZVT.InvTrType.str() : std::string();
    // Applied last, so the document's own type wins over InvTrType, even when MakeInvoice_ is not
    // 1.
    if (ZVT.InvSameType_ == 1) {
        loc.InvTrType = INT4.TrType.str();
    }
    if (m_state.UseProject == 1) {
        window.Unhide(kProjectIdPrompt, kProjectIdLookup);
    } else {
        window.Hide(kProjectIdPrompt, kProjectIdLookup);
    }
}

void DocumentHeaderForm::ShowHeaderExtraFields()
{
    Window& window = GetWindow();
    if (ConstantIsOne(kAnyExtraField)) {
        window.Unhide(kTabExtraFields);
    } else {
        window.Hide(kTabExtraFields);
    }
    // The setup is read under ID 1. Without that row the cleared buffer has no captions, so the
    // extra fields are all hidden.
    ZVS.ID = 1;
    if (Access::ZVSETUP.TryFetch(ZVS.KEY1) != 0) {
        ZVS.Clear();
    }
    const std::array<std::string, 4> captions { ZVS.Hdr1Name.str(), ZVS.Hdr2Name.str(), ZVS.Hdr3Name.str(),
        ZVS.Hdr4Name.str() };
    const std::array<Short, 4> lookups { ZVS.Lookup1, ZVS.Lookup2, ZVS.Lookup3, ZVS.Lookup4 };
    for (std::size_t at = 0; at < captions.size(); ++at) {
        // The four text fields repeat one block of controls, kExtraStride apart: for the third
        // field, at is 2 and its caption is kExtraCaption1 + 2 * kExtraStride.
        const int offset = static_cast<int>(at) * kExtraStride;
        const int caption = kExtraCaption1 + offset;
        const int description = kExtraDescription1 + offset;
        const int entry = kExtraString1 + offset;
        const int lookup = kExtraLookup1 + offset;
        // The caption is tested first, so no query is sent for a field without a name.
        if (!TrimRight(captions[at]).empty() && ExtraFieldApplies(m_state.Kind(), at)) {
            window.Unhide(caption);
            window.Unhide(entry);
            if (lookups[at] == 1) {
                window.Unhide(lookup);
                window.Unhide(description);
            } else {
                window.Hide(lookup);
                window.Hide(description);
            }
        } else {
            window.Hide(caption, lookup);
        }
    }
    const bool number_applies = !ZVS.Hdr5Name.Trimmed().empty() && ExtraFieldApplies(m_state.Kind(), 4);
    const bool date_applies = !ZVS.HdrDate1.Trimmed().empty() && ExtraFieldApplies(m_state.Kind(), 5);
    if (number_applies) {
        window.Unhide(kExtraCaption5, kExtraNumeric1);
    } else {
        window.Hide(kExtraCaption5, kExtraNumeric1);
    }
    if (date_applies) {
        window.Unhide(kExtraCaption6, kExtraDate1);
    } else {
        window.Hide(kExtraCaption6, kExtraDate1);
    }
    ReadExtraFieldDescriptions();
}

void DocumentHeaderForm::ReadExtraFieldDescriptions()
{
    // A successful fetch brings the description along with the row. After a miss it is blanked,
    // because the buffer could still show the text of a row read before.
    auto describe = [](FileManager& file, auto& record, const auto& value, auto& description) {
        record.ID = value.str();
        if (file.TryFetch(record.KEY1) != 0) {
            description = "";
        }
    };
    describe(Access::ZVHEADER1, ZVH, INT4.String1, ZVH.DESCRIPTION);
    describe(Access::ZVHEADER2, ZVH2, INT4.String2, ZVH2.DESCRIPTION);
    describe(Access::ZVHEADER3, ZVH3, INT4.String3, ZVH3.DESCRIPTION);
    describe(Access::ZVHEADER4, ZVH4, INT4.String4, ZVH4.DESCRIPTION);
    Window& window = GetWindow();
    for (int at = 0; at < 4; ++at) {
        window.Display(kExtraString1 + at * kExtraStride);
        window.Display(kExtraDescription1 + at * kExtraStride);
    }
}

} // namespace tv
