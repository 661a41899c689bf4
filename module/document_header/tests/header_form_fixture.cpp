/*
 * Gives the header form's tests a scripted operator, a demo session and short calls for the form's
 * list buttons. Whenever an fReceipt or fReceiptReturn window waits, the display runs on_wait,
 * copies the window into a snapshot and only then asks the script for the next action. RunForm
 * reaches the form through the module's entry table, while WithForm builds the manager itself so
 * that a body can call its methods. Both work on the shared INT4 buffer, so LoadHeader has to come
 * first for any request on a stored header.
 */
#include "module/document_header/tests/header_form_fixture.h"

#include "module/document_header/header_form_controls.h"
#include "module/frame/entry_table.h"
#include "module/frame/module_variables.h"
#include "platform/volre/framework/record_binding.h"
#include "platform/volre/globals.h"
#include "platform/volre/records.h"

namespace tv::testing {

const HeaderControl& HeaderSnapshot::At(const std::string& name) const
{
    // Static, so the returned reference outlives the call. An unknown name answers all flags false
    // and empty text: an EXPECT_FALSE on a misspelt name would pass.
    static const HeaderControl missing;
    const auto found = controls.find(name);
    return found == controls.end() ? missing : found->second;
}

OperatorAction HeaderFormDisplay::NextAction(const Window& window)
{
    if (window.ProcedureName() == "fReceipt" || window.ProcedureName() == "fReceiptReturn") {
        // Runs before the window is read, and gets the index its snapshot is about to take: 0 on
        // the first wait.
        if (on_wait) {
            on_wait(snapshots.size());
        }
        HeaderSnapshot snapshot;
        snapshot.title = window.Title();
        for (int control = 1; control <= window.ControlCount(); ++control) {
            snapshot.controls[window.Name(control)] = { window.IsEnabled(control), window.IsVisible(control),
                window.GetProp(control, Prop::ReadOnly).IsTrue(), window.Text(control) };
        }
        // Columns count from 1 and the vectors from 0, so column 4 is found at index 3.
        for (int column = 1; column <= 10; ++column) {
            snapshot.line_widths.push_back(
                static_cast<long>(window.GetProp(document_header::kLineList, Prop::ColumnWidth, column).ToInt()));
            snapshot.line_pictures.push_back(
                window.GetProp(document_header::kLineList, Prop::ColumnPicture, column).ToText());
        }
        snapshots.push_back(std::move(snapshot));
    }
    return script.NextAction(window);
}

void HeaderFormTest::SetUp()
{
    ReceiptListTest::SetUp();
    m_form_display.script.OnFailure([](const std::string& account) { ADD_FAILURE() << account; });
    GLO.InTrType = String<5>("RCV1");
    // The demo's rates are kept against the rupiah.
    GLO.CCY1 = String<3>("IDR");
    GLO.CCY2 = String<3>("IDR");
    // As the receipt list leaves them: every supplier group.
    Glo.FromSuppGroup = Long { 0 };
    Glo.ToSuppGroup = Long { 999999 };
    Grant("fReceipt", kAllAreas);
}

Byte HeaderFormTest::RunForm(Byte request, Short mode)
{
    const DisplayScope scope(m_form_display);
    const TalvorenkishEntry* entry = FindModuleEntry(m_procedure.c_str());
    EXPECT_NE(entry, nullptr);
    if (entry == nullptr) {
        return 0;
    }
    EXPECT_EQ(entry->built, 1);
    GlobalRequest = request;
    using HeaderForm = void (*)(Short);
    // The table keeps the function without its type; the cast must match the entry's real
    // signature.
    reinterpret_cast<HeaderForm>(entry->function)(mode);
    // Steps left unplayed fail the test even when the response is the expected one.
    EXPECT_TRUE(m_form_display.script.Finished()) << m_form_display.script.Account();
    return GlobalResponse;
}

void HeaderFormTest::WithForm(
    Byte request, const std::function<void(DocumentHeaderForm&)>& body, const HeaderFormKind& kind)
{
    const DisplayScope scope(m_form_display);
    Window window = Window::FromResource(kind.resource);
    window.SetProcedureName(std::string(kind.procedure));
    RecordBinding binding;
    binding.AddRecord(INT4);
    window.SetBinding(&binding);
    DocumentHeaderForm form(window, 0, binding, kind);
    GlobalRequest = request;
    // A failed ASSERT leaves only this helper: neither the body nor Kill runs, and the calling
    // test goes on.
    ASSERT_EQ(form.Init(), LevelGoOn);
    body(form);
    form.Kill();
    EXPECT_TRUE(m_form_display.script.Finished()) << m_form_display.script.Account();
}

void HeaderFormTest::LoadHeader(const std::string& site, Long sys)
{
    Relate::INTRANSHDR.Open();
    INT4.SiteID = site;
    INT4.Sys = sys;
    ASSERT_EQ(Access::INTRANSHDR.TryFetch(INT4.KEY1), 0);
    Relate::INTRANSHDR.Close();
}

long HeaderFormTest::Count(const std::string& statement, const std::vector<Value>& values)
{
    return static_cast<long>(Scalar(statement, values).ToInt());
}

std::uint32_t AllBut(int bit)
{
    // With bit 3 the mask loses 1 << 3 = 8 and keeps its other bits.
    return kAllAreas & ~(1U << static_cast<unsigned>(bit));
}

Byte LineInsert(DocumentHeaderForm& form)
{
    return form.Lines().Insert();
}

Byte LineChange(DocumentHeaderForm& form)
{
    return form.Lines().Change();
}

Byte LineDelete(DocumentHeaderForm& form)
{
    return form.Lines().Delete();
}

Byte RemarkInsert(DocumentHeaderForm& form)
{
    return form.Remarks().Insert();
}

Byte RemarkChange(DocumentHeaderForm& form)
{
    return form.Remarks().Change();
}

Byte RemarkDelete(DocumentHeaderForm& form)
{
    return form.Remarks().Delete();
}

} // namespace tv::testing
