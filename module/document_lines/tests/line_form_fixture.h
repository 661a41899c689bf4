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
class LineFormDisplay final : public ScriptPlayingDisplay {
public:
    std::map<std::string, LineControl> last; // by ?-name, the line form's last wait
    std::string last_title;
    int waits = 0;
    std::string procedure = "fReceiptDtl"; // the line form whose controls are kept
    bool gain_focus = false; // the form regains the focus once, before its next wait

    OperatorAction NextAction(const Window& window) override;
};

// An area taken from the clerk, and what it does to a new line's window.
struct AreaCase {
    const char* name;
    int bit;
    const char* control;
    bool hidden; // else disabled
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
    // Opens a new line of the display's line form without the case's area, and checks what became of its
    // control.
    void ExpectAreaTaken(const AreaCase& area);

    LineFormDisplay m_form;
};

} // namespace tv::testing
