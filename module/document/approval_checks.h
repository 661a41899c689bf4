#pragma once

#include "module/document/approval.h"

// One run of an approval path's checks over the header in the INT4 buffer.
namespace tv::approval {

enum class Verdict { Pass, Refused, Ended };

struct CheckRun {
    const DocumentKind& kind;
    Path path;
    Approver approver;
    Rule rule; // the flags the checks use; ReadRule replaces them
    const InvoiceFacts& facts;
    const FormHooks* hooks = nullptr;
    // The immediate path keeps the form's sequential flag when no rule row is found.
    bool keep_sequential_without_rule = false;
};

Verdict RunStep(Step step, CheckRun& run);
Verdict RunSteps(std::span<const Step> steps, CheckRun& run);

// The login, upper-cased, as every comparison with an approver takes it.
std::string LoginUpper();
std::string Login();

} // namespace tv::approval
