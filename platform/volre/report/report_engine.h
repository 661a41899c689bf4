#pragma once

#include "platform/runtime/field_types.h"
#include "platform/volre/report/report_parameters.h"
#include "platform/volre/report/report_render.h"

#include <memory>
#include <string>

namespace tv {

enum class ReportMode { Preview, Print };

enum class ReportOutcome {
    Previewed, // shown, not printed
    Printed, // printed, from the print itself or from a preview that allowed it
    Cancelled, // the operator left the print dialog or the preview without printing
    Failed, // the engine could not show or print it; LastError says why
};

// One report to show or print, as the report object hands it to the engine.
struct ReportJob {
    std::string report_file;
    std::string report_key;
    std::string module;
    std::string site;
    Long sys = 0;
    Long permission = 0;
    ReportMode mode = ReportMode::Preview;
    // A preview may offer printing.
    bool may_print = false;
    std::string data_source;
    std::string user;
    ReportParameters parameters;
    RenderedReport rendered;
};

// Shows or prints a rendered report: a recording engine in tests, a Qt engine in the host. Engines are
// called from whichever thread prints, so they must be safe to call from several.
class ReportEngine {
public:
    virtual ~ReportEngine() = default;
    virtual ReportOutcome Show(const ReportJob& job) = 0;

    virtual std::string LastError() const { return {}; }
};

// The process's engine; none until the host or a test installs one.
void InstallReportEngine(std::shared_ptr<ReportEngine> engine);
std::shared_ptr<ReportEngine> InstalledReportEngine();

} // namespace tv
