#pragma once

#include "module/frame/access_rights.h"
#include "module/frame/errors_procedure_name.h"
#include "platform/runtime/field_types.h"
#include "platform/ui/field_binding.h"
#include "platform/ui/message_box.h"
#include "platform/volre/framework/window_manager.h"

#include <array>
#include <string_view>
#include <vector>

namespace tv {

namespace change_price {
// Controls of the dialog, numbered in layout order.
inline constexpr int kBasePrice = 4;
inline constexpr int kBaseAmount = 11;
inline constexpr int kUnitPrice = 13;
inline constexpr int kUsePercentage = 14;
inline constexpr int kPercentage1 = 15; // to kPercentage1 + 4
inline constexpr int kAmount = 20;
inline constexpr int kExit = 21;
inline constexpr int kCancel = 22;

inline constexpr std::string_view kResource = "talvo043";
inline constexpr std::string_view kOver100 = "Discount cannot higher than 100";
inline constexpr std::string_view kErrorTitle = "Error";
inline constexpr int kBitFlagDisc = 1;
} // namespace change_price

// What tells the receipt's dialog from the return's: the name it runs and registers its areas under, and the
// icon of its refusal box.
struct ChangePriceKind {
    std::string_view procedure;
    const AccessAreas& areas;
    Icon error_icon;
};

const ChangePriceKind& ReceiptChangePrice();
const ChangePriceKind& ReturnChangePrice();

// The price source's defaults, shown beside the line's values for reference.
struct PriceDefaults {
    Real price = 0.0;
    Short percentage_flag = 0;
    std::array<Real, 5> percentages {};
    Real amount = 0.0;
};

// The Change Price dialog: the unit price and discounts of the line in the INTRANSDTL buffer, edited in place
// beside the defaults of its price source. Exit keeps what was typed (ResponseCompleted); Cancel or closing
// the window puts the line's values back as they were and answers ResponseCancelled.
class ChangePriceDialog final : public WindowManager {
public:
    ChangePriceDialog(Window& window, const ChangePriceKind& kind, const PriceDefaults& defaults, ValueMap& base);

    Byte Init() override;
    Byte Kill() override;
    void SetAlerts() override;
    Byte TakeAccepted() override;
    Byte TakeEvent() override;
    Byte TakeWindowEvent() override;

private:
    void SetPictures();
    void ShowGroups();
    void AcceptPercentage(int control);

    const ChangePriceKind& m_kind;
    PriceDefaults m_defaults;
    ValueMap& m_base;
    AccessRights m_rights;
    std::vector<Value> m_opening_line;
    ErrorsProcedureName m_procedure_name;
    bool m_opened = false;
    bool m_exited = false; // Exit keeps the typed terms, whatever it answers
};

// Both kinds' entry: the dialog over the line in the buffer, answer in GLOBALRESPONSE.
void RunChangePrice(const ChangePriceKind& kind, const PriceDefaults& defaults);

} // namespace tv
