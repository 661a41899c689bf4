#pragma once

#include "module/pickers/picker_member.h"
#include "platform/runtime/field_types.h"

#include <optional>
#include <string>
#include <string_view>

namespace tv::pickers {

// `alias."Column"`, as the browse's conditions name a column.
std::string Column(std::string_view alias, std::string_view column);

// A text field's value as the server compares it: without trailing blanks.
Value TextValue(std::string_view text);

// `condition` with `more` joined by "and".
Condition And(Condition condition, const Condition& more);

// With GLO:SITEIDLIMITED set, only rows of the user's current site.
std::optional<Condition> SiteLimited(std::string_view alias);

// Only rows of the line's item, when the document is of `trans_code`, the setting `flag` is on and the line
// has an item.
std::optional<Condition> LineItemOnly(std::string_view alias, Short trans_code, Byte flag);

// A setting as the server compares it as a number; a text that is no number stays text, equal to no number.
Value SettingNumber(std::string_view key, const Value& default_value);

} // namespace tv::pickers
