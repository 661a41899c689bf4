/*
 * Connects the line form with the module's other procedures and with its record file. Procedures
 * that differ by document kind are called by the name held in m_kind, through the module's entry
 * table; their arguments come from m_state, and what they change is picked up from the shared
 * record buffers. StoreLine writes the line itself, by insert or update.
 */
#include "module/document_lines/line_form.h"
#include "module/frame/entry_table.h"
#include "module/frame/not_built_yet.h"
#include "platform/perdovaske/lines/line_procedures.h"
#include "platform/volre/framework/request_globals.h"
#include "platform/volre/lookups/volre_lookups.h"
#include "platform/volre/records.h"

namespace tv {

namespace {

// A procedure of the module through its entry, so that one not built yet answers for itself.
template<class... Args> void CallModuleProcedure(const char* name, Args... arguments)
{
    const TalvorenkishEntry* entry = FindModuleEntry(name);
    if (entry == nullptr || entry->function == nullptr || entry->built == 0) {
        NotBuiltYet(name);
        return;
    }
    using Procedure = void (*)(Args...);
    // The table keeps every entry as void(*)(); this one was stored from the procedure's own type.
    reinterpret_cast<Procedure>(entry->function)(arguments...);
}

} // namespace

Byte LineForm::Run(UShort number, Byte request)
{
    return CallLookup(number, request, [this, number] {
        switch (number) {
        case 1:
            CallModuleProcedure(m_kind.order_lookup);
            break;
        case 2:
            CallModuleProcedure(m_kind.order_line_lookup);
            break;
        case 3:
            IN_CHOOSE_ITEM2(m_state.PriceVersion);
            break;
        case 5:
            CallModuleProcedure(m_kind.location_lookup);
            break;
        case 6:
            TZVDETAIL1();
            break;
        case 7:
            TZVDETAIL2P();
            break;
        case 8:
            TZVDETAIL3P();
            break;
        case 9:
            TZVDETAIL4P();
            break;
        // A number without a case, such as 4, starts no procedure and answers as cancelled.
        default:
            framework::ResponseGlobal() = ResponseCancelled;
            break;
        }
    });
}

void LineForm::CallChangeUnit()
{
    // These copies own the text the string views below point to, so they have to live until the
    // call returns.
    const std::string unit_set = m_state.UnitSetID.Trimmed();
    const std::string unit = m_state.Loc.QtyUnitText.Trimmed();
    if (m_kind.limit == LineLimit::ReturnableAndStock) {
        // The dialog's limits are whole numbers by its interface; it is handed them rounded down.
        auto whole = [](const Decimal& value) {
            return static_cast<Long>(value.ToDouble());
        };
        CallModuleProcedure("ChangeUnitIDReturn", m_state.AllowMinus, whole(Decimal(m_state.ReturnLimit)),
            whole(Decimal(m_state.LocationLimit)), std::string_view(unit_set), std::string_view(unit));
        return;
    }
    CallModuleProcedure(
        "ChangeUnitID", Decimal(m_state.MaxReceiveQty).ToDouble(), std::string_view(unit_set), std::string_view(unit));
}

Byte LineForm::ChangePriceRule()
{
    // Brings the window's entries into the record before the dialog works on it; Reset below
    // follows the opposite direction once it has closed.
    Update();
    const line_amounts::PriceTerms& defaults = m_state.PriceDefaults;
    auto real = [](const Decimal& value) {
        return value.ToDouble();
    };
    CallModuleProcedure(m_kind.change_price, real(defaults.unit_price), defaults.discount_mode,
        real(defaults.percentages[0]), real(defaults.percentages[1]), real(defaults.percentages[2]),
        real(defaults.percentages[3]), real(defaults.percentages[4]), real(defaults.discount_amount),
        m_state.UsePriceList, m_state.UseOrder);
    Reset(false);
    // Set after each Change Price dialog, but true only for kinds whose rules allow an amount
    // below the default.
    m_price_override = m_kind.change_price_overrides;
    // While all fields are being accepted in one pass, the terms and amounts are left alone here.
    if (!InAcceptAll()) {
        // The dialog's terms are the line's own now, whatever it answered.
        m_state.AcceptedTerms = line_amounts::TermsOfLine(INT2);
        SetDiscountGroups();
        RecomputeAmounts();
        Redraw();
    }
    return LevelGoOn;
}

void LineForm::CallLotUpload()
{
    CallModuleProcedure("UploadCsvReceive", m_state.UseOrder, Decimal(m_state.MaxReceiveQty).ToDouble());
}

bool LineForm::StoreLine()
{
    // A new line goes through Store, which may be called repeatedly: it inserts once and updates
    // from then on. Either way a failure is reported here, so the caller only has to stop on
    // false.
    if (m_state.IsInsert()) {
        if (const std::string why = m_file.Store(); !why.empty()) {
            ReportError("add", why);
            return false;
        }
        return true;
    }
    if (const std::string why = m_file.UpdateRecord(); !why.empty()) {
        ReportError("change", why);
        return false;
    }
    return true;
}

} // namespace tv
