/*
 * Runs one host session from parsed options to an exit code. RunHost opens or creates the
 * database, logs the user in, loads the module library, and then opens either the one procedure
 * asked for or the main window. Each step relies on the one before it, and a failure before the
 * module is initialised is reported on the screen and ends the run. The database and login leave
 * their results in shared state such as GLO, which SessionContext reads later, so that text is
 * only meaningful after the login.
 */
#include "host/host_program.h"

#include "host/data_location.h"
#include "host/host_screen.h"
#include "host/main_window.h"
#include "host/module_library.h"
#include "platform/m5torv/demo_rights.h"
#include "platform/server/database_files.h"
#include "platform/volre/error_class.h"
#include "platform/volre/error_codes.h"
#include "platform/volre/framework/ini_class.h"
#include "platform/volre/globals.h"
#include "platform/volre/login.h"
#include "platform/volre/report/report_engine.h"
#include "platform/volre/report/report_rpt.h"

#include <filesystem>
#include <system_error>

namespace tv::host {

namespace {

// An empty error means the database at path is open; path may be filled in even on failure, for
// use in messages.
struct DatabaseChoice {
    std::string path;
    std::string error;
};

// The named file must already be a database of ours; without a name the demo database is opened, and made
// with the demo data the first time.
DatabaseChoice OpenChosenDatabase(const HostOptions& options)
{
    if (!options.database.empty()) {
        std::error_code error;
        // The overload with an error code does not throw, so a path that cannot be examined is
        // refused just like a missing file or a folder.
        if (!std::filesystem::is_regular_file(options.database, error)) {
            return { options.database, "the database " + options.database + " does not exist" };
        }
        if (auto status = server::OpenDatabase(options.database); !status) {
            return { options.database, "cannot open the database " + options.database + ": " + status.Message() };
        }
        return { options.database, {} };
    }
    const auto folder = UserDataDirectory();
    if (!folder) {
        return { {}, "cannot find the user's data directory (neither XDG_DATA_HOME nor HOME is set)" };
    }
    const std::string path = (std::filesystem::path(*folder) / "demo.db").string();
    std::error_code error;
    // An existing file is only opened, never filled again, so the operator's changes to the demo
    // data survive the next start.
    if (std::filesystem::exists(path, error)) {
        if (auto status = server::OpenDatabase(path); !status) {
            return { path, "cannot open the demo database " + path + ": " + status.Message() };
        }
        return { path, {} };
    }
    // This call sets error anew, so whatever the exists check left in it does not count. A folder
    // that is already there is no error.
    std::filesystem::create_directories(*folder, error);
    if (error) {
        return { path, "cannot make the data directory " + *folder + ": " + error.message() };
    }
    if (auto status = CreateDemoDatabase(path, GLO.AppNumQueue.Get()); !status) {
        return { path, "cannot create the demo database " + path + ": " + status.Message() };
    }
    return { path, {} };
}

// Three codes get a text of their own; any other is reported as a database failure with its
// number.
std::string LoginFailure(int code, const std::string& user, const std::string& database)
{
    switch (code) {
    case kErrorNoRecord:
        return "unknown user " + user + " in the database " + database;
    case kErrorLoginBlocked:
        return "the user " + user + " is blocked";
    case kErrorLoginNoEntity:
        return "the entity of the user " + user + " is missing from the database " + database;
    default:
        return "cannot log in " + user + ": the database " + database + " failed (error " + std::to_string(code) + ")";
    }
}

std::string SessionContext()
{
    return "User " + GLO.CurrentLogin.Get().Trimmed() + "   Site " + std::string(GLO.CurrentSiteID.Get()) + "   Entity "
        + std::string(GLO.CurrentEntityID.Get()) + "   Period " + std::to_string(GLO.CurrentPeriod.Get());
}

// The report component for one session: the screen's engine, the report files the build put beside the
// program, and no report left open on the way out.
class ReportSession {
public:
    ReportSession(const HostOptions& options, HostScreen& screen)
    {
        // Staying nullopt tells the engine that no PDF folder was asked for, which an empty path
        // would not say as plainly. The unattended folder is passed along in either case.
        std::optional<std::filesystem::path> pdf_folder;
        if (!options.pdf_folder.empty()) {
            pdf_folder = options.pdf_folder;
        }
        const auto data = UserDataDirectory();
        const std::filesystem::path unattended = data ? std::filesystem::path(*data) / "printouts"
                                                      : std::filesystem::temp_directory_path() / "talvorenkish";
        InstallReportEngine(screen.MakeReportEngine(pdf_folder, unattended));
        if (const auto reports = DefaultReportFolder()) {
            ReportRpt::SetReportFolder(*reports);
        }
    }

    ~ReportSession()
    {
        // The report is closed while the engine is still installed; the engine is taken away only
        // afterwards.
        ReportObject().Close();
        InstallReportEngine(nullptr);
    }

    ReportSession(const ReportSession&) = delete;
    ReportSession& operator=(const ReportSession&) = delete;
};

} // namespace

int RunHost(const HostOptions& options, HostScreen& screen)
{
    const DatabaseChoice database = OpenChosenDatabase(options);
    if (!database.error.empty()) {
        screen.ReportFailure(database.error);
        return kExitFailure;
    }
    // Login is given no database, so it has to come after the open above.
    if (const int code = Login(options.user); code != kErrorNone) {
        screen.ReportFailure(LoginFailure(code, options.user, database.path));
        return kExitFailure;
    }
    std::string module_path = options.module;
    if (module_path.empty()) {
        const auto found = DefaultModulePath();
        if (!found) {
            screen.ReportFailure("cannot tell where the program lies, so the module library cannot be found; "
                                 "name it with --module");
            return kExitFailure;
        }
        module_path = *found;
    }
    ModuleLibrary module;
    if (auto refused = module.Load(module_path); !refused.empty()) {
        screen.ReportFailure(refused);
        return kExitFailure;
    }

    // The host's own managers: errors shown to the operator, settings beside the demo database.
    ErrorClass errors;
    // The sink holds a reference to screen, so it is cleared again before the function returns.
    errors.SetSink([&screen](const ErrorReport& report) {
        screen.GetDisplay().Ask(MessageBox::Notice(report.text, "Error", Icon::Stop));
    });
    IniClass ini;
    const auto folder = UserDataDirectory();
    // The settings path does not depend on --db: a run on a named database uses the same file as
    // one on the demo database. Without a data directory it is a bare file name.
    ini.Init(folder ? (std::filesystem::path(*folder) / "talvorenkish.INI").string() : std::string("talvorenkish.INI"));

    const DisplayScope scope(screen.GetDisplay());
    // Declared after the display scope and therefore destroyed before it, so closing a report
    // still happens with the display in place.
    const ReportSession reports(options, screen);
    // The module receives pointers to these two locals, so they have to live until Kill has run.
    module.Init(&errors, &ini);
    if (options.language == "id") {
        module.Translate();
    }
    // Must be requested before the branches below, because that is where the windows open.
    if (!options.screenshot.empty()) {
        screen.SnapshotFirstWaitingWindow(options.screenshot);
    }

    int result = kExitOk;
    if (!options.open.empty()) {
        if (auto refused = module.Open(options.open); !refused.empty()) {
            screen.ReportFailure(refused);
            result = kExitFailure;
        }
    } else {
        MainWindow main(module, SessionContext(), options.language);
        main.Run(screen.GetDisplay());
    }
    // A refused procedure keeps its own exit code and message. Otherwise a missing picture is a
    // failure of its own, explained by the screen's error if it has one, or else by the fact that
    // no window opened.
    if (result == kExitOk && !options.screenshot.empty() && !screen.SnapshotTaken()) {
        const std::string why = screen.SnapshotError();
        screen.ReportFailure(why.empty() ? (options.open.empty() ? std::string("talvorenkish") : options.open)
                    + " opened no window to draw into " + options.screenshot
                                         : why);
        result = kExitNoPicture;
    }
    // Both ways of opening windows end here, so Kill runs after a refused procedure too, and
    // always before the library is unloaded.
    module.Kill();
    module.Unload();
    errors.SetSink(nullptr);
    return result;
}

} // namespace tv::host
