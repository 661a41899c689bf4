#pragma once

#include "module/frame/named_locals.h"

namespace tv {

struct LineFormLocals;

// The line form's own variables the window shows by name ("LOC:ADDTRAILER", "LOC:POSTOCK", ...).
class LineFormLocalsBinding final : public NamedLocals {
public:
    explicit LineFormLocalsBinding(LineFormLocals& locals);
};

} // namespace tv
