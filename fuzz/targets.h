#pragma once

// The fuzz targets: one per parser that reads text or bytes from outside the program. Each feeds the input to
// its parser and checks a property the parser promises, not only that nothing crashes. The same bodies run
// under libFuzzer (fuzz/libfuzzer_entry.cpp) and over the stored inputs in the test suite (corpus_test.cpp).

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace tv::fuzz {

// A promise of a parser that an input broke. Thrown, so that libFuzzer keeps the input as a crash and the corpus
// runner names the input and the promise.
class PropertyBroken : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

inline void Require(bool holds, const std::string& what)
{
    if (!holds) {
        throw PropertyBroken(what);
    }
}

inline std::string_view AsText(const std::uint8_t* data, std::size_t size)
{
    return { reinterpret_cast<const char*>(data), size };
}

// The text before the first line break, and the text after it (empty when there is no line break).
inline std::pair<std::string_view, std::string_view> FirstLine(std::string_view text)
{
    const std::size_t end = text.find('\n');
    if (end == std::string_view::npos) {
        return { text, {} };
    }
    return { text.substr(0, end), text.substr(end + 1) };
}

using TargetBody = int (*)(const std::uint8_t* data, std::size_t size);

struct Target {
    const char* name; // also the folder of its stored inputs under fuzz/corpus
    TargetBody body;
};

int Expression(const std::uint8_t* data, std::size_t size);
int Picture(const std::uint8_t* data, std::size_t size);
int DateTime(const std::uint8_t* data, std::size_t size);
int Layout(const std::uint8_t* data, std::size_t size);
int Translation(const std::uint8_t* data, std::size_t size);
int Ini(const std::uint8_t* data, std::size_t size);
int StatementGuard(const std::uint8_t* data, std::size_t size);
int Dialect(const std::uint8_t* data, std::size_t size);

std::span<const Target> Targets();

} // namespace tv::fuzz
