/*
 * Stores the invoice discount for the document that the INT4 buffer points at and shows the result
 * in that buffer. The arguments become decimals, StoreInvoiceDiscount checks them, re-prices the
 * lines and commits, and only after it succeeds are the buffer's discount, changed flag and net
 * amount overwritten. On an error the discount fields keep what they held.
 */
#include "platform/perdovaske/documents/document_messages.h"
#include "platform/perdovaske/pricing/header_discount.h"
#include "platform/perdovaske/pricing/pricing_procedures.h"
#include "platform/volre/framework/request_globals.h"
#include "platform/volre/records.h"

namespace tv {

namespace {

constexpr std::string_view kDiscountTitle = "Invoice Discount";

// Brings a floating-point argument to the four places that stored amounts have, so 12.5 becomes
// 12.5000.
Decimal FromReal(Real value)
{
    return Decimal::FromDouble(value).Stored(pricing::kAmountScale);
}

} // namespace

bool CHANGEHDRPRICE2(Short use_order, Short percentage_flag, Real amount, Real percentage1, Real percentage2,
    Real percentage3, Real percentage4, Real percentage5, Short reserved)
{
    static_cast<void>(use_order);
    static_cast<void>(reserved);
    framework::RequestGlobal() = 0;
    pricing::InvoiceDiscount discount;
    // Any flag other than 1 means a plain amount, so the pricing code sees only 0 or 1.
    discount.percentage_flag = percentage_flag == 1 ? Short { 1 } : Short { 0 };
    discount.amount = FromReal(amount);
    discount.percentages = { FromReal(percentage1), FromReal(percentage2), FromReal(percentage3), FromReal(percentage4),
        FromReal(percentage5) };
    const auto stored = pricing::StoreInvoiceDiscount(INT4.SiteID.Trimmed(), INT4.Sys, discount);
    if (!stored.IsOk()) {
        perdovaske::Tell(stored.Message(), kDiscountTitle, Icon::Exclamation);
        framework::ResponseGlobal() = ResponseCancelled;
        return false;
    }
    INT4.DiscPct_ = discount.percentage_flag;
    // In amount mode the five percentages are cleared, just as the header row stores them, so
    // buffer and table agree.
    INT4.DiscPct = discount.percentage_flag == 1 ? discount.percentages[0] : Decimal();
    INT4.DiscPct2 = discount.percentage_flag == 1 ? discount.percentages[1] : Decimal();
    INT4.DiscPct3 = discount.percentage_flag == 1 ? discount.percentages[2] : Decimal();
    INT4.DiscPct4 = discount.percentage_flag == 1 ? discount.percentages[3] : Decimal();
    INT4.DiscPct5 = discount.percentage_flag == 1 ? discount.percentages[4] : Decimal();
    INT4.DiscAmt = stored.Value().discount;
    INT4.InvDiscChanged = stored.Value().changed;
    INT4.NetAmt = stored.Value().net_amount;
    framework::ResponseGlobal() = ResponseCompleted;
    return true;
}

} // namespace tv
