#pragma once

#include "platform/runtime/value.h"

#include <optional>
#include <string_view>
#include <vector>

namespace tv::framework {

// The last record each form saved on this thread, by table name, so that a later form on the same
// thread can recall a field from it.
void StoreLastSaved(std::string_view table, std::vector<Value> record);
std::optional<Value> LastSavedField(std::string_view table, std::size_t field);
void ForgetLastSaved();

} // namespace tv::framework
