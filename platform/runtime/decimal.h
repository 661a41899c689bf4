#pragma once

// First, so that the field-type enumerators are declared before the types they are named after.
#include "platform/runtime/field_types.h"

#include <boost/multiprecision/cpp_dec_float.hpp>
#include <compare>
#include <concepts>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace tv {

// An exact decimal intermediate. Sums, differences and products are exact; a quotient carries 50 significant
// digits. Division by zero yields 0, which is what the platform's arithmetic does.
class Decimal {
public:
    using Backend = boost::multiprecision::cpp_dec_float_50;

    Decimal() = default;

    template<std::integral I>

    requires(!std::same_as<I, bool>)
        Decimal(I value) // NOLINT(google-explicit-constructor): integers mix freely with decimals
    {
        if constexpr (std::is_unsigned_v<I>) {
            m_value = static_cast<unsigned long long>(value);
        } else {
            m_value = static_cast<long long>(value);
        }
    }

    // Plain decimal text with optional sign, point and exponent; blanks around it are allowed.
    static std::optional<Decimal> Parse(std::string_view text);
    // The shortest decimal text that reads back as the same double (0.1 gives 0.1, not 0.1000000000000000055).
    static Decimal FromDouble(double value);
    static Decimal FromUnits(std::int64_t units, int scale);
    // Quotient, or nothing when the divisor is zero (for callers that must tell the case apart).
    static std::optional<Decimal> TryDivide(const Decimal& dividend, const Decimal& divisor);

    // Rounded half away from zero to `scale` places, counted in 10^-scale; saturates at the int64 range.
    std::int64_t ToUnits(int scale) const;
    // The value as a DECIMAL(p,s) field stores it: rounded half away from zero to s places.
    Decimal Stored(int scale) const;
    // ROUND(x,u): half away from zero to a multiple of u; u == 0 leaves the value unchanged.
    Decimal Round(const Decimal& unit) const;
    Decimal Abs() const;
    // Toward zero, saturating at the int64 range.
    std::int64_t ToInt() const;
    double ToDouble() const;
    // Shortest form: no grouping, no exponent, trailing zeros dropped ("10", "10.5", "-0.25").
    std::string ToText() const;

    bool IsZero() const;
    bool IsNegative() const;
    int Sign() const;

    const Backend& Raw() const { return m_value; }

    Decimal& operator+=(const Decimal& other);
    Decimal& operator-=(const Decimal& other);
    Decimal& operator*=(const Decimal& other);
    Decimal& operator/=(const Decimal& other);
    Decimal operator-() const;

private:
    explicit Decimal(Backend value)
        : m_value(std::move(value))
    {
    }

    Backend m_value {};
};

// Free functions so that integers and Dec<P,S> fields convert on either side.
Decimal operator+(const Decimal& a, const Decimal& b);
Decimal operator-(const Decimal& a, const Decimal& b);
Decimal operator*(const Decimal& a, const Decimal& b);
Decimal operator/(const Decimal& a, const Decimal& b);
bool operator==(const Decimal& a, const Decimal& b);
std::strong_ordering operator<=>(const Decimal& a, const Decimal& b);

// Writes ToText(), so test failures and logs show the amount.
std::ostream& operator<<(std::ostream& out, const Decimal& value);

// Shortest text of a double, by the same rules as Decimal::ToText.
std::string NumberToText(double value);

namespace detail {
std::int64_t DecimalUnitLimit(int precision);
}

// A DECIMAL(P,S) record field: an exact count of 10^-S units. Comparisons and arithmetic go through Decimal.
template<int P, int S> class Dec {
    // DECIMAL(19,4) and wider keep their units in 64 bits: the range is then that of int64, which is far
    // beyond any amount or quantity the product stores.
    static_assert(P > 0 && P <= 31, "DECIMAL precision out of range");
    static_assert(S >= 0 && S <= P, "DECIMAL scale must lie within the precision");

public:
    static constexpr int kPrecision = P;
    static constexpr int kScale = S;

    Dec() = default;

    Dec(const Decimal& value) // NOLINT(google-explicit-constructor)
    {
        *this = value;
    }

    template<std::integral I>

    requires(!std::same_as<I, bool>) Dec(I value) // NOLINT(google-explicit-constructor)
    {
        *this = Decimal(value);
    }

    // Rounds half away from zero; a value beyond P digits is held at the largest the field can store.
    Dec& operator=(const Decimal& value)
    {
        const std::int64_t limit = detail::DecimalUnitLimit(P);
        std::int64_t units = value.ToUnits(S);
        if (units > limit) {
            units = limit;
        } else if (units < -limit) {
            units = -limit;
        }
        m_units = units;
        return *this;
    }

    static bool Fits(const Decimal& value)
    {
        const Decimal limit = Decimal::FromUnits(detail::DecimalUnitLimit(P), S);
        const Decimal stored = value.Stored(S);
        return stored <= limit && stored >= -limit;
    }

    operator Decimal() const { return Decimal::FromUnits(m_units, S); } // NOLINT(google-explicit-constructor)

    Decimal ToDecimal() const { return Decimal::FromUnits(m_units, S); }

    std::int64_t Units() const { return m_units; }

    void SetUnits(std::int64_t units) { m_units = units; }

private:
    std::int64_t m_units = 0;
};

// PDECIMAL(p,s) holds the same values as DECIMAL(p,s).
template<int P, int S> using PDec = Dec<P, S>;

} // namespace tv
