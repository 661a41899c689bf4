#pragma once

#include <QIcon>

#include <string>

namespace tv::qtview {

// The icon a layout or a list names by file ("~Yes3.ico", "CLEAR.GIF"): the file from the icon folder when it
// is there, else a standard icon of the same meaning, else a null icon.
QIcon IconFor(const std::string& file);

// Where icon files are looked up: TALVORENKISH_ICONS when set, else <program>/../share/talvorenkish/icons.
std::string IconFolder();

} // namespace tv::qtview
