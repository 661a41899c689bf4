#pragma once

#include "module/document_header/header_rules.h"

// The rules of what the document is and with whom it is made: type, order, supplier, ship-to, and OK.
namespace tv::document_header::rules {

RuleAnswer TransactionType(HeaderRuleHost& host);
RuleAnswer OrderNumber(HeaderRuleHost& host);
RuleAnswer Supplier(HeaderRuleHost& host);
RuleAnswer ShipTo(HeaderRuleHost& host);
RuleAnswer OkBefore(HeaderRuleHost& host);
RuleAnswer OkAfter(HeaderRuleHost& host);

// The typed supplier passes the same tests as a chosen one: not blocked for payables, in the user's group
// range and, with "JUV_Supplier_UserLimited" 1, of an entity the login may use. Reads APS4.
bool SupplierUsable(std::string_view supplier);

} // namespace tv::document_header::rules
