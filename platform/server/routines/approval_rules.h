#pragma once

#include "platform/runtime/value.h"
#include "platform/sql/error.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// What the approval routines share: which rule of its type's approval set governs a document, and whether
// the approvals its rows carry make it approved.
namespace tv::server::approval {

// The rule row of ZVApprovalSetDtl that governs a document.
struct Rule {
    std::int64_t pk = 0; // 0: the type has no rule for the amount
    bool sequential = false;
    bool partial = false;
    std::int64_t minimal = 0;
    bool by_group = false;
};

// The rule of the type's approval set whose amount band holds `amount_units` (1/10000ths).
sql::Result<Rule> RuleForType(std::string_view trtype, std::int64_t amount_units);

// The rule of a stored document, from its type and the approval amount of its lines.
sql::Result<Rule> RuleForDocument(std::string_view site, std::int64_t sys);

// The document counts as approved: under its rule enough approvers (or groups, for a rule by groups) have
// approved; without a rule one approval is enough. A document without approval rows is not approved.
sql::Result<bool> ApprovalsSuffice(std::string_view site, std::int64_t sys);

// Only "IN" documents have approval rows here.
sql::Status ExpectInventoryModule(const Value& module);

} // namespace tv::server::approval
