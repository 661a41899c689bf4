#pragma once

namespace tv {

// Opens the lookup `number` of the header form (1 to 11); any other number opens nothing.
void OpenHeaderLookup(unsigned short number);

} // namespace tv
