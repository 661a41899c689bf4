/*
 * Small builders that the members put their SQL conditions together from. Each keeps the text and
 * its values in step, one value for every `?`, and an empty optional means that the condition does
 * not apply and adds nothing.
 */
#include "module/pickers/picker_conditions.h"

#include "module/frame/settings.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"
#include "platform/volre/globals.h"
#include "platform/volre/records.h"

namespace tv::pickers {

std::string Column(std::string_view alias, std::string_view column)
{
    return std::string(alias) + ".\"" + std::string(column) + "\"";
}

Value TextValue(std::string_view text)
{
    return Value(std::string(TrimRight(text)));
}

// No parentheses are added, so a part containing "or" must bring its own. The values of `more` go
// to the end because its question marks do: "A = ?" with 1 and "B = ?" with 2 give "A = ? and B =
// ?" with 1, 2.
Condition And(Condition condition, const Condition& more)
{
    if (condition.text.empty()) {
        return more;
    }
    condition.text += " and " + more.text;
    condition.values.insert(condition.values.end(), more.values.begin(), more.values.end());
    return condition;
}

std::optional<Condition> SiteLimited(std::string_view alias)
{
    if (GLO.SiteIDLimited.Get() == 0) {
        return std::nullopt;
    }
    return Condition { Column(alias, "SiteID") + " = ?", { TextValue(GLO.CurrentSiteID.Get()) } };
}

std::optional<Condition> LineItemOnly(std::string_view alias, Short trans_code, Byte flag)
{
    if (INT4.TransCode != trans_code || flag == 0 || INT2.ItemID.empty()) {
        return std::nullopt;
    }
    return Condition { Column(alias, "ItemID") + " = ?", { TextValue(INT2.ItemID) } };
}

Value SettingNumber(std::string_view key, const Value& default_value)
{
    const std::string text = GetConfig(key, default_value);
    if (const auto number = Decimal::Parse(TrimRight(text))) {
        return Value(number->ToDouble());
    }
    return Value(text);
}

} // namespace tv::pickers
