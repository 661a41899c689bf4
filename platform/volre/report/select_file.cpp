/*
 * Gathers a title, file masks and a default name, and has a display put the question to the
 * operator. Masks are held as pairs and joined into one bar-separated text only when Ask builds
 * the dialog. Both ways of adding masks check before they store, so a refused call leaves the
 * earlier masks in place. RunFileDialog does the whole sequence for a single question.
 */
#include "platform/volre/report/select_file.h"

#include "platform/ui/display.h"
#include "platform/ui/message_box.h"
#include "platform/ui/window.h"

namespace tv {

namespace {

// Gives one part more than there are bars, empty parts included: "A|" gives "A" and "", and an
// empty text gives one empty part. SetMasks counts on this to see a missing half.
std::vector<std::string> SplitBars(std::string_view text)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t bar = text.find('|', start);
        parts.emplace_back(text.substr(start, bar == std::string_view::npos ? std::string_view::npos : bar - start));
        if (bar == std::string_view::npos) {
            return parts;
        }
        start = bar + 1;
    }
}

bool Blank(std::string_view text)
{
    return text.find_first_not_of(' ') == std::string_view::npos;
}

} // namespace

void SelectFileClass::Init()
{
    m_title = "Select a file";
    m_masks.clear();
    m_default_name.clear();
    m_save = false;
    m_last_error.clear();
}

bool SelectFileClass::AddMask(std::string description, std::string pattern)
{
    // A bar inside either text would shift the pairs when MaskText joins them.
    if (Blank(pattern) || pattern.find('|') != std::string::npos || description.find('|') != std::string::npos) {
        m_last_error = "a file mask needs a pattern and may not hold '|'";
        return false;
    }
    m_masks.push_back({ std::move(description), std::move(pattern) });
    return true;
}

bool SelectFileClass::SetMasks(std::string_view masks)
{
    const auto parts = SplitBars(masks);
    if (parts.size() % 2 != 0) {
        m_last_error = "file masks come in pairs of description and pattern: \"" + std::string(masks) + "\"";
        return false;
    }
    // Filled apart from m_masks, so a bad later pair cannot leave half of the new masks behind.
    std::vector<Mask> read;
    for (std::size_t at = 0; at < parts.size(); at += 2) {
        if (Blank(parts[at + 1])) {
            m_last_error = "the file mask \"" + parts[at] + "\" has no pattern";
            return false;
        }
        read.push_back({ parts[at], parts[at + 1] });
    }
    m_masks = std::move(read);
    return true;
}

std::string SelectFileClass::MaskText() const
{
    std::string text;
    for (const auto& mask : m_masks) {
        if (!text.empty()) {
            text += '|';
        }
        text += mask.description + "|" + mask.pattern;
    }
    return text;
}

std::optional<std::string> SelectFileClass::Ask(const Window* window)
{
    m_last_error.clear();
    Display* display = window != nullptr ? window->GetDisplay() : nullptr;
    if (display == nullptr) {
        display = CurrentDisplay();
    }
    if (display == nullptr) {
        m_last_error = "there is no display to ask for a file name";
        return std::nullopt;
    }
    const FileDialog dialog { m_title, MaskText(), m_default_name, m_save };
    auto chosen = display->AskFileName(dialog);
    // An empty name counts as a cancel; m_last_error stays empty, which tells it from having no
    // display.
    if (chosen && chosen->empty()) {
        return std::nullopt;
    }
    return chosen;
}

bool RunFileDialog(std::string_view title, std::string& file, std::string_view masks, bool save)
{
    SelectFileClass dialog;
    dialog.SetTitle(std::string(title));
    // Masks that cannot be read answer false before the operator is asked.
    if (!dialog.SetMasks(masks)) {
        return false;
    }
    dialog.SetDefaultName(file);
    dialog.SetSave(save);
    auto chosen = dialog.Ask();
    if (!chosen) {
        return false;
    }
    file = std::move(*chosen);
    return true;
}

} // namespace tv
