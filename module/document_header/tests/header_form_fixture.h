#pragma once

#include "module/document_header/header_form.h"
#include "module/receipt/tests/receipt_fixture.h"
#include "platform/ui/scripted_display.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace tv::testing {

// One control of the header form as the operator saw it.
struct HeaderControl {
    bool enabled = false;
    bool visible = false;
    bool read_only = false;
    std::string text;
};

// The header form each time it waited for the operator.
struct HeaderSnapshot {
    std::string title;
    std::map<std::string, HeaderControl> controls; // by ?-name in capitals
    std::vector<long> line_widths; // columns 1 to 10 of the line list
    std::vector<std::string> line_pictures;

    const HeaderControl& At(const std::string& name) const;
};

// Plays a script and keeps a snapshot of a header form (either kind's) whenever it waits for the operator.
class HeaderFormDisplay final : public ScriptPlayingDisplay {
public:
    std::vector<HeaderSnapshot> snapshots;
    // Run each time a header form waits, before its snapshot: what changes behind the operator's back.
    std::function<void(std::size_t wait)> on_wait;

    OperatorAction NextAction(const Window& window) override;
};

// The demo database and clerk of the receipt list's tests, with the header form under a display of its own.
class HeaderFormTest : public ReceiptListTest {
protected:
    void SetUp() override;

    // Runs the form (m_procedure, fReceipt unless a test says otherwise) as its list does, with `request` in
    // GLOBALREQUEST; answers GLOBALRESPONSE.
    Byte RunForm(Byte request, Short mode = 0);
    // Puts the stored header into the shared buffer, as the list leaves it for change, delete and view.
    static void LoadHeader(const std::string& site, Long sys);
    // The kind's form manager run by hand over its open window, for what the operator cannot reach directly:
    // opened with `request` over the header in the buffer, `body` run, closed again.
    void WithForm(Byte request, const std::function<void(DocumentHeaderForm&)>& body,
        const HeaderFormKind& kind = ReceiptHeaderKind());
    static long Count(const std::string& statement, const std::vector<Value>& values = {});

    HeaderFormDisplay m_form_display;
    std::string m_procedure = "fReceipt";
};

// Every access area but `bit`.
std::uint32_t AllBut(int bit);

// The actions of the form's line and remarks lists, as its buttons call them.
Byte LineInsert(DocumentHeaderForm& form);
Byte LineChange(DocumentHeaderForm& form);
Byte LineDelete(DocumentHeaderForm& form);
Byte RemarkInsert(DocumentHeaderForm& form);
Byte RemarkChange(DocumentHeaderForm& form);
Byte RemarkDelete(DocumentHeaderForm& form);

} // namespace tv::testing
