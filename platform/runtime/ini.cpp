/*
 * Reads and writes single keys of INI files. Each call resolves the path, loads the whole file as
 * lines and scans for the section and then the key, ignoring case; nothing is cached, so a read
 * sees the file as it is now. A write replaces or inserts one line, keeps the others, comments
 * included, and swaps the new file in through a temporary one. One mutex is held from loading to
 * storing, so threads of this process cannot overwrite each other's changes.
 */
#include "platform/runtime/ini.h"

#include "platform/runtime/text.h"

#include <fstream>
#include <mutex>
#include <optional>
#include <sstream>
#include <system_error>
#include <vector>

namespace tv {

namespace {

// One lock for every INI file: reads and writes are short, and two names may be one file.
std::mutex& IniMutex()
{
    // Created on first use, which C++ makes thread-safe, so it also works for calls made while
    // other static objects are being set up.
    static std::mutex mutex;
    return mutex;
}

// Lines are held without their endings. The single flag covers the whole file, so one CRLF line
// makes Store write CRLF everywhere.
struct IniText {
    std::vector<std::string> lines;
    bool crlf = false;
};

// An empty result means the file could not be opened, unlike an empty file, which gives zero
// lines. Binary mode leaves the carriage returns in place for the check below.
std::optional<IniText> Load(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    IniText text;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
            text.crlf = true;
        }
        text.lines.push_back(line);
    }
    return text;
}

// "[ Main ]" gives "Main". The bracket must close the line, so a header with a comment after it is
// not recognised.
std::optional<std::string> SectionName(std::string_view line)
{
    const std::string_view trimmed = Trim(line);
    if (trimmed.size() < 2 || trimmed.front() != '[' || trimmed.back() != ']') {
        return std::nullopt;
    }
    return std::string(Trim(trimmed.substr(1, trimmed.size() - 2)));
}

struct KeyLine {
    std::string key;
    std::string value;
};

std::optional<KeyLine> KeyValue(std::string_view line)
{
    const std::string_view trimmed = Trim(line);
    if (trimmed.empty() || trimmed.front() == ';' || trimmed.front() == '#' || trimmed.front() == '[') {
        return std::nullopt;
    }
    // The first equals sign splits the line, so "a=b=c" is key "a" with value "b=c".
    const std::size_t equals = trimmed.find('=');
    if (equals == std::string_view::npos || equals == 0) {
        return std::nullopt;
    }
    const std::string_view key = Trim(trimmed.substr(0, equals));
    if (key.empty()) {
        return std::nullopt;
    }
    std::string_view value = Trim(trimmed.substr(equals + 1));
    // Takes off one pair of quotes, after trimming, so blanks inside the quotes survive. The size
    // test leaves a lone quote alone.
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
        value = value.substr(1, value.size() - 2);
    }
    return KeyLine { std::string(key), std::string(value) };
}

bool UsableName(std::string_view name)
{
    return !Trim(name).empty() && name.find_first_of("]=\r\n") == std::string_view::npos;
}

// A key line starting so reads as a comment or a section, never as the key.
bool UsableKey(std::string_view key)
{
    // UsableName must come first: it ensures the trimmed key is not empty, and front() on an empty
    // view is undefined.
    return UsableName(key) && std::string_view(";#[").find(Trim(key).front()) == std::string_view::npos;
}

// The value as written, so that it reads back as it is: blanks around it or quotes around it would be taken off.
std::string ValueText(std::string_view value)
{
    // Text already in quotes gets a second pair, because KeyValue removes one: "a" is written as
    // ""a"" and reads back with its own quotes.
    const bool quoted = value.size() >= 2 && value.front() == '"' && value.back() == '"';
    if (quoted || Trim(value).size() != value.size()) {
        return "\"" + std::string(value) + "\"";
    }
    return std::string(value);
}

// Writes a temporary file beside the target and renames it, so a failed write leaves the old file
// as it was. The inner block closes the stream before the rename.
bool Store(const std::filesystem::path& path, const IniText& text)
{
    std::filesystem::path temporary = path;
    temporary += ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) {
            return false;
        }
        const char* end = text.crlf ? "\r\n" : "\n";
        for (const std::string& line : text.lines) {
            out << line << end;
        }
        // Flushing pushes buffered data out now, so that a full disk, for example, shows up in the
        // check below and not after the rename.
        out.flush();
        if (!out) {
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
            return false;
        }
    }
    // Replacing in one step keeps readers from seeing half a file.
    std::error_code error;
    std::filesystem::rename(temporary, path, error);
    if (error) {
        std::filesystem::remove(temporary, error);
        return false;
    }
    return true;
}

} // namespace

// Accepts backslashes and relative names, and finds an existing file whose name differs only in
// case. Folder names are not matched that way. The returned path may not exist, which is what lets
// WriteIni create a file.
std::filesystem::path ResolveIniPath(std::string_view file)
{
    std::string name(Trim(file));
    for (char& c : name) {
        if (c == '\\') {
            c = '/';
        }
    }
    std::filesystem::path path(name);
    std::error_code error;
    if (path.is_relative()) {
        const std::filesystem::path base = std::filesystem::current_path(error);
        if (!error) {
            path = base / path;
        }
    }
    path = path.lexically_normal();
    if (std::filesystem::exists(path, error) || !path.has_filename()) {
        return path;
    }
    const std::filesystem::path folder = path.parent_path();
    const std::string wanted = path.filename().string();
    // The error code forms do not throw for a missing or unreadable folder; the loop ends and the
    // path is returned as given.
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        if (EqualIgnoringCase(it->path().filename().string(), wanted)) {
            return it->path();
        }
    }
    return path;
}

std::string ReadIni(std::string_view section, std::string_view key, std::string_view fallback, std::string_view file)
{
    std::lock_guard lock(IniMutex());
    const std::optional<IniText> text = Load(ResolveIniPath(file));
    if (!text) {
        return std::string(fallback);
    }
    bool in_section = false;
    for (const std::string& line : text->lines) {
        if (const auto name = SectionName(line)) {
            // A section may appear more than once, and all its parts are searched; the first
            // matching key wins. A key with an empty value returns that empty text, not the
            // fallback.
            in_section = EqualIgnoringCase(*name, Trim(section));
            continue;
        }
        if (!in_section) {
            continue;
        }
        if (const auto entry = KeyValue(line); entry && EqualIgnoringCase(entry->key, Trim(key))) {
            return entry->value;
        }
    }
    return std::string(fallback);
}

bool WriteIni(std::string_view section, std::string_view key, std::string_view value, std::string_view file)
{
    // A line break in the value would spill into a second line of the file, so it is refused like
    // an unusable name.
    if (!UsableName(section) || !UsableKey(key) || value.find_first_of("\r\n") != std::string_view::npos) {
        return false;
    }
    const std::string_view wanted_section = Trim(section);
    const std::string_view wanted_key = Trim(key);
    std::lock_guard lock(IniMutex());
    const std::filesystem::path path = ResolveIniPath(file);
    // A missing file starts as empty text, and the first write creates it with the section and
    // key.
    IniText text = Load(path).value_or(IniText {});
    const std::string new_line = std::string(wanted_key) + "=" + ValueText(value);

    bool in_section = false;
    std::optional<std::size_t> insert_at;
    for (std::size_t i = 0; i < text.lines.size(); ++i) {
        const std::string& line = text.lines[i];
        if (const auto name = SectionName(line)) {
            // Only the first section of that name is changed. A key found just in a later repeat
            // gets a new line here, which ReadIni meets first.
            if (in_section) {
                break;
            }
            in_section = EqualIgnoringCase(*name, wanted_section);
            if (in_section) {
                insert_at = i + 1;
            }
            continue;
        }
        if (!in_section) {
            continue;
        }
        if (const auto entry = KeyValue(line)) {
            if (EqualIgnoringCase(entry->key, wanted_key)) {
                text.lines[i] = new_line;
                return Store(path, text);
            }
            // Moves the insertion place past each key, so a new key follows the last one and stays
            // ahead of closing blank lines. With "[A]", "x=1" and a blank line it is 2.
            insert_at = i + 1;
        }
    }
    if (insert_at) {
        text.lines.insert(text.lines.begin() + static_cast<std::ptrdiff_t>(*insert_at), new_line);
    } else {
        text.lines.push_back("[" + std::string(wanted_section) + "]");
        text.lines.push_back(new_line);
    }
    return Store(path, text);
}

} // namespace tv
