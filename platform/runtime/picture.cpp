/*
 * Turns a short picture text into a Picture and uses it both ways: a Value becomes fixed-width
 * text, and typed text becomes a Value. ParsePicture chooses a parser by the kind letter;
 * TryFormatPicture and DeformatPicture then branch on the parsed kind to the helper for it. The
 * picture is parsed anew on each call, so no state is kept between calls. A bad picture or number
 * comes back as a failed Result, while an unreadable date or time is a successful Result holding
 * -1. Number entry is run through FormatNumber again to learn whether the field could show it.
 */
#include "platform/runtime/picture.h"

#include "platform/runtime/text.h"

#include <cctype>

namespace tv {

namespace {

// Checked by ParseNumber alone; a text picture may be as wide as ReadCount's three digits allow,
// 999.
constexpr int kMaxWidth = 255;
constexpr int kMaxDecimals = 30;

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Reads up to three digits; none gives `fallback`.
std::optional<int> ReadCount(std::string_view text, std::size_t& pos, int fallback)
{
    // Callers pass a fallback they can tell apart: 0 for a missing width or form, -1 for missing
    // decimals, where 0 is a real choice.
    if (pos >= text.size() || !IsDigit(text[pos])) {
        return fallback;
    }
    int value = 0;
    std::size_t digits = 0;
    while (pos < text.size() && IsDigit(text[pos])) {
        // A fourth digit fails the whole count, so the value stays at 999 or below and cannot
        // overflow.
        if (++digits > 3) {
            return std::nullopt;
        }
        value = value * 10 + (text[pos] - '0');
        ++pos;
    }
    return value;
}

Result<Picture> Malformed(std::string_view picture)
{
    return Result<Picture>::Fail("malformed picture \"" + std::string(picture) + "\"");
}

// For "-25.4" the minus sets sign, 25 is the width and 4 the decimals; anything left over makes
// the picture malformed.
Result<Picture> ParseNumber(std::string_view body, std::string_view picture)
{
    Picture result;
    result.kind = Picture::Kind::Number;
    std::size_t pos = 0;
    if (pos < body.size() && body[pos] == '-') {
        result.sign = true;
        ++pos;
    }
    const auto width = ReadCount(body, pos, 0);
    if (!width || *width == 0 || *width > kMaxWidth) {
        return Malformed(picture);
    }
    result.width = *width;
    if (pos < body.size() && body[pos] == '.') {
        ++pos;
        // The -1 tells "n10." (refused) from "n10.0" (no decimals). With decimals, two more
        // positions are required: "n4.2" has room for 0.00, "n3.2" does not.
        const auto decimals = ReadCount(body, pos, -1);
        // Room for at least one whole digit and the point, or the picture could not show even zero.
        if (!decimals || *decimals < 0 || *decimals > kMaxDecimals || (*decimals > 0 && *decimals + 2 > result.width)) {
            return Malformed(picture);
        }
        result.decimals = *decimals;
    }
    if (pos != body.size()) {
        return Malformed(picture);
    }
    return result;
}

Result<Picture> ParseText(std::string_view body, std::string_view picture)
{
    Picture result;
    result.kind = Picture::Kind::Text;
    std::size_t pos = 0;
    const auto width = ReadCount(body, pos, 0);
    if (!width || *width == 0 || pos != body.size()) {
        return Malformed(picture);
    }
    result.width = *width;
    return result;
}

Result<Picture> ParseDateOrTime(std::string_view body, std::string_view picture, Picture::Kind kind)
{
    Picture result;
    result.kind = kind;
    std::size_t pos = 0;
    const auto form = ReadCount(body, pos, 0);
    if (!form) {
        return Malformed(picture);
    }
    // With no digits the form is 0, which is reported below as unsupported rather than malformed.
    result.form = *form;
    if (kind == Picture::Kind::Date) {
        if (result.form != 6 && result.form != 10) {
            return Result<Picture>::Fail("unsupported date picture \"" + std::string(picture) + "\"");
        }
        result.width = 10;
        // The separator is optional and belongs to dates; after a time form the same character is
        // left over and fails the end check.
        if (pos < body.size() && (body[pos] == '-' || body[pos] == '.' || body[pos] == '/')) {
            result.separator = body[pos];
            ++pos;
        }
    } else {
        if (result.form != 1 && result.form != 4) {
            return Result<Picture>::Fail("unsupported time picture \"" + std::string(picture) + "\"");
        }
        result.width = result.form == 1 ? 5 : 8;
    }
    if (pos != body.size()) {
        return Malformed(picture);
    }
    return result;
}

// A comma goes before a digit when the digits from there to the end are a multiple of three:
// "1234567" gets one at indexes 1 and 4, giving "1,234,567". The test on i keeps "123" from
// starting with a comma.
std::string Grouped(const std::string& whole)
{
    std::string result;
    const std::size_t count = whole.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (i > 0 && (count - i) % 3 == 0) {
            result.push_back(',');
        }
        result.push_back(whole[i]);
    }
    return result;
}

// The size is compared before subtracting, as the unsigned difference would wrap for a text longer
// than the width.
std::string PadLeft(const std::string& text, int width)
{
    const auto size = static_cast<std::size_t>(width);
    return text.size() >= size ? text : std::string(size - text.size(), ' ') + text;
}

// Tries the grouped text, then the ungrouped one, then gives up with '#'. 1234.5 with two decimals
// is "  1,234.50" in width 10, "1234.50" in width 7, where the comma no longer fits, and "######"
// in width 6.
std::string FormatNumber(const Decimal& value, const Picture& picture)
{
    const Decimal rounded = value.Stored(picture.decimals).Abs();
    // Whole and fraction digits come from the exact text of the rounded amount.
    std::string digits = rounded.ToText();
    std::string whole = digits;
    std::string fraction;
    if (const std::size_t point = digits.find('.'); point != std::string::npos) {
        whole = digits.substr(0, point);
        fraction = digits.substr(point + 1);
    }
    // Fills up with zeros when the amount's text has fewer fraction digits than the picture, or
    // none.
    fraction.resize(static_cast<std::size_t>(picture.decimals), '0');
    // The sign comes from the rounded amount, so it agrees with the digits shown and not with a
    // part that was rounded off.
    const bool negative = value.Stored(picture.decimals).IsNegative();
    const std::string sign = negative ? "-" : "";
    const std::string tail = picture.decimals > 0 ? "." + fraction : "";
    const auto width = static_cast<std::size_t>(picture.width);
    std::string text = sign + Grouped(whole) + tail;
    if (text.size() > width) {
        text = sign + whole + tail;
    }
    if (text.size() > width) {
        return std::string(width, '#');
    }
    return PadLeft(text, picture.width);
}

std::string FormatDate(Date date, const Picture& picture)
{
    if (date.IsNull()) {
        return std::string(static_cast<std::size_t>(picture.width), ' ');
    }
    // The display and server texts fix the field order; only the separator differs.
    std::string text = picture.form == 6 ? date.ToDisplayText() : date.ToServerText();
    for (char& c : text) {
        if (c == '-') {
            c = picture.separator;
        }
    }
    return text;
}

std::string FormatTime(Time time, const Picture& picture)
{
    if (time.IsNull()) {
        return std::string(static_cast<std::size_t>(picture.width), ' ');
    }
    // Form 1 has width 5, so "13:05:09" is cut to "13:05"; seconds are dropped, not rounded.
    return time.ToText().substr(0, static_cast<std::size_t>(picture.width));
}

// The most digits an amount is stored with (DECIMAL(31, s)); an entry with more could not be kept as typed.
constexpr int kMaxSignificantDigits = 31;

// Digits from the first that is not zero.
int SignificantDigits(const Decimal& value)
{
    // Zeros count once a nonzero digit has been seen: the text "0.050" has two, and zero itself
    // has none.
    int count = 0;
    for (const char c : value.Abs().ToText()) {
        if (IsDigit(c) && (count > 0 || c != '0')) {
            ++count;
        }
    }
    return count;
}

// Commas are dropped wherever they stand, so "1,234" and "12,34" both read as 1234.
Result<Value> DeformatNumber(std::string_view text, const Picture& picture)
{
    std::string plain;
    for (const char c : Trim(text)) {
        if (c != ',') {
            plain.push_back(c);
        }
    }
    if (plain.empty()) {
        return Value(Decimal());
    }
    const auto number = Decimal::Parse(plain);
    // Exponent spellings are refused even when Decimal::Parse takes them.
    if (!number || plain.find_first_of("eE") != std::string::npos) {
        return Result<Value>::Fail("\"" + std::string(Trim(text)) + "\" is not a number");
    }
    // The typed sign is judged before rounding: "-0.001" is refused under "n10.2" although it
    // would round to zero.
    if (number->IsNegative() && !picture.sign) {
        return Result<Value>::Fail("a negative value is not allowed here");
    }
    // Rounding comes before the width check because it can add a digit: 99.995 becomes 100.00,
    // which needs six positions and is refused under "n5.2".
    const Decimal stored = number->Stored(picture.decimals);
    // The entry takes no more digits than the picture can show, nor than a number holds exactly.
    if (FormatNumber(stored, picture).front() == '#' || SignificantDigits(stored) > kMaxSignificantDigits) {
        return Result<Value>::Fail("\"" + std::string(Trim(text)) + "\" has more digits than the field can show");
    }
    return Value(stored);
}

// Splits "a<sep>b<sep>c" into three digit groups; any separator of - / . is taken.
bool SplitThree(std::string_view text, std::string_view (&parts)[3])
{
    std::size_t start = 0;
    for (int i = 0; i < 3; ++i) {
        std::size_t end = start;
        while (end < text.size() && IsDigit(text[end])) {
            ++end;
        }
        // An empty group fails, so a doubled or leading separator is not accepted.
        if (end == start) {
            return false;
        }
        parts[i] = text.substr(start, end - start);
        if (i < 2) {
            if (end >= text.size() || (text[end] != '-' && text[end] != '/' && text[end] != '.')) {
                return false;
            }
            start = end + 1;
        } else if (end != text.size()) {
            return false;
        }
    }
    return true;
}

// Does not check for overflow or other characters; DeformatDate passes digit groups of at most
// four.
int DigitsValue(std::string_view digits)
{
    int value = 0;
    for (const char c : digits) {
        value = value * 10 + (c - '0');
    }
    return value;
}

// The picture decides the field order but not the separator: "1/2/2024" is read under "d6-" too.
// Days and months may have one digit, which the strict date parsers refuse.
Value DeformatDate(std::string_view text, const Picture& picture)
{
    const Value bad(-1);
    text = Trim(text);
    if (text.empty()) {
        return Value(Date());
    }
    std::string_view parts[3];
    if (!SplitThree(text, parts)) {
        return bad;
    }
    std::string_view day = parts[0];
    std::string_view month = parts[1];
    std::string_view year = parts[2];
    if (picture.form == 10) {
        year = parts[0];
        day = parts[2];
    }
    // The four-digit year also catches the other field order: "2024-02-01" under form 6 would have
    // the year "01".
    if (year.size() != 4 || day.size() > 2 || month.size() > 2) {
        return bad;
    }
    // An impossible day comes back as a null date, which must become -1 here or it would look like
    // a blank entry.
    const Date date = Date::FromYmd(DigitsValue(year), DigitsValue(month), DigitsValue(day));
    return date.IsNull() ? bad : Value(date);
}

// Takes no picture, so hh:nn and hh:nn:ss are read alike under both time forms, and typed seconds
// are kept under "t1".
Value DeformatTime(std::string_view text)
{
    text = Trim(text);
    if (text.empty()) {
        return Value(Time());
    }
    const auto time = Time::Parse(text);
    return time ? Value(*time) : Value(-1);
}

} // namespace

Result<Picture> ParsePicture(std::string_view picture)
{
    std::string_view body = Trim(picture);
    if (!body.empty() && body.front() == '@') {
        body.remove_prefix(1);
    }
    if (body.empty()) {
        return Malformed(picture);
    }
    // The kind letter may be in either case. The cast matters because std::tolower is undefined
    // for a negative char.
    const char kind = static_cast<char>(std::tolower(static_cast<unsigned char>(body.front())));
    body.remove_prefix(1);
    switch (kind) {
    case 'n':
        return ParseNumber(body, picture);
    case 's':
        return ParseText(body, picture);
    case 'd':
        return ParseDateOrTime(body, picture, Picture::Kind::Date);
    case 't':
        return ParseDateOrTime(body, picture, Picture::Kind::Time);
    default:
        return Result<Picture>::Fail("unknown picture \"" + std::string(picture) + "\"");
    }
}

Result<std::string> TryFormatPicture(const Value& value, std::string_view picture)
{
    const Result<Picture> parsed = ParsePicture(picture);
    if (!parsed) {
        return Error { parsed.message() };
    }
    const Picture& pic = parsed.value();
    switch (pic.kind) {
    case Picture::Kind::Number:
        return FormatNumber(value.ToDecimal(), pic);
    case Picture::Kind::Text: {
        // The width counts bytes; when the cut text is shorter, resize fills the rest with blanks.
        std::string text(CutToBytes(value.ToText(), static_cast<std::size_t>(pic.width)));
        text.resize(static_cast<std::size_t>(pic.width), ' ');
        return text;
    }
    case Picture::Kind::Date:
        return FormatDate(value.ToDate(), pic);
    case Picture::Kind::Time:
        return FormatTime(value.ToTime(), pic);
    }
    // Reached for a kind outside the four cases, which ParsePicture does not produce.
    return Error { "unknown picture" };
}

std::string FormatPicture(const Value& value, std::string_view picture)
{
    Result<std::string> formatted = TryFormatPicture(value, picture);
    return formatted ? formatted.value() : value.ToText();
}

Result<Value> DeformatPicture(std::string_view text, std::string_view picture)
{
    const Result<Picture> parsed = ParsePicture(picture);
    if (!parsed) {
        return Error { parsed.message() };
    }
    const Picture& pic = parsed.value();
    switch (pic.kind) {
    case Picture::Kind::Number:
        return DeformatNumber(text, pic);
    case Picture::Kind::Text:
        // Drops the blank padding that TryFormatPicture adds. Leading blanks stay, but trailing
        // blanks that were typed are lost.
        return Value(std::string(TrimRight(CutToBytes(text, static_cast<std::size_t>(pic.width)))));
    case Picture::Kind::Date:
        return DeformatDate(text, pic);
    case Picture::Kind::Time:
        return DeformatTime(text);
    }
    return Error { "unknown picture" };
}

} // namespace tv
