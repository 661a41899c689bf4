/*
 * Pairs each stored-input folder name with its target body in one table, static because the
 * returned span only points into it.
 */
#include "fuzz/targets.h"

#include <array>

namespace tv::fuzz {

std::span<const Target> Targets()
{
    static constexpr std::array kTargets { Target { "expression", Expression }, Target { "picture", Picture },
        Target { "date_time", DateTime }, Target { "layout", Layout }, Target { "translation", Translation },
        Target { "ini", Ini }, Target { "statement_guard", StatementGuard }, Target { "dialect", Dialect } };
    return kTargets;
}

} // namespace tv::fuzz
