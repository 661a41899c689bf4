#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace tv {

// A relative name such as ".\in.ini" is taken from the working directory; "\" separates folders as "/" does.
// When no file has the exact name, one in the same folder whose name differs only in case is used, so that
// ".\IN.INI" and ".\in.ini" are one file as they are for the programs that share it.
std::filesystem::path ResolveIniPath(std::string_view file);

// The value of `key` in `section`, both matched without regard to case; `fallback` when the file, the
// section or the key is missing. Surrounding blanks and one pair of double quotes are taken off the value.
std::string ReadIni(std::string_view section, std::string_view key, std::string_view fallback, std::string_view file);

// Sets `key` in `section`, adding the section or key when missing and keeping everything else in the
// file; a value with blanks or quotes around it is written in quotes, so that it reads back as it is. Returns
// false, changing nothing, when a name is unusable (empty, or holding "]", "=" or a line break, or a key
// beginning with ";", "#" or "[", which would read as a comment or a section), the value holds a line break,
// or the file cannot be written.
bool WriteIni(std::string_view section, std::string_view key, std::string_view value, std::string_view file);

} // namespace tv
