#pragma once

#include <string>
#include <utility>
#include <variant>

namespace tv::sql {

// The driver's error codes as the callers test them.
enum class ErrorCode : int {
    None = 0,
    NoRecord = 33,
    StatementFailed = 90,
};

struct Error {
    ErrorCode code = ErrorCode::StatementFailed;
    std::string message;
    // The engine's own result code, 0 when the failure did not come from the engine.
    int engine_code = 0;
};

// Success, or an error with its message. Nothing in the driver throws; every failure arrives here.
class [[nodiscard]] Status {
public:
    Status() = default;

    Status(Error error) // NOLINT(google-explicit-constructor): an Error is a failed Status
        : m_error(std::move(error))
        , m_failed(true)
    {
    }

    static Status Ok() { return {}; }

    static Status Failure(std::string message, ErrorCode code = ErrorCode::StatementFailed)
    {
        return Status(Error { code, std::move(message), 0 });
    }

    bool IsOk() const { return !m_failed; }

    explicit operator bool() const { return IsOk(); }

    ErrorCode Code() const { return m_failed ? m_error.code : ErrorCode::None; }

    const std::string& Message() const { return m_error.message; }

    const Error& GetError() const { return m_error; }

private:
    Error m_error;
    bool m_failed = false;
};

// A value or the error that prevented it.
template<class T> class [[nodiscard]] Result {
public:
    Result(T value) // NOLINT(google-explicit-constructor)
        : m_state(std::move(value))
    {
    }

    Result(Error error) // NOLINT(google-explicit-constructor)
        : m_state(std::move(error))
    {
    }

    Result(const Status& failed)
        : m_state(failed.GetError())
    {
    }

    bool IsOk() const { return std::holds_alternative<T>(m_state); }

    explicit operator bool() const { return IsOk(); }

    // Only on success.
    T& Value() & { return std::get<T>(m_state); }

    const T& Value() const& { return std::get<T>(m_state); }

    T&& Value() && { return std::get<T>(std::move(m_state)); }

    // Only on failure.
    const Error& GetError() const { return std::get<Error>(m_state); }

    ErrorCode Code() const { return IsOk() ? ErrorCode::None : GetError().code; }

    std::string Message() const { return IsOk() ? std::string() : GetError().message; }

    Status ToStatus() const { return IsOk() ? Status::Ok() : Status(GetError()); }

private:
    std::variant<T, Error> m_state;
};

} // namespace tv::sql
