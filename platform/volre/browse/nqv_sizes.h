#pragma once

#include <string>
#include <string_view>

namespace tv {

class Window;

// The list-format half of the browse: the column widths of its list, kept in an INI file under the
// procedure and object names so that a list opens as the operator left it.
class NqvSizes {
public:
    virtual ~NqvSizes() = default;

    void SetFormatFile(std::string_view ini_file) { m_ini_file = ini_file; }

    const std::string& FormatFile() const { return m_ini_file; }

    // 1 keeps the list's format in the file; 0 leaves the file alone.
    void SaveBrowseFormat(int save) { m_save_format = save != 0; }

    bool SavesFormat() const { return m_save_format; }

    void AllowSwapping(int allow) { m_allow_swapping = allow != 0; }

    bool SwappingAllowed() const { return m_allow_swapping; }

    void SetColumnMessage(int on) { m_column_message = on != 0; }

protected:
    // "fReceiptDtl.SQL10" names the list's section.
    void SaveFormat(const Window& window, int list, std::string_view section) const;
    void RestoreFormat(Window& window, int list, std::string_view section) const;

private:
    std::string m_ini_file;
    bool m_save_format = false;
    bool m_allow_swapping = false;
    bool m_column_message = false;
};

} // namespace tv
