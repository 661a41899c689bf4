/*
 * Sets up the header form's drop lists over their tables and registers them with the window
 * manager. Each list gets a key order, the column it shows and the INT4 field that a choice fills.
 * The type and entity lists also get a filter text, whose names are bound to getters on the
 * global, header and form state.
 */
#include "module/document_header/header_form_drops.h"

#include "module/document_header/header_form_controls.h"
#include "module/document_header/header_form_state.h"
#include "platform/volre/framework/window_manager.h"
#include "platform/volre/globals.h"
#include "platform/volre/records.h"

namespace tv {

using namespace document_header;

namespace {

// The filters' names, read each time a list reloads; their values are never spliced into text.
void BindFilterNames(FileDropClass& drop, const HeaderFormState& state)
{
    drop.Bind("Glo:CurrentLogin", ExpressionBindings::Getter([] { return Value(GLO.CurrentLogin.Get().Trimmed()); }));
    drop.Bind("Glo:CurrentSiteID", ExpressionBindings::Getter([] { return Value(GLO.CurrentSiteID.Get().Trimmed()); }));
    drop.Bind("Glo:Entity1", ExpressionBindings::Getter([] { return Value(GLO.Entity1.Get().Trimmed()); }));
    drop.Bind("Glo:Entity2", ExpressionBindings::Getter([] { return Value(GLO.Entity2.Get().Trimmed()); }));
    // The state is captured by reference, so it must outlive the drop lists.
    drop.Bind("Loc:ClearEntity", ExpressionBindings::Getter([&state] { return Value(state.Loc.ClearEntity); }));
    drop.Bind("INT4:TrType", ExpressionBindings::Getter([] { return Value(INT4.TrType.Trimmed()); }));
}

void SetUpTypeDrop(HeaderDrop& drop, int control, const char* filter, const HeaderFormState& state)
{
    // The list runs over the types given to logins and joins the type record for its description;
    // the filters test columns of both.
    drop.Init(control, Access::ZVTRTYPEUSERS, "ZVTU:PK");
    drop.AddJoin(Access::ZVTRTYPE, "ZVT:KEY1");
    drop.SetFilter(filter);
    BindFilterNames(drop, state);
    drop.AddField("ZVT:Description");
    drop.AddUpdateField("ZVTU:TrType", "INT4:TrType");
}

} // namespace

void HeaderDrops::SetUp(WindowManager& manager, const HeaderFormState& state)
{
    currency.Init(kCurrencyId, Access::ZVCURRENCY, "ZVC:KEY1");
    currency.AddField("ZVC:CurrencyID");
    currency.AddUpdateField("ZVC:CurrencyID", "INT4:CurrencyID");
    manager.AddItem(currency);

    SetUpTypeDrop(type, kTrTypeDrop, state.Kind().new_type_filter, state);
    manager.AddItem(type);

    terms.Init(kTopId, Access::ZVTOPID, "ZVTP:ZVTOPID");
    terms.AddField("ZVTP:TOP_ID");
    terms.AddUpdateField("ZVTP:TOP_ID", "INT4:TOP_ID");
    manager.AddItem(terms);

    entity.Init(kEntityId, Access::ZVENTITY, "ZVE:KEY1");
    // Both ends of the range belong to it. Of the names bound here, this filter uses only
    // Glo:Entity1 and Glo:Entity2.
    entity.SetFilter(kEntityFilter);
    BindFilterNames(entity, state);
    entity.AddField("ZVE:EntityID");
    entity.AddUpdateField("ZVE:EntityID", "INT4:EntityID");
    manager.AddItem(entity);

    SetUpTypeDrop(type_stored, kTrTypeDrop2, state.Kind().stored_type_filter, state);
    manager.AddItem(type_stored);
}

void HeaderDrops::LimitTypesToOwn(const HeaderFormState& state)
{
    // The own-type filters have no site or entity condition, so a stored type outside the
    // operator's entity range is still found; the login condition stays. They rely on the
    // INT4:TrType name that SetUp bound, so SetUp must have run first.
    type.SetFilter(state.Kind().own_type_filter);
    type_stored.SetFilter(state.Kind().own_type_filter);
}

} // namespace tv
