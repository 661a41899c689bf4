/*
 * Keeps an error status for each thread and counts the living ones. The count is shared by all
 * threads and therefore atomic.
 */
#include "module/frame/module_error_status.h"

#include "platform/runtime/per_thread.h"
#include "platform/ui/display.h"
#include "platform/ui/ui_error.h"

#include <atomic>
#include <iostream>

namespace tv {

namespace {

std::atomic<std::size_t> g_live_statuses { 0 };

PerThread<ModuleErrorStatusClass>& Statuses()
{
    // Made on the first call, so it is ready even when another file's static initialisation asks
    // for it.
    static PerThread<ModuleErrorStatusClass> statuses;
    return statuses;
}

} // namespace

ModuleErrorStatusClass::ModuleErrorStatusClass()
    : m_thread(std::this_thread::get_id())
{
    ++g_live_statuses;
}

ModuleErrorStatusClass::~ModuleErrorStatusClass()
{
    --g_live_statuses;
}

void ModuleErrorStatusClass::Take(const ErrorReport& report)
{
    // Kept and counted before anything is shown, so a box that fails loses no report.
    m_last = report;
    ++m_reports;
    if (Display* display = CurrentDisplay()) {
        try {
            display->Ask(MessageBox::Notice(report.text, "Error", Icon::Stop));
            // Leaves here once the box was shown; otherwise the text goes to stderr below.
            return;
        } catch (const std::exception& error) {
            std::cerr << "The error could not be shown: " << error.what() << '\n';
        }
    }
    std::cerr << report.text << '\n';
}

ModuleErrorStatusClass& ModuleErrorStatus()
{
    return Statuses().Get();
}

std::size_t LiveModuleErrorStatusCount()
{
    return g_live_statuses.load();
}

} // namespace tv
