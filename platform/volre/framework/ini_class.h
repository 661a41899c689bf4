#pragma once

#include <string>
#include <string_view>

namespace tv {

class Window;

// An INI file the framework keeps settings in: window positions under the procedure's name, and plain
// section/key values.
class IniClass {
public:
    // The numbers are accepted for the callers' sake and change nothing.
    void Init(std::string_view file_name, int = 0, int = 0);
    void Kill();

    const std::string& FileName() const { return m_file; }

    // Puts the window where it was when last saved under `procedure`; a window never saved stays as it is.
    void Fetch(std::string_view procedure, Window& window) const;
    // Saves the window's position and size under `procedure`; false when the file cannot be written.
    bool Update(std::string_view procedure, const Window& window);

    std::string Fetch(std::string_view section, std::string_view key, std::string_view fallback = {}) const;
    bool Update(std::string_view section, std::string_view key, std::string_view value);

private:
    std::string m_file;
};

} // namespace tv
