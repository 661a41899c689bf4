#pragma once

#include "module/frame/errors_procedure_name.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/field_types.h"
#include "platform/ui/message_box.h"
#include "platform/volre/browse/file_drop_class.h"
#include "platform/volre/framework/window_manager.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tv {

class FormFile;

// The limits a line's quantity is checked against, in `limit_unit`.
struct ChangeUnitLimits {
    std::string unit_set; // the item's unit set: the drop list's range and every conversion's
    std::string limit_unit;
    Decimal max_receive; // receipt: what the order line still allows
    Short allow_minus = 0; // return: the location may go below zero
    Decimal return_limit; // return: what the line may give back
    Decimal location_limit; // return: what the location holds for it
};

// What tells the receipt's dialog from the return's.
struct ChangeUnitKind {
    std::string_view procedure; // also the window position's name
    std::string_view resource;
    int history_key;
    std::string_view quantity_setting; // "4" gives the quantity 4 decimals
    // Why the quantity, restated in the limit unit, is refused; empty when it is not. `unit` is the item's
    // inventory unit for the message.
    std::string (*refusal)(const ChangeUnitLimits& limits, const Decimal& quantity, std::string_view unit);
    Icon warning_icon;
};

const ChangeUnitKind& ReceiptChangeUnit();
const ChangeUnitKind& ReturnChangeUnit();

// The Change Unit ID dialog: a shipping quantity and unit of the line in the INTRANSDTL buffer. Picking
// another unit restates the quantity in it; every quantity, typed or restated, is checked against the limits;
// OK sets the line's quantity in the line unit and in the limit unit. The dialog writes no table: the line
// form stores the line. Cancel puts the line back as it was.
class ChangeUnitDialog final : public WindowManager {
public:
    ChangeUnitDialog(Window& window, const ChangeUnitKind& kind, const ChangeUnitLimits& limits);
    ~ChangeUnitDialog() override;

    Byte Init() override;
    Byte Kill() override;
    Byte TakeAccepted() override;

private:
    // The quantity as it stands in `m_exact_unit`, refused with its warning when over the limits.
    bool CheckQuantity();
    bool Refuse(const std::string& text);
    void TakeUnitPick();
    bool SetLineQuantities();

    const ChangeUnitKind& m_kind;
    ChangeUnitLimits m_limits;
    std::unique_ptr<FormFile> m_line;
    FileDropClass m_units;
    std::vector<Value> m_opening_line;
    // The quantity unrounded: a restated quantity keeps its exact value while the field shows 4 places.
    Decimal m_exact;
    std::string m_exact_unit;
    ErrorsProcedureName m_procedure_name;
    bool m_relations_open = false;
    bool m_opened = false;
};

// Both kinds' entry: the dialog over the line in the buffer, answer in GLOBALRESPONSE.
void RunChangeUnit(const ChangeUnitKind& kind, const ChangeUnitLimits& limits);

} // namespace tv
