/*
 * Declares the members that the family files define and the two functions that reach them as a
 * group. The defining files need these declarations too: a constexpr object at namespace scope has
 * internal linkage unless an earlier extern declaration gives it external linkage, and the table
 * could not link to it otherwise.
 */
#pragma once

#include "module/pickers/picker_member.h"

#include <span>
#include <string_view>

namespace tv::pickers {

// The twenty members, each defined with its family.
extern const PickerMember kSelectNoOutStandPONoProject;
extern const PickerMember kSelectNoOutStandPOProject;
extern const PickerMember kSelectLineOutStandPONoProject;
extern const PickerMember kSelectLineOutStandPOProject;
extern const PickerMember kSelectSuppID2;
extern const PickerMember kSelectSuppShipTo;
extern const PickerMember kSelectNoPOReceivedNoProject;
extern const PickerMember kSelectNoPOReceivedProject;
extern const PickerMember kSelectLinePOReceivedNoProject;
extern const PickerMember kSelectLinePOReceivedProject;
extern const PickerMember kSelectReceipt;
extern const PickerMember kSelectPOBatchOutProject;
extern const PickerMember kSelectPOBatchOutNoProject;
extern const PickerMember kSelectPOBatchReceivedNoProject;
extern const PickerMember kSelectPOBatchReceivedProject;
extern const PickerMember kSelectLocationItemBalPRet;
extern const PickerMember kSelectLocationItemBalPRetNC;
extern const PickerMember kSelectLocationServicesPRet;
extern const PickerMember kSelectLocationRec;
extern const PickerMember kSelectLocationRecNC;

// A new member needs its declaration above and an entry in this table; without the entry
// FindPicker answers null for it.
std::span<const PickerMember* const> AllPickers();
// Null when no member has that procedure name.
const PickerMember* FindPicker(std::string_view procedure);

} // namespace tv::pickers
