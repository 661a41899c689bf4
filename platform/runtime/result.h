#pragma once

#include <string>
#include <utility>
#include <variant>

namespace tv {

struct Error {
    std::string message;
};

// A value or the reason there is none; used where a failure must reach the caller without an exception.
template<class T> class Result {
public:
    Result(T value) // NOLINT(google-explicit-constructor)
        : m_data(std::in_place_index<0>, std::move(value))
    {
    }

    Result(Error error) // NOLINT(google-explicit-constructor)
        : m_data(std::in_place_index<1>, std::move(error))
    {
    }

    static Result Fail(std::string message) { return Result(Error { std::move(message) }); }

    bool ok() const { return m_data.index() == 0; }

    explicit operator bool() const { return ok(); }

    // Only after ok() has been checked; asking a failure for its value throws std::bad_variant_access rather than
    // reading through a null pointer.
    const T& value() const& { return std::get<0>(m_data); }

    T& value() & { return std::get<0>(m_data); }

    T value_or(T fallback) const { return ok() ? value() : std::move(fallback); }

    // Empty when ok().
    const std::string& message() const
    {
        static const std::string none;
        const Error* error = std::get_if<1>(&m_data);
        return error == nullptr ? none : error->message;
    }

private:
    std::variant<T, Error> m_data;
};

} // namespace tv
