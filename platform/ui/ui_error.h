#pragma once

#include <stdexcept>
#include <string>

namespace tv {

// A programming or resource error in the window layer: an unknown property number, a control that does not
// exist, a layout that does not load. The framework's procedure shell catches it before any C entry returns.
class UiError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A layout resource that cannot be read; the message names the resource, the line and what is wrong.
class LayoutError : public UiError {
public:
    LayoutError(std::string source, int line, const std::string& what);

    const std::string& Source() const { return m_source; }

    int Line() const { return m_line; }

private:
    std::string m_source;
    int m_line;
};

} // namespace tv
