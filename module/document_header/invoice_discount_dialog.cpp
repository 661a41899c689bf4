/*
 * Edits the invoice discount of the header in INT4, entered either as five percentages or as an
 * amount. Init decides from the arguments, the header and the period status whether the fields are
 * locked, and cancels when there is nothing to work on. While the user types, TakeAccepted keeps
 * the percentages and the amount in step, using the base that ReadTotals put in m_base.
 * TakeCompleted then writes the header and its discount in one transaction. Since INT4 is changed
 * in place, a failed store rereads the header from file.
 */
#include "module/document_header/invoice_discount_dialog.h"

#include "module/document/approval.h"
#include "module/document/current_period.h"
#include "module/document/header_writes.h"
#include "module/frame/module_objects.h"
#include "module/frame/pass_through_sql.h"
#include "module/frame/procedures.h"
#include "module/frame/read_only.h"
#include "platform/perdovaske/pricing/header_discount.h"
#include "platform/perdovaske/pricing/pricing_procedures.h"
#include "platform/sql/transaction.h"
#include "platform/ui/display.h"
#include "platform/volre/current.h"
#include "platform/volre/error_class.h"
#include "platform/volre/error_codes.h"
#include "platform/volre/error_status.h"
#include "platform/volre/framework/record_binding.h"
#include "platform/volre/framework/request_globals.h"
#include "platform/volre/framework/window_procedure.h"
#include "platform/volre/records.h"
#include "platform/volre/volre_functions.h"

#include <array>

namespace tv {

using namespace invoice_discount;

namespace {

// Finds the highest threshold not above the base: with rows at 100, 500 and 1000, a base of 700
// gives 500.
constexpr std::string_view kScaleQuery = "select max(Amount) from DBA.INInvoiceDiscount where PriceID = ? and "
                                         "TOP_ID = ? and Amount <= ?";
constexpr std::string_view kWarningTitle = "Warning";
constexpr std::string_view kErrorTitle = "Error";

// Init opens and Kill closes by this one list, which keeps the two in balance.
std::array<RelationManager*, 4> DialogRelations()
{
    return { &Relate::DUMMYTOTALS, &Relate::INTRANSHDR, &Relate::ZVPERIOD, &Relate::VSUMINTRANSDTL };
}

// These are pointers into INT4, so a write through them changes the header itself. Their order
// must match the five controls that start at kPercentage1.
auto Percentages()
{
    return std::array { &INT4.DiscPct, &INT4.DiscPct2, &INT4.DiscPct3, &INT4.DiscPct4, &INT4.DiscPct5 };
}

bool IsPercentage(int control)
{
    return control >= kPercentage1 && control < kPercentage1 + 5;
}

// An absent status equals neither value and so does not count as closed here, whereas
// TakeCompleted stores only when the status is exactly 0.
bool ClosedStatus(std::optional<Short> status)
{
    return status == Short { 1 } || status == Short { 2 };
}

// Reduces the flag to 1 or 0 and copies both the percentages and the amount, whichever of them is
// in use.
pricing::InvoiceDiscount DiscountInBuffer()
{
    pricing::InvoiceDiscount discount;
    discount.percentage_flag = INT4.DiscPct_ == 1 ? Short { 1 } : Short { 0 };
    const auto fields = Percentages();
    for (std::size_t index = 0; index < fields.size(); ++index) {
        discount.percentages[index] = *fields[index];
    }
    discount.amount = INT4.DiscAmt;
    return discount;
}

} // namespace

InvoiceDiscountDialog::InvoiceDiscountDialog(Window& window, const InvoiceDiscountArguments& arguments)
    : WindowManager(window)
    , m_arguments(arguments)
{
}

// The locks and titles are settled before the window is opened, and both LevelCancel exits come
// before that point, so the user sees just the notice.
Byte InvoiceDiscountDialog::Init()
{
    m_procedure_name.Enter(kInvoiceDiscountProcedure);
    if (const Byte answer = WindowManager::Init(); answer != LevelGoOn) {
        return answer;
    }
    if (Request() == 0) {
        SetRequest(RequestChange);
    }
    for (RelationManager* relation : DialogRelations()) {
        relation->Open();
    }
    // Tells Kill that there is something to close; a start that ended earlier leaves it unset.
    m_relations_open = true;
    SetTablesOpened(true);
    AddHistoryFile(Access::INTRANSHDR);
    for (const auto& [control, field] :
        std::array<std::pair<int, std::string_view>, 7> { { { kUsePercentage, "DiscPct_" }, { kPercentage1, "DiscPct" },
            { kPercentage1 + 1, "DiscPct2" }, { kPercentage1 + 2, "DiscPct3" }, { kPercentage1 + 3, "DiscPct4" },
            { kPercentage1 + 4, "DiscPct5" }, { kAmount, "DiscAmt" } } }) {
        // A field name that the record does not know is passed over without a message.
        if (const auto index = INT4.IndexOf(field)) {
            AddHistoryField(control, *index);
        }
    }
    SetOkControl(kExit);
    // Asked once and kept, so the later tests in this dialog use the answer given at opening.
    m_detail_approved = GETDETAILAPPROVED(INT4.SiteID.Trimmed(), INT4.Sys, "IN") == 1;
    // True while the price list sets the discount and nobody has changed it: use_price_list 1,
    // use_order 0 and InvDiscChanged 0. With InvDiscChanged 1 the same document is handled as a
    // manual one.
    const bool automatic = m_arguments.use_price_list == 1 && m_arguments.use_order == 0 && INT4.InvDiscChanged == 0;
    GetWindow().SetTitle(std::string(m_arguments.use_order == 1 && INT4.InvDiscChanged == 1 ? kModifiedTitle : kTitle));
    const std::optional<Short> status = CurrentPeriodStatus();
    // One of these conditions is enough to lock the entry fields.
    if (INT4.Approved == 1 || ClosedStatus(status) || automatic || INT4.Void_ == 1 || m_arguments.use_order == 1
        || m_detail_approved) {
        Lock();
    }
    if (automatic) {
        GetWindow().Hide(kChangeDiscount);
        GetWindow().Disable(kUsePercentage);
        (void)ReadTotals();
        // The scale is looked up against m_base, so ReadTotals has to come first. A zero result
        // ends the dialog.
        if (ScaleAmount().IsZero()) {
            (void)ShowMessage(
                MessageBox::Notice(std::string(kNotAvailable), std::string(kWarningTitle), Icon::Exclamation));
            return LevelCancel;
        }
    } else {
        if (!ReadTotals()) {
            (void)ShowMessage(
                MessageBox::Notice(std::string(kNotAvailable), std::string(kWarningTitle), Icon::Exclamation));
            return LevelCancel;
        }
        // Leaves out the use_order test that also locks the fields, so a dialog locked for that
        // reason alone still offers the change button.
        const bool open = INT4.Approved != 1 && !ClosedStatus(status) && INT4.Void_ != 1 && !m_detail_approved;
        if (m_arguments.use_order == 1 && open) {
            GetWindow().Unhide(kChangeDiscount);
        } else {
            GetWindow().Hide(kChangeDiscount);
        }
    }
    ShowGroups(INT4.DiscPct_ == 1);
    WindowManager::Open(GetWindow(), nullptr);
    return LevelGoOn;
}

// The flag is cleared after closing, so a second call does not close the relations again.
Byte InvoiceDiscountDialog::Kill()
{
    const Byte answer = WindowManager::Kill();
    if (m_relations_open) {
        for (RelationManager* relation : DialogRelations()) {
            relation->Close();
        }
        m_relations_open = false;
        SetTablesOpened(false);
    }
    m_procedure_name.Leave();
    return answer;
}

// On false the totals buffer is cleared but m_base keeps its earlier value.
bool InvoiceDiscountDialog::ReadTotals()
{
    VSU.SiteID = INT4.SiteID.Trimmed();
    VSU.Sys = INT4.Sys;
    if (Access::VSUMINTRANSDTL.TryFetch(VSU.PK_) != 0) {
        VSU.Clear();
        return false;
    }
    // The base is gross less the discounts already in the totals: 1000.00 less 50.00 gives 950.00.
    m_base = (Decimal(VSU.GrossAmt) - Decimal(VSU.DiscAmt)).Stored(pricing::kAmountScale);
    return true;
}

Decimal InvoiceDiscountDialog::ScaleAmount()
{
    return PassThroughDecimal(
        { kScaleQuery, { Value(INT4.PriceID.Trimmed()), Value(INT4.TOP_ID.Trimmed()), Value(m_base) },
            ResultField::AsDecimal, FailureVariant::BoxAfterReading });
}

// The tick box is disabled, while the percentages and the amount are made read-only.
void InvoiceDiscountDialog::Lock()
{
    Window& window = GetWindow();
    window.Disable(kUsePercentage);
    for (int control = kPercentage1; control < kPercentage1 + 5; ++control) {
        SetReadOnlyControl(window, control, true);
    }
    SetReadOnlyControl(window, kAmount, true);
}

// Enables one way of entry and disables the other, so the two are not open together.
void InvoiceDiscountDialog::ShowGroups(bool percentages)
{
    Window& window = GetWindow();
    if (percentages) {
        window.Enable(kPercentageGroup);
        window.Disable(kAmount);
    } else {
        window.Enable(kAmount);
        window.Disable(kPercentageGroup);
    }
}

// Reads the header flags as they stand now, but the detail approval as Init found it.
bool InvoiceDiscountDialog::DocumentOpen() const
{
    return INT4.Approved != 1 && INT4.Void_ != 1 && !m_detail_approved;
}

// Overwrites the amount from all five percentages and m_base, so it relies on ReadTotals having
// succeeded.
void InvoiceDiscountDialog::Recalculate()
{
    pricing::DiscountPercentages percentages {};
    const auto fields = Percentages();
    for (std::size_t index = 0; index < fields.size(); ++index) {
        percentages[index] = *fields[index];
    }
    INT4.DiscAmt = pricing::CascadeDiscount(m_base, percentages);
    GetWindow().Display(kAmount);
}

void InvoiceDiscountDialog::AcceptPercentage(int control)
{
    // The control must have passed IsPercentage. The distance from kPercentage1 is the index:
    // kPercentage1 + 2 gives index 2, which is DiscPct3.
    auto& field = *Percentages()[static_cast<std::size_t>(control - kPercentage1)];
    // Exactly 100 is accepted; anything above it is set back to zero and the cursor returns to the
    // field.
    if (Decimal(field) > 100) {
        (void)Message(MessageBox::Notice(std::string(kOver100), std::string(kErrorTitle), Icon::Stop));
        field = Decimal();
        GetWindow().Display(control);
        GetWindow().Select(control);
        // The amount follows the percentages that stand, so that what Exit stores agrees with itself.
        Recalculate();
        return;
    }
    if (control == kPercentage1) {
        Recalculate();
    } else {
        // The other four hand over to the first percentage, whose own handling recalculates. The
        // amount therefore changes when the posted event is taken, not here.
        Post(Event::Accepted, kPercentage1);
    }
}

void InvoiceDiscountDialog::ChangeDiscount()
{
    // Has to run before the call below, which passes the discount fields of INT4 as arguments.
    Update();
    framework::RequestGlobal() = RequestChange;
    (void)CHANGEHDRPRICE2(m_arguments.use_order, INT4.DiscPct_, Decimal(INT4.DiscAmt).ToDouble(),
        Decimal(INT4.DiscPct).ToDouble(), Decimal(INT4.DiscPct2).ToDouble(), Decimal(INT4.DiscPct3).ToDouble(),
        Decimal(INT4.DiscPct4).ToDouble(), Decimal(INT4.DiscPct5).ToDouble(), 0);
    GetWindow().Display();
    if (m_arguments.use_order == 1 && DocumentOpen()) {
        ShowGroups(INT4.DiscPct_ == 1);
        // If the header cannot be reread, the window stays as it was drawn above.
        if (Access::INTRANSHDR.TryFetch(INT4.KEY1) == 0) {
            GetWindow().Display();
        }
    }
}

Byte InvoiceDiscountDialog::TakeAccepted()
{
    const int control = Field();
    // During an accept-all pass none of these reactions run, so that pass does not clear or
    // recalculate values. The base class still gets its call below.
    if (!InAcceptAll()) {
        Window& window = GetWindow();
        if (control == kUsePercentage) {
            const bool ticked = INT4.DiscPct_ == 1;
            ShowGroups(ticked);
            // Switching the way of entry empties the other side: ticking zeroes the amount,
            // unticking zeroes the five percentages.
            if (ticked) {
                INT4.DiscAmt = Decimal();
            } else {
                for (auto* field : Percentages()) {
                    *field = Decimal();
                }
            }
            window.Display();
        } else if (IsPercentage(control)) {
            AcceptPercentage(control);
        } else if (control == kAmount) {
            // A negative amount becomes zero and the cursor goes back to the field.
            if (Decimal(INT4.DiscAmt).IsNegative()) {
                INT4.DiscAmt = Decimal();
                window.Display(kAmount);
                window.Select(kAmount);
            }
        } else if (control == kChangeDiscount) {
            ChangeDiscount();
        }
    }
    return WindowManager::TakeAccepted();
}

Byte InvoiceDiscountDialog::TakeCompleted()
{
    const std::optional<Short> status = CurrentPeriodStatus();
    // The held flag counts only with a price list in use: use_price_list 1 with price_held 1
    // blocks the store, use_price_list 0 with price_held 1 does not.
    const bool price_allows = m_arguments.use_price_list != 1 || m_arguments.price_held == 0;
    // When a condition fails, nothing is written and no box is shown; the dialog completes in the
    // normal way.
    if (INT4.Approved != 1 && status == Short { 0 } && price_allows && m_arguments.use_order == 0 && !m_detail_approved
        && INT4.Void_ == 0) {
        Update();
        sql::Transaction transaction;
        const int updated = WriteHeaderBack();
        // A header not stored yet has no lines; the header form stores it with the discount later.
        const bool not_stored_yet = updated == kErrorNoRecord && m_arguments.header_request == RequestInsert;
        if (updated != kErrorNone && !not_stored_yet) {
            static_cast<void>(transaction.Rollback());
            ReportHeaderUpdate(updated);
            return StoreFailed();
        }
        // For a header not stored yet this block is skipped, so Commit is not reached and the
        // discount stays in INT4.
        if (updated == kErrorNone) {
            // Comes after the header write and in the same transaction, so a failure here takes
            // the header change back as well.
            const auto stored = pricing::StoreInvoiceDiscount(INT4.SiteID.Trimmed(), INT4.Sys, DiscountInBuffer());
            if (!stored.IsOk()) {
                static_cast<void>(transaction.Rollback());
                (void)Message(MessageBox::Notice(stored.Message(), std::string(kWarningTitle), Icon::Exclamation));
                return StoreFailed();
            }
            if (const sql::Status committed = transaction.Commit(); !committed.IsOk()) {
                ReportError("the invoice discount", committed.Message());
                return StoreFailed();
            }
            (void)Access::INTRANSHDR.TryFetch(INT4.KEY1);
            // Runs after the commit and ignores the result, so trouble with the approval rows does
            // not undo the stored discount.
            if (m_arguments.header_request == RequestChange) {
                (void)approval::RebuildApprovalRows(true);
            }
        }
    }
    return WindowManager::TakeCompleted();
}

// Uses the current error handler when one is set; otherwise ReportError shows the same file error
// text.
void InvoiceDiscountDialog::ReportHeaderUpdate(int code)
{
    // The same report as the header's own update gives, which stays silent for a header not stored yet.
    if (ErrorClass* errors = CurrentErrors.load()) {
        errors->ThrowFile(code, Access::INTRANSHDR.Meta().Name(), "Update", FileErrorMessage());
    } else {
        ReportError("update", FileErrorMessage());
    }
}

// The shared end of the failed stores. LevelConsumed is returned in place of the base class's
// TakeCompleted, and the response tells the caller that the dialog was cancelled.
Byte InvoiceDiscountDialog::StoreFailed()
{
    // The caller goes on with the header as it is on file, not with a discount that was never stored.
    (void)Access::INTRANSHDR.TryFetch(INT4.KEY1);
    SetResponse(ResponseCancelled);
    return LevelConsumed;
}

// INT4 must hold the header before the call, because the window is bound to that global record and
// edits it directly.
void fINInvDiscRcv(Short use_price_list, Short price_held, Short use_order, Short header_request)
{
    RecordBinding binding;
    binding.AddRecord(INT4);
    RunWindowProcedure<InvoiceDiscountDialog>(kInvoiceDiscountProcedure, nullptr, kInvoiceDiscountResource, &binding,
        InvoiceDiscountArguments { use_price_list, price_held, use_order, header_request });
}

} // namespace tv
