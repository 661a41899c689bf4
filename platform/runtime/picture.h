#pragma once

#include "platform/runtime/result.h"
#include "platform/runtime/value.h"

#include <string>
#include <string_view>

namespace tv {

// A display picture such as "@n-25.4", "@s10", "@d6-", "@D10-" or "@t4"; the list-format spelling
// without "@" ("n-21.2", "d6-", "s10") is the same picture.
struct Picture {
    enum class Kind { Number, Text, Date, Time };

    Kind kind = Kind::Text;
    // Number: a leading minus is allowed; without it the entry takes no negative value.
    bool sign = false;
    // Total positions: sign, digits, grouping commas and the decimal point.
    int width = 0;
    int decimals = 0;
    // Date form: 6 is day-month-year, 10 is year-month-day; time form: 1 is hh:nn, 4 is hh:nn:ss.
    int form = 0;
    char separator = '/';
};

Result<Picture> ParsePicture(std::string_view picture);

// Numbers are rounded half away from zero to the picture's places and right-aligned in its width, grouped
// by thousands when the grouped text fits; a value too wide even ungrouped shows as '#' across the width.
// Texts are cut or padded to the width. No date or time shows as blanks. A negative number under a
// picture without sign keeps its minus: the picture limits what is typed, and hiding the sign would show
// a different amount.
Result<std::string> TryFormatPicture(const Value& value, std::string_view picture);
// As TryFormatPicture; a picture it cannot read gives the value's plain text.
std::string FormatPicture(const Value& value, std::string_view picture);

// Reads a typed or stored text back through a picture. Numbers give a Decimal rounded to the picture's
// places (blank reads as 0); texts give the text cut to the width; dates and times give a Date or Time,
// no date or time for a blank text, and the integer -1 for a text that is not a valid date or time.
// Fails for a malformed picture, a text that is not a number, or a minus under a picture without sign.
Result<Value> DeformatPicture(std::string_view text, std::string_view picture);

} // namespace tv
