/*
 * Labels, shows and runs the print buttons of the receipt and the return. Two tables describe the
 * buttons, and DocumentPrintButtons walks the one for its document. ReadCaptions asks the server
 * for the captions and must run before ShowPrintButton, which switches between the two it stored.
 * Pressed finds the button behind a control, and PrintReportButton takes it through file choice,
 * log-on, parameters, permission and printing. The document's values come from the INT4 buffer, so
 * that buffer must hold the highlighted row.
 */
#include "module/document/print_buttons.h"

#include "module/document/print_button_parameters.h"
#include "module/frame/pass_through_sql.h"
#include "platform/runtime/text.h"
#include "platform/ui/display.h"
#include "platform/ui/ui_error.h"
#include "platform/volre/current.h"
#include "platform/volre/error_class.h"
#include "platform/volre/error_codes.h"
#include "platform/volre/globals.h"
#include "platform/volre/records.h"
#include "platform/volre/report/report_rpt.h"

namespace tv {

namespace {

constexpr std::string_view kLabelCall = "select DBA.ZV_LabelReportID(?)";
constexpr std::string_view kReportFileCall = "select DBA.ZV_CallReportID(?)";
constexpr std::string_view kPermissionCall = "select DBA.ZV_PermissionReportID(?, ?, ?, ?)";
constexpr std::string_view kMissingForm = "Specified Printout Form not found, using default form";
constexpr std::string_view kModule = "IN";

// The report ids reach the server as the 32-character variable holds them.
constexpr std::size_t kReportIdWidth = 32;
constexpr std::size_t kCaptionWidth = 12;
constexpr std::size_t kTextWidth = 254;

// The order counts: ReadCaptions and ShowPrintButton take index 1 as Print, and ReadCaptions gives
// server captions to index 2 onwards.
constexpr std::array<PrintButton, kPrintButtonCount> kReceiptButtons { {
    { "?PREVIEW", "3000001", 11, "IN Receiving", true, 0, false, true, true },
    { "?PRINT", "3000001", 11, "IN Receiving", true, 2, false, false, true },
    { "?PRINT3", "3000002", 12, "IN Receiving 2", false, 3, true, false, false },
    { "?PRINT4", "3000003", 13, "IN Receiving 3", false, 3, true, false, false },
    { "?PRINT5", "3000004", 14, "IN Receiving 4", false, 3, true, false, false },
    { "?PRINT6", "3000005", 15, "IN Receiving 5", false, 3, true, false, false },
} };

// A return's list refreshes its row after Print only, and tells of a missing form on Print too.
constexpr std::array<PrintButton, kPrintButtonCount> kReturnButtons { {
    { "?PREVIEW", "3000006", 16, "Purchase Return", true, 0, false, true, false },
    { "?PRINT", "3000006", 16, "Purchase Return", true, 2, false, true, true },
    { "?PRINT3", "3000007", 17, "IN Purchase Return 2", false, 3, true, false, false },
    { "?PRINT4", "3000008", 18, "IN Purchase Return3", false, 3, true, false, false },
    { "?PRINT5", "3000009", 19, "IN Purchase Return 4", false, 3, true, false, false },
    { "?PRINT6", "3000010", 20, "IN Purchase Return 5", false, 3, true, false, false },
} };

// "3000001" has 7 characters and gains 25 blanks; an id longer than 32 is cut.
std::string Padded(std::string_view report_id)
{
    std::string padded(report_id.substr(0, kReportIdWidth));
    padded.resize(kReportIdWidth, ' ');
    return padded;
}

std::string Cut(std::string text, std::size_t width)
{
    if (text.size() > width) {
        text.resize(width);
    }
    return text;
}

std::string AskServer(std::string_view statement, std::string_view report_id)
{
    return PassThroughText(
        { statement, { Value(Padded(report_id)) }, ResultField::AsText, FailureVariant::BoxAfterSetting });
}

void Tell(const MessageBox& box)
{
    try {
        ShowMessage(box);
    } catch (const UiError&) {
        // No display on this thread: the operator cannot be told, the error manager still is.
        if (ErrorClass* errors = CurrentErrors.load()) {
            errors->ThrowMessage(kErrorNone, box.text);
        }
    }
}

// The supplier's form of the button's kind for the document's entity and type, or empty.
std::string FormSetReportFile(const PrintButton& button)
{
    // Stays empty when the supplier cannot be read; the form is then looked up under an empty form
    // set, not given up.
    std::string form_set;
    if (Access::APSUPPLIER.Open() == kErrorNone) {
        APS4.SuppID = INT4.SuppID.Trimmed();
        if (Access::APSUPPLIER.TryFetch(APS4.KEY1) == kErrorNone) {
            form_set = APS4.FormSetID.Trimmed();
        }
        Access::APSUPPLIER.Close();
    }
    std::string report_file;
    if (Access::ZVFORM.Open() == kErrorNone) {
        ZVF2.FormSetID = form_set;
        ZVF2.EntityID = INT4.EntityID.Trimmed();
        ZVF2.TrType = INT4.TrType.Trimmed();
        ZVF2.FormKind = button.form_kind;
        if (Access::ZVFORM.TryFetch(ZVF2.KEY1) == kErrorNone) {
            report_file = ZVF2.ReportFile.Trimmed();
        }
        Access::ZVFORM.Close();
    }
    return report_file;
}

std::string ChooseReportFile(const PrintButton& button, const std::string& default_file)
{
    // A button with form_set_always looks for a form even when UseFormSet is not 1; the others
    // then take the default file at once.
    if (!button.form_set_always && GLO.UseFormSet.Get() != 1) {
        return default_file;
    }
    std::string form_file = FormSetReportFile(button);
    if (!form_file.empty()) {
        return form_file;
    }
    if (button.tells_missing_form) {
        Tell(MessageBox::Notice(std::string(kMissingForm), "Information", Icon::Information));
    }
    return default_file;
}

Long PermissionFor(const PrintButton& button)
{
    // Level 0 puts no question to the server and gives 0.
    if (button.permission_level == 0) {
        return 0;
    }
    return PassThroughLong({ kPermissionCall,
        { Value(Padded(button.report_id)), Value(INT4.TrNo.Trimmed()), Value(std::string(kModule)),
            Value(button.permission_level) },
        ResultField::AsLong, FailureVariant::BoxAfterSetting });
}

} // namespace

const std::array<PrintButton, kPrintButtonCount>& PrintButtonsOf(PrintedDocument document)
{
    // Both tables live as long as the program, so callers may keep the reference.
    return document == PrintedDocument::Receipt ? kReceiptButtons : kReturnButtons;
}

void DocumentPrintButtons::ReadCaptions(Window& window)
{
    const auto& buttons = PrintButtonsOf(m_document);
    const std::string_view print_id = buttons[1].report_id;
    m_captions.print = Cut(AskServer(kLabelCall, print_id), kCaptionWidth);
    // The caption after a first print has its own id, the Print id with an R added: "3000001R".
    m_captions.reprint = Cut(AskServer(kLabelCall, std::string(print_id) + "R"), kCaptionWidth);
    if (const int print = window.Find(buttons[1].control); print != 0) {
        window.SetText(print, m_captions.print);
    }
    for (std::size_t at = 2; at < buttons.size(); ++at) {
        // The return keeps its further captions as short as its Print caption.
        const std::size_t width = m_document == PrintedDocument::PurchaseReturn ? kCaptionWidth : kTextWidth;
        // Asked for even when the window lacks the control; only the setting is skipped.
        std::string text = Cut(AskServer(kLabelCall, buttons[at].report_id), width);
        if (const int control = window.Find(buttons[at].control); control != 0) {
            window.SetText(control, std::move(text));
        }
    }
}

void DocumentPrintButtons::ShowPrintButton(
    Window& window, Byte printed, bool print_allowed, bool reprint_allowed, int print_group) const
{
    const int print = window.Find(PrintButtonsOf(m_document)[1].control);
    if (print == 0) {
        return;
    }
    const bool reprint = printed == 1;
    // A hidden group leaves Print's own visibility alone, and only the caption below changes.
    // Otherwise a printed value of 1 without the reprint right hides Print even when print_allowed
    // is true.
    if (print_group == 0 || window.IsVisible(print_group)) {
        if (reprint ? reprint_allowed : print_allowed) {
            window.Unhide(print);
        } else {
            window.Hide(print);
        }
    }
    window.SetText(print, reprint ? m_captions.reprint : m_captions.print);
}

bool DocumentPrintButtons::Pressed(Window& window, int control, const std::function<void()>& refresh_row) const
{
    for (const PrintButton& button : PrintButtonsOf(m_document)) {
        // Find gives 0 for a control the window lacks, so control must not be 0 or it would match
        // such a button.
        if (window.Find(button.control) == control) {
            PrintReportButton(button, refresh_row);
            // True means the control was a print button, not that anything was printed.
            return true;
        }
    }
    return false;
}

void DocumentPrintButtons::PrintReportButton(const PrintButton& button, const std::function<void()>& refresh_row) const
{
    const std::string default_file = Cut(AskServer(kReportFileCall, button.report_id), kTextWidth);
    ReportRpt& report = ReportObject();
    // Closes whatever report the object may still hold before another is opened; the returns below
    // close it again.
    report.Close();
    // Open gives 0 on failure; nothing is printed and the row is not refreshed.
    if (report.Open(ChooseReportFile(button, default_file)) == 0) {
        report.Close();
        return;
    }
    report.LogOn(GLO.DSN.Get().str(), "", GLO.UID.Get().str(), GLO.PWD.Get().str(), 0, 0, 1, 0);
    // A parameter that cannot be worked out stops the print before the permission is asked for.
    if (const std::string failed = SetReportParameters(report, button.report_id); !failed.empty()) {
        Tell(MessageBox::Notice(failed, "Report", Icon::Exclamation));
        report.Close();
        return;
    }
    const Long permission = PermissionFor(button);
    // A button that does not name the document passes "None", "0" and 0 in place of the module,
    // site and Sys.
    if (button.names_document) {
        report.ZV_CRPreviewPrint(0, button.report_key, kModule, INT4.SiteID.Trimmed(), INT4.Sys, permission);
    } else {
        report.ZV_CRPreviewPrint(0, button.report_key, "None", "0", 0, permission);
    }
    // Comes after the print call so that the row is refreshed once printing has had its effect; an
    // empty refresh_row is skipped, as calling it would throw.
    if (button.refreshes_row && refresh_row) {
        refresh_row();
    }
    report.Close();
}

} // namespace tv
