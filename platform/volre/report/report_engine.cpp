/*
 * Holds the one engine shared by the whole process behind a mutex; callers get their own shared
 * pointer, so an engine replaced meanwhile lives until they let go.
 */
#include "platform/volre/report/report_engine.h"

#include <mutex>

namespace tv {

namespace {

std::mutex& EngineMutex()
{
    static std::mutex mutex;
    return mutex;
}

std::shared_ptr<ReportEngine>& Engine()
{
    static std::shared_ptr<ReportEngine> engine;
    return engine;
}

} // namespace

void InstallReportEngine(std::shared_ptr<ReportEngine> engine)
{
    const std::lock_guard lock(EngineMutex());
    Engine() = std::move(engine);
}

std::shared_ptr<ReportEngine> InstalledReportEngine()
{
    const std::lock_guard lock(EngineMutex());
    return Engine();
}

} // namespace tv
