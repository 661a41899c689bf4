#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tv {

class Window;

// The framework's file-selection dialog: a title, masks and a default name; the display shows it (the
// scripted display answers from its script, a real one shows the system's dialog).
class SelectFileClass {
public:
    // Forgets the masks and the default name; the title goes back to "Select a file".
    void Init();

    void SetTitle(std::string title) { m_title = std::move(title); }

    // One mask: "Csv Files", "*.csv". An empty pattern is refused.
    bool AddMask(std::string description, std::string pattern);
    // Masks as one text, description and pattern by turns: "CSV files|*.csv|All files|*.*". Refused (and
    // the masks left as they were) when a part is missing.
    bool SetMasks(std::string_view masks);

    void SetDefaultName(std::string name) { m_default_name = std::move(name); }

    void SetSave(bool save) { m_save = save; }

    // "CSV files|*.csv|All files|*.*"
    std::string MaskText() const;

    // The chosen name; nothing when the operator cancels or there is no display to ask (LastError says so).
    // The display of `window` is asked, else the thread's.
    std::optional<std::string> Ask(const Window* window = nullptr);

    const std::string& LastError() const { return m_last_error; }

private:
    struct Mask {
        std::string description;
        std::string pattern;
    };

    std::string m_title = "Select a file";
    std::vector<Mask> m_masks;
    std::string m_default_name;
    bool m_save = false;
    std::string m_last_error;
};

// The runtime's file dialog: asks with `file` as the default name; true and `file` set to the choice, or
// false with `file` unchanged when nothing was chosen.
bool RunFileDialog(std::string_view title, std::string& file, std::string_view masks, bool save = false);

} // namespace tv
