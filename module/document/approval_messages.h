#pragma once

#include "module/document/approval.h"
#include "module/frame/pass_through_sql.h"
#include "platform/ui/message_box.h"

#include <string>

// The refusals of the approval rules, each with its icon on the list, the form and the immediate path.
namespace tv::approval {

enum class Refusal {
    MalformedNumber,
    ExtraFieldsMissing,
    CostCentre,
    DetailEmpty,
    NoQuantity,
    FixedAssetType,
    InvoiceType,
    QaInspection,
    ListChanged,
    UserFirst,
    GroupFirst,
    TrailerItems,
    FixedAssetApproved,
    Allocated,
    UserUnapproveFirst,
    GroupUnapproveFirst,
    InspectionSheet,
};

inline constexpr std::string_view kWarning = "Warning";

// Shows the refusal on the thread's display; `detail` completes the texts that carry a value.
void Refuse(Refusal refusal, Path path, const std::string& detail = {});

// The statements of the rules, by path: the failure variant each one has there.
enum class Statement {
    GetPkApproval,
    ExtraFields, // Q1
    Quantities, // Q2
    FixedAssetValidity, // FA_ValidityTRType and AP_MFRcpToInv
    InvoiceValidity, // RP_ValidityTRType
    AllowedToApprove,
    Trailers, // Q3
    Unapproval, // Q4, Q5, ZV_AllowedToUnapprove
    Inspection, // IN_UnapproveImpactHdr, Q6
    ExceptionLog,
    Rebuild,
};

FailureVariant VariantOf(Statement statement, Path path);

// One number read through the carrier; a failure reads as 0.
Long ReadNumber(Statement statement, Path path, std::string_view text, std::vector<Value> parameters);
std::string ReadText(Statement statement, Path path, std::string_view text, std::vector<Value> parameters);

} // namespace tv::approval
