/*
 * Lets the form's own variables be read and written by name. The constructor registers eight
 * fields, each as a name with a getter and a setter, and Get and Set find the name without regard
 * to case and go through these closures.
 */
#include "module/receipt/header_form_locals.h"

#include "module/receipt/header_form_state.h"
#include "platform/runtime/field_assign.h"

namespace tv {

template<class Field> void HeaderFormLocalsBinding::Add(std::string name, Field& field)
{
    // The closures hold the field by reference: a read gives its current value, and the locals
    // must outlive this binding.
    m_slots.push_back({ std::move(name), [&field] { return FieldToValue(field); },
        [&field](const Value& value) {
            AssignValue(field, value);
        } });
}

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

const HeaderFormLocalsBinding::Slot* HeaderFormLocalsBinding::Find(std::string_view name) const
{
    for (const Slot& slot : m_slots) {
        if (EqualIgnoringCase(slot.name, name)) {
            return &slot;
        }
    }
    // An unknown name is no error: Get turns the null into nullopt and Set into false.
    return nullptr;
}

std::optional<Value> HeaderFormLocalsBinding::Get(std::string_view name) const
{
    if (const Slot* slot = Find(name)) {
        return slot->get();
    }
    return std::nullopt;
}

bool HeaderFormLocalsBinding::Set(std::string_view name, const Value& value)
{
    if (const Slot* slot = Find(name)) {
        slot->set(value);
        return true;
    }
    return false;
}

} // namespace tv
