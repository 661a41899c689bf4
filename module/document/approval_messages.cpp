/*
 * Holds the texts and icons of the refusals and the failure variants of the statements, and
 * applies them for the other approval code. Two constant tables are searched by enumerator, and
 * the path then picks one of three columns. Refuse shows the matching box, or reports its text to
 * the error class when there is no display. ReadNumber and ReadText send a statement through the
 * pass-through layer with the variant found for it.
 */
#include "module/document/approval_messages.h"

#include "platform/ui/display.h"
#include "platform/ui/ui_error.h"
#include "platform/volre/current.h"
#include "platform/volre/error_class.h"
#include "platform/volre/error_codes.h"

#include <array>

namespace tv::approval {

namespace {

// The message is text, detail and text_after joined without separators, so the spaces around a
// detail belong to the texts. Entity E1 gives "Fixed Asset Type for Entity E1 is not valid."
struct RefusalText {
    Refusal refusal;
    std::string_view text; // the detail, when there is one, follows it
    std::string_view text_after; // after the detail
    std::string_view title;
    std::array<Icon, 3> icons; // list, form, immediate
};

// One-letter names keep the icon columns of the table below narrow enough to compare by eye.
constexpr Icon S = Icon::Stop;
constexpr Icon E = Icon::Exclamation;
constexpr Icon I = Icon::Information;

// Each Refusal needs an entry here: for one without an entry Refuse shows nothing, while the check
// still stops the approval. An entry such as { S, E, E } stops on the list and only warns on the
// form and immediate paths.
constexpr std::array kRefusals {
    RefusalText { Refusal::MalformedNumber, "Cannot approve document with malformed transaction number (:nnn...).", "",
        kWarning, { S, E, S } },
    RefusalText { Refusal::ExtraFieldsMissing, "Access denied !|One or more extra fields has not been set.", "",
        kWarning, { S, S, S } },
    RefusalText { Refusal::CostCentre, "Extra Field : ", " must be in Cost Center Details", kWarning, { S, E, E } },
    RefusalText { Refusal::DetailEmpty, "Access denied !|Transaction detail is empty.", "", kWarning, { S, E, E } },
    RefusalText {
        Refusal::NoQuantity, "Access denied !|One or more item(s) has no quantity.", "", kWarning, { S, E, E } },
    RefusalText { Refusal::FixedAssetType, "Access denied !|Fixed Asset Type for Entity ", " is not valid.", kWarning,
        { E, E, E } },
    RefusalText { Refusal::InvoiceType, "Access denied !|Invoice Type is not valid.", "", kWarning, { S, E, E } },
    RefusalText { Refusal::QaInspection, "Access denied !|Any details in QA location have no Inspection Sheet.", "",
        kWarning, { E, E, E } },
    RefusalText {
        Refusal::ListChanged, "Approval list changed, Please approve again!", "", "Information", { I, I, I } },
    RefusalText { Refusal::UserFirst, "Access denied !|Another user must approve first.", "", kWarning, { S, E, E } },
    RefusalText { Refusal::GroupFirst, "Access denied !|Another group must approve first.", "", kWarning, { S, E, E } },
    RefusalText { Refusal::TrailerItems, "Cannot approve! Trailer items allocated to non-existent normal items.", "",
        kWarning, { S, S, S } },
    RefusalText { Refusal::FixedAssetApproved, "Cannot unapprove! Fixed Asset transaction has been approved.", "",
        kWarning, { S, S, S } },
    RefusalText { Refusal::Allocated, "Cannot unapprove allocated transaction! |See AP Purchase Invoice no. ", "",
        kWarning, { S, S, S } },
    RefusalText {
        Refusal::UserUnapproveFirst, "Access denied !|Another user must unapprove first.", "", kWarning, { E, E, E } },
    RefusalText { Refusal::GroupUnapproveFirst, "Access denied !|Another group must unapprove first.", "", kWarning,
        { E, E, E } },
    RefusalText { Refusal::InspectionSheet, "Cannot approve! This Receiving has used in Inspection Sheet.", "",
        kWarning, { S, S, S } },
};

// Ties the tables to the enum: Path must number list, form and immediate as 0, 1 and 2. Reordering
// it would silently swap icons and variants, and a fourth value would index past the arrays.
std::size_t PathIndex(Path path)
{
    return static_cast<std::size_t>(path);
}

using V = FailureVariant;

// One statement name can cover several SQL texts, which then share the same reaction to a failure.
struct StatementVariants {
    Statement statement;
    std::array<FailureVariant, 3> variants; // list, form, immediate
};

// Where the columns differ, it is the list that stands apart. A failing ExtraFields query, for
// example, uses StopAfterReading on the list and BoxAfterReading on the form and immediate paths.
constexpr std::array kVariants {
    StatementVariants { Statement::GetPkApproval, { V::BoxAfterReading, V::BoxAfterReading, V::BoxAfterReading } },
    StatementVariants { Statement::ExtraFields, { V::StopAfterReading, V::BoxAfterReading, V::BoxAfterReading } },
    StatementVariants { Statement::Quantities, { V::StopAfterReading, V::BoxAfterReading, V::BoxAfterReading } },
    StatementVariants { Statement::FixedAssetValidity, { V::BoxAfterReading, V::BoxAfterReading, V::BoxAfterReading } },
    StatementVariants { Statement::InvoiceValidity, { V::StopAfterReading, V::BoxAfterReading, V::BoxAfterReading } },
    StatementVariants {
        Statement::AllowedToApprove, { V::PlainBoxAfterReading, V::BoxAfterReading, V::BoxAfterReading } },
    StatementVariants {
        Statement::Trailers, { V::PlainBoxAfterReading, V::PlainBoxAfterReading, V::PlainBoxAfterReading } },
    StatementVariants { Statement::Unapproval, { V::BoxAfterReading, V::BoxAfterReading, V::BoxAfterReading } },
    StatementVariants {
        Statement::Inspection, { V::PlainBoxAfterReading, V::PlainBoxAfterReading, V::PlainBoxAfterReading } },
    StatementVariants { Statement::ExceptionLog, { V::BoxAfterSetting, V::BoxAfterSetting, V::BoxAfterSetting } },
    StatementVariants { Statement::Rebuild, { V::BoxAfterSetting, V::BoxAfterSetting, V::BoxAfterSetting } },
};

// Keeps a missing display from throwing through the checks, so the caller still gets to return its
// verdict.
void Show(const MessageBox& box)
{
    try {
        ShowMessage(box);
    } catch (const UiError&) {
        // A thread without a display still has the refusal reported.
        if (ErrorClass* errors = CurrentErrors.load()) {
            errors->ThrowMessage(kErrorFileSystem, box.text);
        }
    }
}

} // namespace

// Only informs the user; stopping the approval is up to the caller, which returns its verdict
// after this call. For CostCentre and the detail "Project" the box reads "Extra Field : Project
// must be in Cost Center Details".
void Refuse(Refusal refusal, Path path, const std::string& detail)
{
    for (const RefusalText& entry : kRefusals) {
        if (entry.refusal == refusal) {
            std::string text = std::string(entry.text) + detail + std::string(entry.text_after);
            Show(MessageBox::Notice(std::move(text), std::string(entry.title), entry.icons[PathIndex(path)]));
            return;
        }
    }
}

FailureVariant VariantOf(Statement statement, Path path)
{
    for (const StatementVariants& entry : kVariants) {
        if (entry.statement == statement) {
            return entry.variants[PathIndex(path)];
        }
    }
    // A statement without a table entry gets a box after reading, on whichever path it runs.
    return FailureVariant::BoxAfterReading;
}

// The parameters fill the question marks of the text from left to right, so their order must match
// the statement.
Long ReadNumber(Statement statement, Path path, std::string_view text, std::vector<Value> parameters)
{
    return PassThroughLong({ text, std::move(parameters), ResultField::AsLong, VariantOf(statement, path) });
}

std::string ReadText(Statement statement, Path path, std::string_view text, std::vector<Value> parameters)
{
    return PassThroughText({ text, std::move(parameters), ResultField::AsText, VariantOf(statement, path) });
}

} // namespace tv::approval
