#pragma once

#include "platform/runtime/field_types.h"

#include <string_view>

namespace tv {

// The lot form of the receipt line in the INTRANSDTL buffer, by GLOBALREQUEST: inserts, changes or deletes
// one INTRANSLOT row of the line (the lot in the INTRANSLOT buffer for change and delete). The lot's quantity
// is in the line's unit and is restated in the item's inventory unit. With `use_order` 1 the line's lots may
// not add up to more than `max_receive_qty` inventory units. The answer is GLOBALRESPONSE.
void FINTRANSLOT2(Short use_price_list, Short price_held, Short use_order, Real max_receive_qty);

// The lot form of the return line in the INTRANSDTL buffer: as FINTRANSLOT2, with the line's lots never adding
// up to more than `location_limit` inventory units (what the line's location holds for it).
void FINTRANSLOT(Short use_price_list, Short price_held, Short use_order, Real location_limit);

// The detail form of the lot in the INTRANSLOT buffer: inserts, changes or deletes one INTRANSLOTDTL row. The
// lot's details may not add up to more than `lot_qty` (inventory units, `qty_unit`). The answer is
// GLOBALRESPONSE.
void FINTRANSLOTDTL(Real lot_qty, std::string_view qty_unit, std::string_view unit2);

} // namespace tv
