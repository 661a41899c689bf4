/*
 * Runs the entry forms for a lot of a transaction line and for a detail of a lot, as two
 * RecordForm subclasses that differ in how they prime a row and what they refuse. The public
 * functions bind the lot or detail buffer and start the form. PrimeFields copies the parent key
 * out of the shared INT2 or INTL buffer, so the parent row must be loaded there before an insert.
 * Refusal then holds the row against a limit from the caller, adding the stored sum of its sibling
 * rows.
 */
#include "platform/perdovaske/lots/lot_forms.h"

#include "platform/perdovaske/lots/record_form.h"
#include "platform/perdovaske/unit_conversion.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"
#include "platform/sql/connection.h"
#include "platform/sql/statement.h"
#include "platform/ui/message_box.h"
#include "platform/volre/framework/record_binding.h"
#include "platform/volre/framework/request_globals.h"
#include "platform/volre/framework/window_manager.h"
#include "platform/volre/framework/window_procedure.h"
#include "platform/volre/records.h"

#include <exception>
#include <string>
#include <vector>

namespace tv {

namespace {

// Quantities are stored as whole ten-thousandths: 4.5 becomes 45000.
constexpr int kQuantityScale = 4;

// The total of a column over the rows a statement selects; nullopt when the database could not say.
std::optional<Decimal> StoredTotal(std::string_view statement, const std::vector<Value>& values)
{
    auto connection = sql::Connection::Current();
    if (!connection.IsOk()) {
        return std::nullopt;
    }
    auto prepared = connection.Value()->Prepare(statement);
    // The values bind by position, so their order must match the question marks in the statement.
    if (!prepared.IsOk() || !prepared.Value().BindAll(values).IsOk()) {
        return std::nullopt;
    }
    auto row = prepared.Value().Step();
    if (!row.IsOk()) {
        return std::nullopt;
    }
    // No row counts as zero, while nullopt is kept for a failed read. The callers' statements use
    // coalesce because an SQL sum over no rows is NULL and not 0.
    return row.Value() ? prepared.Value().ColumnDecimalUnits(0, kQuantityScale) : Decimal();
}

// Serves receipts and returns alike: the limit, whether it applies and the message for exceeding
// it all come from the caller.
class LotForm final : public RecordForm {
public:
    LotForm(Window& window, Short use_order, Real max_receive_qty, const char* over_limit)
        : RecordForm(window, { Access::INTRANSLOT, Relate::INTRANSLOT, "?INTL:LOTID", NewRecordKey::AsPrimed, true })
        , m_use_order(use_order)
        , m_limit(Decimal::FromDouble(max_receive_qty))
        , m_over_limit(over_limit)
    {
    }

    Byte PrimeFields() override
    {
        INTL.SiteID = INT2.SiteID.Trimmed();
        INTL.Sys = INT2.Sys;
        INTL.LineNo = INT2.LineNo;
        INTL.LocationID = INT2.LocationID.Trimmed();
        INTL.PeriodID = INT2.PeriodID;
        INTL.ItemID = INT2.ItemID.Trimmed();
        INTL.TransCode = INT2.TransCode;
        INTL.UnitID = INT2.UnitID.str();
        // Marks the expiry date as absent until the operator enters one.
        INTL.SetNull(INTL.Expired);
        return WindowManager::PrimeFields();
    }

    Byte TakeAccepted() override
    {
        // Restates the quantity as soon as it is entered, so that the operator sees the inventory
        // figure at once. A failed conversion is passed over here and leaves the old Qty on show;
        // Refusal repeats the conversion and turns a failure into a message.
        if (!InAcceptAll() && Field() == GetWindow().Control("?INTL:QT")) {
            (void)RestateQuantity();
            GetWindow().Display(GetWindow().Control("?INTL:QTY"));
        }
        return RecordForm::TakeAccepted();
    }

private:
    // The lot's quantity in the item's inventory unit; false when the units cannot be converted.
    bool RestateQuantity()
    {
        // The lookup goes through the shared INI26 buffer, so whatever item it held before is
        // lost.
        INI26.ItemID = INTL.ItemID.Trimmed();
        (void)Access::INITEM.Open();
        // The fetch result alone decides whether to go on; the table is closed first so that both
        // ways out release it.
        const int found = Access::INITEM.TryFetch(INI26.KEY1);
        (void)Access::INITEM.Close();
        if (found != 0) {
            return false;
        }
        const auto converted
            = ConvertUnitQuantity(INI26.UnitSetID.Trimmed(), INTL.UnitID.Trimmed(), INI26.UnitID.Trimmed(), INTL.QT);
        if (!converted.IsOk()) {
            return false;
        }
        // QT stays as typed in the lot's unit and only Qty takes the restated figure. On the
        // failure returns above Qty is left untouched.
        INTL.Qty = converted.Value().Stored(kQuantityScale);
        return true;
    }

    // The first failing check gives the message. RestateQuantity must run before the limit is
    // tested, because that test reads the Qty it sets.
    std::string Refusal() override
    {
        if (INTL.LotID.Trimmed().empty()) {
            return "Lot ID is required";
        }
        if (Decimal(INTL.QT).Sign() <= 0) {
            return "Lot quantity must be above 0";
        }
        if (!RestateQuantity()) {
            return "The lot quantity cannot be restated in the item's inventory unit";
        }
        // Any value but 1 switches the limit off; the checks above still apply.
        if (m_use_order != 1) {
            return {};
        }
        // The row's own LotID is left out of the sum, so a change is not counted twice: with 20 in
        // other lots, changing this lot from 4 to 6 is judged as 26 and not as 30.
        const auto others = StoredTotal("SELECT coalesce(sum(Qty), 0) FROM DBA.INTransLot WHERE SiteID = ? AND "
                                        "Sys = ? AND LineNo = ? AND LotID <> ?",
            { Value(INTL.SiteID.Trimmed()), Value(INTL.Sys), Value(INTL.LineNo), Value(INTL.LotID.Trimmed()) });
        // An unreadable total refuses the row, since the limit could not be checked.
        if (!others) {
            return "The lots of the line cannot be read";
        }
        if (*others + Decimal(INTL.Qty) > m_limit) {
            return m_over_limit;
        }
        return {};
    }

    Short m_use_order;
    Decimal m_limit;
    // Only the pointer is kept, so the text must outlive the form; both callers pass string
    // literals.
    const char* m_over_limit;
};

class LotDetailForm final : public RecordForm {
public:
    LotDetailForm(Window& window, Real lot_qty, std::string_view qty_unit)
        : RecordForm(
            window, { Access::INTRANSLOTDTL, Relate::INTRANSLOTDTL, "?INTLD:DTLID", NewRecordKey::AsPrimed, true })
        , m_lot_qty(Decimal::FromDouble(lot_qty))
        , m_unit(TrimRight(qty_unit))
    {
    }

    // DtlID is not filled here; the operator types it and Refusal insists on it.
    Byte PrimeFields() override
    {
        INTLD.SiteID = INTL.SiteID.Trimmed();
        INTLD.Sys = INTL.Sys;
        INTLD.LineNo = INTL.LineNo;
        INTLD.LotID = INTL.LotID.Trimmed();
        return WindowManager::PrimeFields();
    }

private:
    // The unit is only shown; it takes no part in the quantity check, which expects lot_qty and
    // the detail in the same unit.
    void OpenWindow() override { GetWindow().SetText(GetWindow().Control("?UNIT"), m_unit); }

    std::string Refusal() override
    {
        if (INTLD.DtlID.Trimmed().empty()) {
            return "Detail ID is required";
        }
        if (Decimal(INTLD.Qty).Sign() <= 0) {
            return "Detail quantity must be above 0";
        }
        // As with lots, the row being edited is left out by its DtlID and its new quantity is
        // added below. Details that add up to exactly the lot quantity are accepted.
        const auto others = StoredTotal("SELECT coalesce(sum(Qty), 0) FROM DBA.INTransLotDtl WHERE SiteID = ? AND "
                                        "Sys = ? AND LineNo = ? AND LotID = ? AND DtlID <> ?",
            { Value(INTLD.SiteID.Trimmed()), Value(INTLD.Sys), Value(INTLD.LineNo), Value(INTLD.LotID.Trimmed()),
                Value(INTLD.DtlID.Trimmed()) });
        if (!others) {
            return "The details of the lot cannot be read";
        }
        if (*others + Decimal(INTLD.Qty) > m_lot_qty) {
            return "Detail quantity exceeds the lot quantity";
        }
        return {};
    }

    Decimal m_lot_qty;
    std::string m_unit;
};

// A std::exception from the form ends here and is reported under the procedure's name, so the
// caller gets a normal return. The binding is passed by address and lives until the window
// procedure has returned.
template<class Form, class... Args>
void RunLotForm(std::string_view procedure, std::string_view resource, Record& record, Args... args)
{
    RecordBinding binding;
    binding.AddRecord(record);
    try {
        RunWindowProcedure<Form>(procedure, nullptr, resource, &binding, args...);
    } catch (const std::exception& failure) {
        framework::ReportProcedureFailure(procedure, failure.what());
    }
}

} // namespace

// The two unnamed parameters have no effect on the form.
void FINTRANSLOT2(Short, Short, Short use_order, Real max_receive_qty)
{
    RunLotForm<LotForm>("FINTRANSLOT2", "perdovaske_fintranslot2", INTL, use_order, max_receive_qty,
        "Qty exceeds outstanding order qty");
}

void FINTRANSLOT(Short, Short, Short, Real location_limit)
{
    // A return's lots never take more than the location holds for the line, with or without an order.
    const Short limited = 1;
    // Opens the same window resource as FINTRANSLOT2, but under its own procedure name.
    RunLotForm<LotForm>("FINTRANSLOT", "perdovaske_fintranslot2", INTL, limited, location_limit,
        "Qty exceeds the quantity available at the location");
}

// The limit is the lot_qty argument and is not read from the lot in INTL, so the caller must pass
// the quantity that belongs to that lot.
void FINTRANSLOTDTL(Real lot_qty, std::string_view qty_unit, std::string_view)
{
    RunLotForm<LotDetailForm>("FINTRANSLOTDTL", "perdovaske_fintranslotdtl", INTLD, lot_qty, qty_unit);
}

} // namespace tv
