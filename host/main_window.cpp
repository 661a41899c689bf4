#include "host/main_window.h"

#include "host/module_library.h"
#include "platform/ui/display.h"
#include "platform/ui/layout.h"

#include <array>
#include <string_view>
#include <utility>

namespace tv::host {

namespace {

constexpr const char* kMainLayout
    = R"(window HOSTMAIN "TALVORENKISH" size 200,62 font "MS Sans Serif" 8 icon "urv-gear.ico" centred
string ?CONTEXT use HOST:Context at 6,6 size 188,10
button ?RECEIVING "Receiving" at 6,22 size 90,16 default
button ?PURCHASERETURN "Purchase Return" at 104,22 size 90,16
button ?EXIT "E&xit" at 144,44 size 50,12
)";

// The program's own captions in Indonesian: the module's windows take theirs from the module's table, which the
// program cannot reach.
constexpr std::array<std::pair<std::string_view, std::string_view>, 3> kIndonesianCaptions { {
    { "Receiving", "Penerimaan" },
    { "Purchase Return", "Retur Pembelian" },
    { "E&xit", "&Keluar" },
} };

} // namespace

MainWindow::MainWindow(const ModuleLibrary& module, const std::string& context, std::string_view language)
    : m_module(module)
    , m_window(ParseLayout(kMainLayout, "host main window"))
{
    m_values.Define("HOST:Context", Value(context));
    m_window.SetProcedureName("talvorenkish");
    m_window.SetBinding(&m_values);
    if (language == "id") {
        for (int control = 1; control <= m_window.ControlCount(); ++control) {
            for (const auto& [english, indonesian] : kIndonesianCaptions) {
                if (m_window.Text(control) == english) {
                    m_window.SetText(control, std::string(indonesian));
                }
            }
        }
    }
}

void MainWindow::Run(Display& display)
{
    m_window.Open(display);
    RunWindow(m_window, *this);
}

void MainWindow::OpenList(const char* procedure)
{
    if (auto refused = m_module.Open(procedure); !refused.empty()) {
        if (auto* display = m_window.GetDisplay()) {
            display->Ask(MessageBox::Notice(refused, "Error", Icon::Stop));
        }
    }
}

int MainWindow::TakeEvent(Window& window, Event event, int control)
{
    if (event == Event::CloseWindow) {
        window.Close();
        return 0;
    }
    if (event != Event::Accepted || control == 0) {
        return 0;
    }
    const std::string& name = window.Name(control);
    if (EqualNames(name, "?RECEIVING")) {
        OpenList("TReceipt");
    } else if (EqualNames(name, "?PURCHASERETURN")) {
        OpenList("TReceiptReturn");
    } else if (EqualNames(name, "?EXIT")) {
        window.Close();
    }
    return 0;
}

} // namespace tv::host
