#pragma once

#include "module/frame/errors_procedure_name.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/field_types.h"
#include "platform/volre/framework/window_manager.h"

#include <string_view>

namespace tv {

inline constexpr std::string_view kInvoiceDiscountProcedure = "fINInvDiscRcv";
inline constexpr std::string_view kInvoiceDiscountResource = "talvo009";

namespace invoice_discount {
// Controls of the dialog, numbered in layout order.
inline constexpr int kGroupAll = 1;
inline constexpr int kUsePercentage = 2;
inline constexpr int kPercentageGroup = 3;
inline constexpr int kPercentage1 = 5; // to kPercentage1 + 4
inline constexpr int kAmountPrompt = 10;
inline constexpr int kAmount = 11;
inline constexpr int kChangeDiscount = 12;
inline constexpr int kExit = 13;

inline constexpr std::string_view kTitle = "Invoice Discount";
inline constexpr std::string_view kModifiedTitle = "Invoice Discount has been modified !!!";
inline constexpr std::string_view kNotAvailable = "Invoice Discount is not available";
inline constexpr std::string_view kOver100 = "Discount cannot higher than 100";
} // namespace invoice_discount

// The flags the header form derived from the transaction type, and its own request.
struct InvoiceDiscountArguments {
    Short use_price_list = 0;
    Short price_held = 0;
    Short use_order = 0;
    Short header_request = 0;
};

// fINInvDiscRcv: edits the invoice discount of the header in the INTRANSHDR buffer in place, as cascading
// percentages of the document's amount after line discounts or as one amount.
class InvoiceDiscountDialog final : public WindowManager {
public:
    InvoiceDiscountDialog(Window& window, const InvoiceDiscountArguments& arguments);

    Byte Init() override;
    Byte Kill() override;
    Byte TakeAccepted() override;
    Byte TakeCompleted() override;

private:
    // A store that failed leaves nothing half done: the buffer is the header as stored, and the answer cancelled.
    Byte StoreFailed();
    void ReportHeaderUpdate(int code);
    bool ReadTotals();
    Decimal ScaleAmount();
    void SetUp();
    void ShowGroups(bool percentages);
    void Lock();
    bool DocumentOpen() const;
    void AcceptPercentage(int control);
    void Recalculate();
    void ChangeDiscount();
    void StoreOnExit();

    InvoiceDiscountArguments m_arguments;
    Decimal m_base;
    bool m_detail_approved = false;
    bool m_relations_open = false;
    ErrorsProcedureName m_procedure_name;
};

} // namespace tv
