#pragma once

#include "module/document_header/header_form_state.h"
#include "platform/runtime/field_types.h"

namespace tv::document_header {

// What a field rule tells the accepted-event handler.
enum class RuleAnswer {
    GoOn, // the event goes on (before-phase: the framework's handling follows; after-phase: its result stands)
    Stop, // the event needs no further handling
};

// The before-phase rule of the accepted control (document number, tax calculation, currency, no-download
// flag, invoice-discount flag, entity, OK). Stop: the framework's handling must not run.
RuleAnswer TakeRuleBefore(HeaderRuleHost& host, int control);

// The after-phase rule of the accepted control (date, exchange-rate periods, project, terms, delivery method,
// extra fields, lookup buttons, invoice-discount button, type, order, supplier, ship-to, OK).
RuleAnswer TakeRuleAfter(HeaderRuleHost& host, int control);

// Enables the line list, the approvals and OK only for a complete header; stores a complete one-order header
// without lines so that the server fills in the order's lines.
void CheckHeaderComplete(HeaderRuleHost& host);

} // namespace tv::document_header
