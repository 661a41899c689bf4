#pragma once

#include "module/receipt/tests/receipt_fixture.h"
#include "platform/runtime/field_types.h"
#include "platform/ui/scripted_display.h"

#include <map>
#include <string>

namespace tv::testing {

// One control of the line form as the operator last saw it.
struct LineControl {
    bool enabled = false;
    bool visible = false;
    bool read_only = false;
    std::string text;
};

// Plays a script and keeps the line form's controls each time it waits for the operator.
class LineFormDisplay final : public Display {
public:
    ScriptedDisplay script;
    std::map<std::string, LineControl> last; // by ?-name, the line form's last wait
    std::string last_title;
    int waits = 0;
    std::string procedure = "fReceiptDtl"; // the line form whose controls are kept
    bool gain_focus = false; // the form regains the focus once, before its next wait

    void WindowOpened(const Window& window) override { script.WindowOpened(window); }

    void WindowClosed(const Window& window) override { script.WindowClosed(window); }

    void ControlChanged(const Window& window, const ControlChange& change) override
    {
        script.ControlChanged(window, change);
    }

    Button Ask(const MessageBox& box) override { return script.Ask(box); }

    std::optional<std::string> AskFileName(const FileDialog& dialog) override { return script.AskFileName(dialog); }

    OperatorAction NextAction(const Window& window) override;

    void ActionRefused(const Window& window, const OperatorAction& action, const std::string& reason) override
    {
        script.ActionRefused(window, action, reason);
    }

    bool Abandoning() const override { return script.Abandoning(); }
};

// The demo database with a stored receipt of the order-per-line type RCVL for supplier S001, header sys
// kHeaderSys, and an extra outstanding order line 3 (10 label rolls at JKT-B01) on PO-2612-001.
class LineFormTest : public ReceiptListTest {
protected:
    static constexpr Long kHeaderSys = 901;

    void SetUp() override;

    // Loads the stored header into the buffer, as the header form leaves it.
    static void LoadHeader(Long sys = kHeaderSys);
    // Loads a stored line into the line buffer, as the header's line list leaves it for change and delete.
    static void LoadLine(Long line, Long sys = kHeaderSys);
    // Runs the line form (fReceiptDtl unless the display names another) through the module's entry with the
    // document type's arguments; answers GLOBALRESPONSE.
    Byte RunLineForm(Byte request, Short use_order = 1, Short order_per_line = 1, Short header_request = 2,
        Short use_price_list = 0, Short price_held = 0);
    static long Count(const std::string& statement, const std::vector<Value>& values = {});
    static void SetConfig(const std::string& key, const std::string& value);

    LineFormDisplay m_form;
};

} // namespace tv::testing
