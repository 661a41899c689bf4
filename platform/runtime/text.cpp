/*
 * Trims, cuts, compares and changes the case of texts held as bytes, and underlies the fixed-size
 * text fields. Trimming and cutting copy nothing: they return views into the caller's text, which
 * must outlive them. Both blank-insensitive comparisons start from TrimRight, so they agree on
 * what a trailing blank is.
 */
#include "platform/runtime/text.h"

#include <algorithm>

namespace tv {

namespace {
// A zero byte counts as blank, so a zero-padded buffer trims like a space-padded one.
bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\0';
}

// Changes ASCII letters only and ignores the locale, so the bytes of a multi-byte UTF-8 character
// pass through intact.
char UpperChar(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

char LowerChar(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
} // namespace

std::string_view TrimRight(std::string_view text)
{
    while (!text.empty() && IsBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

std::string_view CutToBytes(std::string_view text, std::size_t bytes)
{
    if (text.size() <= bytes) {
        return text;
    }
    const auto byte = [&](std::size_t at) {
        return static_cast<unsigned char>(text[at]);
    };
    // Back from the first byte left out to the first byte of its character; a UTF-8 character is at most four
    // bytes, so text in another encoding is cut where it stands.
    std::size_t lead = bytes;
    // For "a€" cut to 3 bytes, lead goes from 3 to 1, where the lead byte 0xE2 stands, and the
    // result is "a". Reading at index bytes is in range because the text is longer than that.
    while (lead > 0 && bytes - lead < 3 && (byte(lead) & 0xC0U) == 0x80U) {
        --lead;
    }
    if (lead < bytes && byte(lead) >= 0xC0U) {
        return text.substr(0, lead);
    }
    return text.substr(0, bytes);
}

std::string_view TrimLeft(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front())) {
        text.remove_prefix(1);
    }
    return text;
}

std::string_view Trim(std::string_view text)
{
    return TrimLeft(TrimRight(text));
}

bool EqualIgnoringTrailingBlanks(std::string_view a, std::string_view b)
{
    return TrimRight(a) == TrimRight(b);
}

// After trimming, a longer text ends in a non-blank, which differs from the padding, so 0 is
// returned exactly when EqualIgnoringTrailingBlanks holds.
int CompareIgnoringTrailingBlanks(std::string_view a, std::string_view b)
{
    a = TrimRight(a);
    b = TrimRight(b);
    const std::size_t longest = std::max(a.size(), b.size());
    for (std::size_t i = 0; i < longest; ++i) {
        // Unsigned, so that bytes from 0x80 up sort after ASCII even where char is signed.
        const auto ca = static_cast<unsigned char>(i < a.size() ? a[i] : ' ');
        const auto cb = static_cast<unsigned char>(i < b.size() ? b[i] : ' ');
        if (ca != cb) {
            return ca < cb ? -1 : 1;
        }
    }
    return 0;
}

bool EqualIgnoringCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (UpperChar(a[i]) != UpperChar(b[i])) {
            return false;
        }
    }
    return true;
}

std::string Upper(std::string_view text)
{
    std::string result(text);
    std::transform(result.begin(), result.end(), result.begin(), UpperChar);
    return result;
}

std::string Lower(std::string_view text)
{
    std::string result(text);
    std::transform(result.begin(), result.end(), result.begin(), LowerChar);
    return result;
}

} // namespace tv
