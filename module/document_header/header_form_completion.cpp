/*
 * Gives a new header its number at completion, and turns the answers of the header rules into
 * event levels: Stop becomes LevelConsumed, which ends the event, and the rest LevelGoOn.
 */
#include "module/document_header/header_form.h"
#include "module/document_header/header_rules.h"
#include "platform/perdovaske/numbering/document_numbering.h"
#include "platform/volre/records.h"

namespace tv {

using namespace document_header;

namespace {

constexpr const char* kNoTypeText = "The transaction type does not exist. Choose a transaction type.";

} // namespace

bool DocumentHeaderForm::NumberNewHeader()
{
    ZVT.TrType = INT4.TrType.Trimmed();
    if (Access::ZVTRTYPE.TryFetch(ZVT.KEY1) != 0) {
        // Without its type the document has no number series: it is not stored under its provisional number.
        Message(MessageBox::Notice(kNoTypeText, "Warning", Icon::Exclamation));
        SelectControl(kTrTypeDrop);
        return false;
    }
    // With a manual number the header keeps the one it has and is not stored here; TakeCompleted
    // goes on to its Saved_ step.
    if (ZVT.ManualNo_.Trimmed() == "1") {
        return true;
    }
    // Drawn only once the type is known to exist, so that a refused header uses up no number.
    INT4.TrNo = INGETNEWTRNO(INT4.TrType.str(), INT4.PeriodID);
    Redisplay(kTrNo);
    return StoreHeader();
}

Byte DocumentHeaderForm::TakeHeaderRuleBefore(int control)
{
    return TakeRuleBefore(*this, control) == RuleAnswer::Stop ? LevelConsumed : LevelGoOn;
}

Byte DocumentHeaderForm::TakeHeaderRuleAfter(int control)
{
    return TakeRuleAfter(*this, control) == RuleAnswer::Stop ? LevelConsumed : LevelGoOn;
}

} // namespace tv
