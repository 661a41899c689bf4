/*
 * Gives the window access to the form's own variables by name and tells whether the line works
 * from an order line.
 */
#include "module/document_lines/line_form_locals.h"

#include "module/document_lines/line_form_state.h"
#include "platform/volre/records.h"

namespace tv {

LineFormLocalsBinding::LineFormLocalsBinding(LineFormLocals& locals)
{
    Add("LOC:ADDTRAILER", locals.AddTrailer);
    Add("LOC:ALLOCATE", locals.Allocate);
    Add("LOC:UPDITEM", locals.UpdItem);
    Add("LOC:QTYUNIT", locals.QtyUnitText);
    Add("LOC:POSTOCK", locals.OutstandingQty);
    Add("LOC:TOLERANCE", locals.Tolerance);
    Add("LOC:USERDEFINEDLABEL", locals.UserDefinedLabel);
    Add("LOC:USERDEFINEDDESC", locals.UserDefinedDesc);
    Add("LOC:REASON", locals.Reason);
}

bool LineFormState::UsesOrderLine() const
{
    // Order line number 0 means that none is chosen yet, even in a document that uses orders.
    return UseOrder == 1 && INT2.OrderLineNo != 0;
}

} // namespace tv
