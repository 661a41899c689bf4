#pragma once

#include "platform/runtime/field_types.h"
#include "platform/ui/window.h"

#include <array>
#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace tv {

// Whose documents a list prints; receipts and purchase returns differ only in their report identifiers,
// form kinds, report keys and which buttons refresh the row.
enum class PrintedDocument { Receipt, PurchaseReturn };

// One of the six print buttons of a document list.
struct PrintButton {
    std::string_view control; // "?PREVIEW", "?PRINT", "?PRINT3" to "?PRINT6"
    std::string_view report_id;
    Short form_kind = 0;
    std::string_view report_key;
    // Preview and Print name their document to the report component; the further prints name none.
    bool names_document = false;
    // 0: the report is only previewed and no permission is asked; else the level asked of the server.
    Long permission_level = 0;
    // The further prints look up the supplier's form set whether or not the user works with form sets.
    bool form_set_always = false;
    // Only Preview tells the operator that the form set has no form of its kind.
    bool tells_missing_form = false;
    // The row is read again afterwards, so that a receipt now printed shows the reprint caption.
    bool refreshes_row = false;
};

inline constexpr std::size_t kPrintButtonCount = 6;

const std::array<PrintButton, kPrintButtonCount>& PrintButtonsOf(PrintedDocument document);

// The captions the list keeps for its Print button: before and after the document is printed.
struct PrintCaptions {
    std::string print;
    std::string reprint;
};

// The print buttons of one list window: their captions, read when the list opens, and the routine that
// previews or prints the document in the header buffer (INT4) when one of them is pressed.
class DocumentPrintButtons {
public:
    explicit DocumentPrintButtons(PrintedDocument document)
        : m_document(document)
    {
    }

    // At opening: the captions of the Print button and the texts of the further print buttons.
    void ReadCaptions(Window& window);

    // For the highlighted row: the Print button's caption, and whether the operator may see it, by the
    // document's printed mark (Print before it is printed, Reprint after). `print_group` is the control
    // whose visibility says that either right is there; 0 when the window has no such group.
    void ShowPrintButton(Window& window, Byte printed, bool print_allowed, bool reprint_allowed, int print_group) const;

    // The accepted event of `control`: false when it is none of the print buttons. `refresh_row` reads the
    // list's row again and has its button states set again.
    bool Pressed(Window& window, int control, const std::function<void()>& refresh_row) const;

    // Previews or prints the document in the header buffer with `button`.
    void PrintReportButton(const PrintButton& button, const std::function<void()>& refresh_row) const;

    const PrintCaptions& Captions() const { return m_captions; }

    std::span<const PrintButton> Buttons() const { return PrintButtonsOf(m_document); }

private:
    PrintedDocument m_document;
    PrintCaptions m_captions;
};

} // namespace tv
