/*
 * Implements decimal arithmetic on a 50-digit decimal backend, together with its conversions to
 * and from text, doubles and scaled 64-bit units. Conversions to a scale share one path: the scale
 * is clamped, the value is multiplied by the power of ten and the product is rounded half away
 * from zero. ToUnits then saturates that whole number to 64 bits, while Stored divides it back
 * down. Text enters through Parse, which FromDouble also uses, and leaves through ToText. Failures
 * surface as an empty optional or as zero, depending on the entry point.
 */
#include "platform/runtime/decimal.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <ostream>

namespace tv {

namespace {

using Backend = Decimal::Backend;

constexpr int kMaxScale = 40;

// Bounds the loop in PowerOfTen and keeps the powers well inside the backend's range. Negative
// scales are legal and count in tens, hundreds and so on: at scale -2, 1234 becomes 12 units, and
// Stored gives 1200.
int ClampScale(int scale)
{
    if (scale > kMaxScale) {
        return kMaxScale;
    }
    if (scale < -kMaxScale) {
        return -kMaxScale;
    }
    return scale;
}

// Scales up to 10^18 fit an unsigned 64-bit integer: multiplying or dividing by one is a single pass over the
// backend's limbs, exact for a power of ten, where a division by a 50-digit 10^s would cost a long division.
constexpr int kMaxIntegerScale = 18;

// Entry s holds 10^s. The multiplication after the last entry yields 10^19, which still fits an
// unsigned 64-bit integer, so nothing wraps.
constexpr std::array<std::uint64_t, kMaxIntegerScale + 1> kIntegerPowers = [] {
    std::array<std::uint64_t, kMaxIntegerScale + 1> powers {};
    std::uint64_t power = 1;
    for (std::uint64_t& entry : powers) {
        entry = power;
        power *= 10;
    }
    return powers;
}();

// Multiplies by ten |exponent| times and inverts the product for a negative exponent, so -2 gives
// 1/100.
Backend PowerOfTen(int exponent)
{
    Backend result = 1;
    const Backend ten = 10;
    for (int i = 0; i < (exponent < 0 ? -exponent : exponent); ++i) {
        result *= ten;
    }
    return exponent < 0 ? Backend(1) / result : result;
}

// Must hold before kIntegerPowers is indexed: it rejects negative scales as well as those past the
// end of the table.
bool IntegerScale(int scale)
{
    return scale >= 0 && scale <= kMaxIntegerScale;
}

Backend ScaledUp(const Backend& value, int scale)
{
    if (IntegerScale(scale)) {
        Backend result = value;
        if (scale > 0) {
            result *= static_cast<unsigned long long>(kIntegerPowers[static_cast<std::size_t>(scale)]);
        }
        return result;
    }
    return value * PowerOfTen(scale);
}

Backend ScaledDown(const Backend& value, int scale)
{
    if (IntegerScale(scale)) {
        Backend result = value;
        if (scale > 0) {
            result /= static_cast<unsigned long long>(kIntegerPowers[static_cast<std::size_t>(scale)]);
        }
        return result;
    }
    return value / PowerOfTen(scale);
}

Backend RoundHalfAway(const Backend& value)
{
    static const Backend half("0.5");
    if (value < 0) {
        return -boost::multiprecision::floor(-value + half);
    }
    return boost::multiprecision::floor(value + half);
}

// Expects a value that is already whole. Infinities and NaN give 0, and the limits are tested
// before the conversion so that it only sees values strictly inside the int64 range.
std::int64_t SaturatedInt(const Backend& whole)
{
    static const Backend max_value = Backend(std::numeric_limits<std::int64_t>::max());
    static const Backend min_value = Backend(std::numeric_limits<std::int64_t>::min());
    if (!boost::multiprecision::isfinite(whole)) {
        return 0;
    }
    if (whole >= max_value) {
        return std::numeric_limits<std::int64_t>::max();
    }
    if (whole <= min_value) {
        return std::numeric_limits<std::int64_t>::min();
    }
    return whole.convert_to<std::int64_t>();
}

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Accepts [sign] digits [. digits] [e [sign] digits] with at least one mantissa digit.
bool IsNumberText(std::string_view text)
{
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        ++i;
    }
    // Counts digits on both sides of the point together, so "5." and ".5" pass while "." and a
    // lone sign fail.
    std::size_t digits = 0;
    while (i < text.size() && IsDigit(text[i])) {
        ++i;
        ++digits;
    }
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && IsDigit(text[i])) {
            ++i;
            ++digits;
        }
    }
    if (digits == 0) {
        return false;
    }
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
            ++i;
        }
        std::size_t exponent_digits = 0;
        while (i < text.size() && IsDigit(text[i])) {
            ++i;
            ++exponent_digits;
        }
        // Keeps the exponent within what the backend handles without overflow.
        if (exponent_digits == 0 || exponent_digits > 4) {
            return false;
        }
    }
    // Leftover characters reject the text, so "12a", "1 000" and "1.2.3" are not numbers.
    return i == text.size();
}

} // namespace

std::optional<Decimal> Decimal::Parse(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsBlank(text.back())) {
        text.remove_suffix(1);
    }
    if (!IsNumberText(text)) {
        return std::nullopt;
    }
    // IsNumberText has guaranteed at least one digit, so plain is not empty and front() is valid,
    // also after the plus sign is erased.
    std::string plain(text);
    if (plain.front() == '+') {
        plain.erase(0, 1);
    }
    // Gives the backend a digit before the point: ".5" becomes "0.5", and "-.5" becomes "-0.5" by
    // inserting after the sign.
    if (plain.front() == '.' || (plain.front() == '-' && plain.size() > 1 && plain[1] == '.')) {
        plain.insert(plain.front() == '-' ? 1 : 0, "0");
    }
    try {
        return Decimal(Backend(plain));
    } catch (...) {
        return std::nullopt;
    }
}

// Goes through text rather than converting the binary value, which would carry its representation
// error into the decimal. Infinity and NaN become zero.
Decimal Decimal::FromDouble(double value)
{
    if (!std::isfinite(value)) {
        return Decimal();
    }
    char buffer[64];
    // Without a precision argument to_chars writes the shortest round-trip text. It may choose
    // exponent form, such as 1e+22, which Parse accepts.
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
    if (result.ec != std::errc()) {
        return Decimal();
    }
    return Parse(std::string_view(buffer, static_cast<std::size_t>(result.ptr - buffer))).value_or(Decimal());
}

Decimal Decimal::FromUnits(std::int64_t units, int scale)
{
    const int clamped = ClampScale(scale);
    // Whole amounts, the common case of stored quantities and prices, need no division at all.
    if (IntegerScale(clamped)) {
        // The largest power, 10^18, also fits a signed 64-bit integer. With units 1500 and scale 2
        // the power is 100, the remainder is 0 and the result is 15; 1550 leaves 50 and takes the
        // division below.
        const auto power = static_cast<std::int64_t>(kIntegerPowers[static_cast<std::size_t>(clamped)]);
        if (units % power == 0) {
            return Decimal(Backend(static_cast<long long>(units / power)));
        }
    }
    return Decimal(ScaledDown(Backend(static_cast<long long>(units)), clamped));
}

std::optional<Decimal> Decimal::TryDivide(const Decimal& dividend, const Decimal& divisor)
{
    if (divisor.IsZero()) {
        return std::nullopt;
    }
    return Decimal(dividend.m_value / divisor.m_value);
}

// With scale 2, 2.345 becomes 234.5 and then 235 units.
std::int64_t Decimal::ToUnits(int scale) const
{
    return SaturatedInt(RoundHalfAway(ScaledUp(m_value, ClampScale(scale))));
}

Decimal Decimal::Stored(int scale) const
{
    const int clamped = ClampScale(scale);
    return Decimal(ScaledDown(RoundHalfAway(ScaledUp(m_value, clamped)), clamped));
}

Decimal Decimal::Round(const Decimal& unit) const
{
    if (unit.IsZero()) {
        return *this;
    }
    const Backend step = boost::multiprecision::abs(unit.m_value);
    return Decimal(RoundHalfAway(m_value / step) * step);
}

Decimal Decimal::Abs() const
{
    return Decimal(boost::multiprecision::abs(m_value));
}

// Drops the fraction, so -2.9 gives -2, unlike ToUnits(0), which rounds it to -3.
std::int64_t Decimal::ToInt() const
{
    return SaturatedInt(boost::multiprecision::trunc(m_value));
}

double Decimal::ToDouble() const
{
    return m_value.convert_to<double>();
}

bool Decimal::IsZero() const
{
    return m_value.is_zero();
}

bool Decimal::IsNegative() const
{
    return m_value.sign() < 0;
}

int Decimal::Sign() const
{
    return m_value.sign();
}

std::string Decimal::ToText() const
{
    if (IsZero() || !boost::multiprecision::isfinite(m_value)) {
        return "0";
    }
    // Scientific text with 50 significant digits drops the backend's guard digits, so 1/3*3 reads as 1.
    const std::string scientific = m_value.str(49, std::ios_base::scientific);
    const std::size_t e_pos = scientific.find('e');
    if (e_pos == std::string::npos) {
        return scientific;
    }
    bool negative = false;
    std::string digits;
    for (std::size_t i = 0; i < e_pos; ++i) {
        const char c = scientific[i];
        if (c == '-') {
            negative = true;
        } else if (IsDigit(c)) {
            digits.push_back(c);
        }
    }
    int exponent = 0;
    // from_chars accepts a minus sign but not a plus, so a plus after the 'e' is skipped first.
    std::from_chars(scientific.data() + e_pos + 1 + (scientific[e_pos + 1] == '+' ? 1 : 0),
        scientific.data() + scientific.size(), exponent);
    // Trailing zeros can go because the position of the point comes from the exponent, not from
    // the digit count. The zeros a whole number needs are added back below.
    while (digits.size() > 1 && digits.back() == '0') {
        digits.pop_back();
    }
    if (digits == "0") {
        return "0";
    }
    // digits holds d.ddd with the point after the first digit, scaled by 10^exponent.
    const int point = exponent + 1;
    std::string text = negative ? "-" : "";
    // Three cases by where the point falls. For 0.25, digits "25" and exponent -1 give point 0,
    // hence "0." and "25". For 1500, "15" with point 4 gets two zeros appended. For 10.5, "105"
    // with point 2 is split into "10" and "5".
    if (point <= 0) {
        text += "0.";
        text.append(static_cast<std::size_t>(-point), '0');
        text += digits;
    } else if (static_cast<std::size_t>(point) >= digits.size()) {
        text += digits;
        text.append(static_cast<std::size_t>(point) - digits.size(), '0');
    } else {
        text += digits.substr(0, static_cast<std::size_t>(point));
        text += '.';
        text += digits.substr(static_cast<std::size_t>(point));
    }
    return text;
}

Decimal& Decimal::operator+=(const Decimal& other)
{
    m_value += other.m_value;
    return *this;
}

Decimal& Decimal::operator-=(const Decimal& other)
{
    m_value -= other.m_value;
    return *this;
}

Decimal& Decimal::operator*=(const Decimal& other)
{
    m_value *= other.m_value;
    return *this;
}

Decimal& Decimal::operator/=(const Decimal& other)
{
    // Sets zero explicitly instead of leaving the case to the backend; operator/ inherits this
    // rule. Callers that must notice a zero divisor use TryDivide.
    if (other.IsZero()) {
        m_value = 0;
    } else {
        m_value /= other.m_value;
    }
    return *this;
}

Decimal Decimal::operator-() const
{
    return Decimal(-m_value);
}

// The binary operators copy the left operand and apply the compound form, so each rule of the
// arithmetic lives in one place.
Decimal operator+(const Decimal& a, const Decimal& b)
{
    Decimal result = a;
    result += b;
    return result;
}

Decimal operator-(const Decimal& a, const Decimal& b)
{
    Decimal result = a;
    result -= b;
    return result;
}

Decimal operator*(const Decimal& a, const Decimal& b)
{
    Decimal result = a;
    result *= b;
    return result;
}

Decimal operator/(const Decimal& a, const Decimal& b)
{
    Decimal result = a;
    result /= b;
    return result;
}

bool operator==(const Decimal& a, const Decimal& b)
{
    return a.Raw() == b.Raw();
}

// Compares numeric values, not texts or scales: 1.5 and 1.50 are equal.
std::strong_ordering operator<=>(const Decimal& a, const Decimal& b)
{
    if (a.Raw() < b.Raw()) {
        return std::strong_ordering::less;
    }
    if (b.Raw() < a.Raw()) {
        return std::strong_ordering::greater;
    }
    return std::strong_ordering::equal;
}

std::ostream& operator<<(std::ostream& out, const Decimal& value)
{
    return out << value.ToText();
}

std::string NumberToText(double value)
{
    return Decimal::FromDouble(value).ToText();
}

namespace detail {
// Largest unit count with the given number of digits: precision 5 gives 99999, which at scale 2 is
// 999.99. From 19 digits on, the power of ten would overflow int64, so its maximum serves as the
// limit. Negating the limit cannot overflow, which Dec relies on when it clamps negative values.
std::int64_t DecimalUnitLimit(int precision)
{
    if (precision > 18) {
        return std::numeric_limits<std::int64_t>::max();
    }
    std::int64_t limit = 1;
    for (int i = 0; i < precision; ++i) {
        limit *= 10;
    }
    return limit - 1;
}
} // namespace detail

} // namespace tv
