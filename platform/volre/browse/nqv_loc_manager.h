#pragma once

#include <string>
#include <string_view>

namespace tv {

// The locator of a list window: the entry the operator types a value into, its clear button and prompt,
// and the picture that reads a typed date.
class NqvLocManager {
public:
    void Init(int locator_control, int clear_control, int prompt_control, std::string_view date_picture);

    int LocatorControl() const { return m_locator; }

    int ClearControl() const { return m_clear; }

    int PromptControl() const { return m_prompt; }

    const std::string& DatePicture() const { return m_date_picture; }

    // The text last located, so that the same text typed again does not reload.
    const std::string& Located() const { return m_located; }

    void SetLocated(std::string_view text) { m_located = text; }

private:
    int m_locator = 0;
    int m_clear = 0;
    int m_prompt = 0;
    std::string m_date_picture = "@D6-";
    std::string m_located;
};

} // namespace tv
