/*
 * Gathers the members defined by the separate families into one table and finds a member in it by
 * procedure name, ignoring case.
 */
#include "module/pickers/picker_members.h"

#include "platform/runtime/text.h"

#include <array>

namespace tv::pickers {

std::span<const PickerMember* const> AllPickers()
{
    // Static, so the returned span stays valid after the call. The size must match the list: one
    // too large would leave a null pointer at the end, which FindPicker would dereference.
    static const std::array<const PickerMember*, 20> members { &kSelectNoOutStandPONoProject,
        &kSelectNoOutStandPOProject, &kSelectLineOutStandPONoProject, &kSelectLineOutStandPOProject, &kSelectSuppID2,
        &kSelectSuppShipTo, &kSelectNoPOReceivedNoProject, &kSelectNoPOReceivedProject, &kSelectLinePOReceivedNoProject,
        &kSelectLinePOReceivedProject, &kSelectReceipt, &kSelectPOBatchOutProject, &kSelectPOBatchOutNoProject,
        &kSelectPOBatchReceivedNoProject, &kSelectPOBatchReceivedProject, &kSelectLocationItemBalPRet,
        &kSelectLocationItemBalPRetNC, &kSelectLocationServicesPRet, &kSelectLocationRec, &kSelectLocationRecNC };
    return members;
}

const PickerMember* FindPicker(std::string_view procedure)
{
    for (const PickerMember* member : AllPickers()) {
        if (EqualIgnoringCase(member->procedure, procedure)) {
            return member;
        }
    }
    return nullptr;
}

} // namespace tv::pickers
