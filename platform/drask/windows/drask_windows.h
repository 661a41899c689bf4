#pragma once

namespace tv::drask {

// DRASK's read-only windows over the supplier in the APSUPPLIER record buffer, opened from the supplier
// pickers without arguments. Each closes with its Exit button and changes nothing.

// The supplier's invoices and debit notes, oldest first (no payment table is kept, so none are shown).
void TSUPPSTATEMENT();
// The supplier's debit notes: the product keeps no advance table, and a debit note is what the supplier owes.
void TAPADVANCE();
// The supplier's invoices that are not void, by due date.
void TAP_OUTSTANDING();
// The supplier's purchase orders that are not void, oldest first, open or closed.
void TM_POHISTORY();
// The supplier's purchase-order lines with quantity still to receive, by order number.
void TM_POOUTSTANDING();

} // namespace tv::drask
