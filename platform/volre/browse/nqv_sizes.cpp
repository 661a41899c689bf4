/*
 * Writes a list's column widths as one comma-separated INI entry and applies them again. Both
 * directions do nothing unless saving is on, a file is named and the list control is not 0.
 */
#include "platform/volre/browse/nqv_sizes.h"

#include "platform/runtime/ini.h"
#include "platform/ui/window.h"

#include <charconv>
#include <string>

namespace tv {

namespace {

constexpr std::string_view kWidthsKey = "Widths";

} // namespace

void NqvSizes::SaveFormat(const Window& window, int list, std::string_view section) const
{
    if (!m_save_format || m_ini_file.empty() || list == 0) {
        return;
    }
    std::string widths;
    const int columns = static_cast<int>(window.Columns(list).size());
    for (int column = 1; column <= columns; ++column) {
        if (column > 1) {
            widths += ',';
        }
        widths += std::to_string(window.GetProp(list, Prop::ColumnWidth, column).ToInt());
    }
    WriteIni(section, kWidthsKey, widths, m_ini_file);
}

void NqvSizes::RestoreFormat(Window& window, int list, std::string_view section) const
{
    if (!m_save_format || m_ini_file.empty() || list == 0) {
        return;
    }
    const std::string widths = ReadIni(section, kWidthsKey, "", m_ini_file);
    const int columns = static_cast<int>(window.Columns(list).size());
    std::string_view rest = widths;
    // Widths belong to columns by position: "40,x,25" sets column 1 to 40, leaves column 2 alone
    // and sets column 3 to 25. Entries past the last column are ignored, and columns without an
    // entry keep their width.
    for (int column = 1; column <= columns && !rest.empty(); ++column) {
        const std::size_t comma = rest.find(',');
        // Without a comma the count is npos, so the item is all that remains.
        const std::string_view item = rest.substr(0, comma);
        int width = 0;
        const auto [end, error] = std::from_chars(item.data(), item.data() + item.size(), width);
        // A hand-edited file with a stray entry keeps the layout's width for that column.
        if (error == std::errc() && end == item.data() + item.size() && width >= 0) {
            window.SetProp(list, Prop::ColumnWidth, Value(width), column);
        }
        rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
    }
}

} // namespace tv
