#pragma once

#include "platform/runtime/field_types.h"

// PERDOVASKE's pricing procedures on the document header in the thread's INTRANSHDR buffer.
namespace tv {

// Stores the header's invoice discount (percentages when `percentage_flag` is 1, else `amount`) and re-prices
// the document's lines, all in one transaction. The buffer then holds the stored discount, changed flag and
// net amount. A refusal is shown in a box and writes nothing. The response global tells the caller:
// ResponseCompleted when stored, else ResponseCancelled. `use_order` and `reserved` are the callers' context
// and change nothing here.
bool CHANGEHDRPRICE2(Short use_order, Short percentage_flag, Real amount, Real percentage1, Real percentage2,
    Real percentage3, Real percentage4, Real percentage5, Short reserved);

} // namespace tv
