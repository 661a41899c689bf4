#include "fuzz/targets.h"
#include "platform/runtime/picture.h"

namespace tv::fuzz {

// The first line is a picture, the rest a typed text. What the picture reads, it shows so that it reads the same
// again; a number reads back to itself exactly.
int Picture(const std::uint8_t* data, std::size_t size)
{
    const auto [picture, typed] = FirstLine(AsText(data, size));
    const Result<tv::Picture> parsed = ParsePicture(picture);
    if (!parsed.ok()) {
        return 0;
    }
    const Result<Value> read = DeformatPicture(typed, picture);
    if (!read.ok() || read.value() == Value(-1)) {
        return 0;
    }
    const Result<std::string> shown = TryFormatPicture(read.value(), picture);
    Require(shown.ok(), "a value the picture reads can be shown");
    Require(shown.value().size() == static_cast<std::size_t>(parsed.value().width)
            || parsed.value().kind == tv::Picture::Kind::Time,
        "the picture shows its width: \"" + shown.value() + "\"");
    const Result<Value> reread = DeformatPicture(shown.value(), picture);
    Require(reread.ok(), "what the picture shows it reads: \"" + shown.value() + "\"");
    Require(TryFormatPicture(reread.value(), picture).value() == shown.value(),
        "what the picture shows reads back to the same text: \"" + shown.value() + "\"");
    if (parsed.value().kind == tv::Picture::Kind::Number) {
        Require(reread.value() == read.value(), "a shown number reads back to itself: \"" + shown.value() + "\"");
    }
    return 0;
}

} // namespace tv::fuzz
