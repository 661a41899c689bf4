/*
 * Ties fields of HeaderFormLocals to the LOC names the window uses; a new local that the window is
 * to show needs its own line here.
 */
#include "module/document_header/header_form_locals.h"

#include "module/document_header/header_form_state.h"

namespace tv {

HeaderFormLocalsBinding::HeaderFormLocalsBinding(HeaderFormLocals& locals)
{
    Add("LOC:TRTYPE", locals.TrType);
    Add("LOC:ENTITYSTR", locals.EntityStr);
    Add("LOC:STDRATECOM", locals.StdRateCom);
    Add("LOC:CURRRATECOM", locals.CurrRateCom);
    Add("LOC:STDRATETAX", locals.StdRateTax);
    Add("LOC:CURRRATETAX", locals.CurrRateTax);
    Add("LOC:TOTALTAX", locals.TotalTax);
    Add("LOC:IMMEDIATEAPPROVE", locals.ImmediateApprove);
}

} // namespace tv
