#pragma once

#include <functional>
#include <string_view>

namespace tv::pickers {

// How a dispatcher opens the picker it chose, by the picker's procedure name. The module opens it through
// its exported entry, as the host would; a scope on the calling thread may take its place, so that a test
// sees which picker was chosen without running it.
using PickerOpener = std::function<void(std::string_view procedure)>;

class PickerOpenerScope {
public:
    explicit PickerOpenerScope(PickerOpener opener);
    ~PickerOpenerScope();
    PickerOpenerScope(const PickerOpenerScope&) = delete;
    PickerOpenerScope& operator=(const PickerOpenerScope&) = delete;

private:
    PickerOpener m_previous;
};

// Opens `procedure` through the thread's opener, or through the module's entry of that name.
void OpenPicker(std::string_view procedure);

} // namespace tv::pickers
