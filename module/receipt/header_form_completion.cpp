/*
 * Numbers a new receipt header and passes the answers of the header rules on to the framework,
 * where Stop becomes LevelConsumed and any other answer LevelGoOn.
 */
#include "module/receipt/header_form.h"
#include "module/receipt/header_rules.h"
#include "platform/perdovaske/numbering/document_numbering.h"
#include "platform/volre/records.h"

namespace tv {

using namespace receipt_header;

bool ReceiptHeaderForm::NumberNewHeader()
{
    ZVT.TrType = INT4.TrType.Trimmed();
    // A type that cannot be read, or one with ManualNo_ "1", keeps the number as it is; this
    // counts as success and stores nothing.
    if (Access::ZVTRTYPE.TryFetch(ZVT.KEY1) != 0 || ZVT.ManualNo_.Trimmed() == "1") {
        return true;
    }
    INT4.TrNo = INGETNEWTRNO(INT4.TrType.str(), INT4.PeriodID);
    Redisplay(kTrNo);
    return StoreHeader();
}

Byte ReceiptHeaderForm::TakeHeaderRuleBefore(int control)
{
    return TakeRuleBefore(*this, control) == RuleAnswer::Stop ? LevelConsumed : LevelGoOn;
}

Byte ReceiptHeaderForm::TakeHeaderRuleAfter(int control)
{
    return TakeRuleAfter(*this, control) == RuleAnswer::Stop ? LevelConsumed : LevelGoOn;
}

} // namespace tv
