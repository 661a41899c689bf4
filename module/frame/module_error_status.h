#pragma once

#include "platform/volre/error_class.h"

#include <cstddef>
#include <optional>
#include <thread>

namespace tv {

// The error state of one thread: what the module's error manager reported on it. Made on the thread's first
// use and gone when the thread ends.
class ModuleErrorStatusClass {
public:
    ModuleErrorStatusClass();
    ~ModuleErrorStatusClass();
    ModuleErrorStatusClass(const ModuleErrorStatusClass&) = delete;
    ModuleErrorStatusClass& operator=(const ModuleErrorStatusClass&) = delete;

    std::thread::id Thread() const { return m_thread; }

    // Keeps the report and shows it: in a box on the thread's display, else on stderr.
    void Take(const ErrorReport& report);

    const std::optional<ErrorReport>& LastReport() const { return m_last; }

    std::size_t ReportCount() const { return m_reports; }

private:
    std::thread::id m_thread;
    std::optional<ErrorReport> m_last;
    std::size_t m_reports = 0;
};

// The calling thread's status, made on first use.
ModuleErrorStatusClass& ModuleErrorStatus();

// How many threads hold a status at this moment.
std::size_t LiveModuleErrorStatusCount();

} // namespace tv
