#pragma once

#include "module/frame/named_locals.h"

namespace tv {

struct HeaderFormLocals;

// The form's own variables the window shows by name ("LOC:TRTYPE", "LOC:TOTALTAX", ...).
class HeaderFormLocalsBinding final : public NamedLocals {
public:
    explicit HeaderFormLocalsBinding(HeaderFormLocals& locals);
};

} // namespace tv
