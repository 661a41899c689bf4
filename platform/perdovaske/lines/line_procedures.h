#pragma once

#include "platform/runtime/field_types.h"

#include <string_view>

namespace tv {

// PERDOVASKE's windows of one document line, the line in the INTRANSDTL buffer of the document in INTRANSHDR;
// each answers through GLOBALRESPONSE.

// The item picker: items that are not blocked. Chosen: the INITEM buffer. `price_version` is the document's
// price-list version, whose price of each item the list shows.
void IN_CHOOSE_ITEM2(Long price_version);
// The value list of a line's extra field 1. Chosen: the ZVDETAIL1 buffer.
void TZVDETAIL1();
// The tax rows of the line (INTRANSTAXDTL), shown.
void TINTRANSTAXDTL();
// The trailer-type form: how a trailer line's cost is spread (INT2:Minus_, INT2:ReasonID). OK edits the line
// buffer in place and marks INT2:TrailerTypeSet; the line form stores it. Cancel leaves the buffer as it was.
void FINTRAILERTYPE();
// The extra fields of a stored line, edited after its document was approved; OK writes them to the line's row.
void FIN_EDITEXTRAFIELDS(std::string_view kind);
// The landed unit cost of the document's normal lines: each line's own cost plus its share of the trailer
// lines spread over it by their allocation bases. Save writes INT2:COGSUnit of each normal line.
void UNITCOST_CALC(std::string_view site, Long sys);

} // namespace tv
