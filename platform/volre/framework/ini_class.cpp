/*
 * Moves window positions and plain values between memory and one INI file, whose name Init sets
 * and Kill clears. For a position the procedure name is the section, and a single table of four
 * keys drives both the read and the write, so the two stay in step. While no file name is set,
 * reads give the fallback or leave the window alone, and writes return false.
 */
#include "platform/volre/framework/ini_class.h"

#include "platform/runtime/ini.h"
#include "platform/runtime/value.h"
#include "platform/ui/window.h"

#include <array>
#include <charconv>
#include <optional>

namespace tv {

namespace {

struct PositionKey {
    const char* key;
    Prop prop;
};

constexpr std::array kPositionKeys {
    PositionKey { "XPos", Prop::XPos },
    PositionKey { "YPos", Prop::YPos },
    PositionKey { "Width", Prop::Width },
    PositionKey { "Height", Prop::Height },
};

// The whole text must be a decimal int: "12" gives 12, while "12px", " 12", "+5" and a number too
// large for int give nullopt.
std::optional<int> ParseInt(std::string_view text)
{
    int value = 0;
    const auto* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || at != end || text.empty()) {
        return std::nullopt;
    }
    return value;
}

} // namespace

void IniClass::Init(std::string_view file_name, int, int)
{
    m_file = std::string(file_name);
}

void IniClass::Kill()
{
    m_file.clear();
}

void IniClass::Fetch(std::string_view procedure, Window& window) const
{
    if (m_file.empty() || procedure.empty()) {
        return;
    }
    std::array<int, kPositionKeys.size()> values {};
    for (std::size_t at = 0; at < kPositionKeys.size(); ++at) {
        // A missing key reads as the empty fallback, which ParseInt rejects, so it ends the fetch
        // just as a malformed number does.
        const auto value = ParseInt(ReadIni(procedure, kPositionKeys[at].key, "", m_file));
        if (!value) {
            // Half a saved position would put the window somewhere nobody chose.
            return;
        }
        values[at] = *value;
    }
    for (std::size_t at = 0; at < kPositionKeys.size(); ++at) {
        window.SetProp(0, kPositionKeys[at].prop, values[at]);
    }
}

bool IniClass::Update(std::string_view procedure, const Window& window)
{
    if (m_file.empty() || procedure.empty()) {
        return false;
    }
    bool written = true;
    for (const auto& key : kPositionKeys) {
        // WriteIni stands left of && so that it still runs after an earlier key has failed.
        written = WriteIni(procedure, key.key, window.GetProp(0, key.prop).ToText(), m_file) && written;
    }
    return written;
}

std::string IniClass::Fetch(std::string_view section, std::string_view key, std::string_view fallback) const
{
    if (m_file.empty()) {
        return std::string(fallback);
    }
    return ReadIni(section, key, fallback, m_file);
}

bool IniClass::Update(std::string_view section, std::string_view key, std::string_view value)
{
    return !m_file.empty() && WriteIni(section, key, value, m_file);
}

} // namespace tv
