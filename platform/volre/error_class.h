#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace tv {

// One error as the error manager tells it to whoever shows it.
struct ErrorReport {
    int code = 0;
    std::string table;
    std::string operation;
    std::string database_message;
    std::string procedure;
    // The whole message, ready to show.
    std::string text;
};

using ErrorSink = std::function<void(const ErrorReport&)>;

// The framework's error manager. One object serves every thread: each thread keeps its own stack of
// procedure names, so that windows on several threads name their own procedure in the messages.
class ErrorClass {
public:
    ErrorClass();
    virtual ~ErrorClass();
    ErrorClass(const ErrorClass&) = delete;
    ErrorClass& operator=(const ErrorClass&) = delete;

    // A name is pushed for the calling thread; an empty name (or none) withdraws the last one pushed.
    void SetProcedureName(std::string_view name = {});
    // The calling thread's current procedure, "" when none.
    std::string GetProcedureName() const;

    // A failed operation on a table or view.
    virtual void ThrowFile(
        int code, std::string_view table, std::string_view operation, std::string_view database_message);
    // Any other error the platform reports.
    virtual void ThrowMessage(int code, std::string_view text);

    // Where the reports go; a window layer puts a message box here. Without a sink they go to stderr.
    void SetSink(ErrorSink sink);
    // The last report made on the calling thread.
    std::optional<ErrorReport> LastReport() const;

protected:
    virtual void Deliver(const ErrorReport& report);

private:
    mutable std::mutex m_mutex;
    std::map<std::thread::id, std::vector<std::string>> m_procedures;
    std::map<std::thread::id, ErrorReport> m_last;
    ErrorSink m_sink;
};

} // namespace tv
