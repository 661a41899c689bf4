/*
 * Builds a report from an error's parts, remembers it for the calling thread and passes it to the
 * sink, or to stderr without one. Both Throw methods end in Deliver, so a subclass can redirect
 * them in one place. One mutex guards the procedure stacks, the last reports and the sink.
 */
#include "platform/volre/error_class.h"

#include "platform/volre/error_status.h"

#include <iostream>
#include <utility>

namespace tv {

ErrorClass::ErrorClass() = default;

ErrorClass::~ErrorClass() = default;

void ErrorClass::SetProcedureName(std::string_view name)
{
    const std::lock_guard lock(m_mutex);
    const auto thread = std::this_thread::get_id();
    if (!name.empty()) {
        m_procedures[thread].emplace_back(name);
        return;
    }
    const auto found = m_procedures.find(thread);
    if (found == m_procedures.end()) {
        return;
    }
    // Withdrawing a name from an empty stack does nothing, so an extra call is harmless.
    if (!found->second.empty()) {
        found->second.pop_back();
    }
    if (found->second.empty()) {
        // Drops the thread's entry with its last name, so finished threads leave no empty stacks
        // behind.
        m_procedures.erase(found);
    }
}

std::string ErrorClass::GetProcedureName() const
{
    const std::lock_guard lock(m_mutex);
    const auto found = m_procedures.find(std::this_thread::get_id());
    if (found == m_procedures.end() || found->second.empty()) {
        return {};
    }
    return found->second.back();
}

void ErrorClass::ThrowFile(
    int code, std::string_view table, std::string_view operation, std::string_view database_message)
{
    ErrorReport report;
    report.code = code;
    report.table = std::string(table);
    report.operation = std::string(operation);
    report.database_message = std::string(database_message);
    // GetProcedureName takes the mutex itself, so it must not be held here: std::mutex cannot be
    // locked twice by one thread.
    report.procedure = GetProcedureName();
    // Code 40 on an insert gives, for example, "Insert of Orders failed: Creates Duplicate Key
    // (40)".
    report.text = std::string(operation) + " of " + std::string(table) + " failed: " + ErrorCodeText(code) + " ("
        + std::to_string(code) + ")";
    if (!database_message.empty()) {
        report.text += ": " + std::string(database_message);
    }
    if (!report.procedure.empty()) {
        report.text += " [" + report.procedure + "]";
    }
    Deliver(report);
}

void ErrorClass::ThrowMessage(int code, std::string_view text)
{
    ErrorReport report;
    report.code = code;
    report.procedure = GetProcedureName();
    report.text = std::string(text);
    if (!report.procedure.empty()) {
        report.text += " [" + report.procedure + "]";
    }
    Deliver(report);
}

void ErrorClass::SetSink(ErrorSink sink)
{
    const std::lock_guard lock(m_mutex);
    m_sink = std::move(sink);
}

std::optional<ErrorReport> ErrorClass::LastReport() const
{
    const std::lock_guard lock(m_mutex);
    const auto found = m_last.find(std::this_thread::get_id());
    if (found == m_last.end()) {
        return std::nullopt;
    }
    return found->second;
}

void ErrorClass::Deliver(const ErrorReport& report)
{
    ErrorSink sink;
    {
        const std::lock_guard lock(m_mutex);
        m_last[std::this_thread::get_id()] = report;
        // Copied under the lock, so SetSink on another thread cannot replace it during the call.
        sink = m_sink;
    }
    // Called outside the lock: a sink may show a window that reports errors of its own.
    if (sink) {
        sink(report);
    } else {
        std::cerr << report.text << '\n';
    }
}

} // namespace tv
