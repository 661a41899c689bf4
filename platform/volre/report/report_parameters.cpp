/*
 * Keeps report parameters in a list searched by name, ignoring case and trailing blanks, and
 * converts a stored value to the kind a report declares. Set and Find compare names in the same
 * way, so a value is found however the caller spelt its name. AsKind returns a converted value and
 * leaves the stored entry as it was.
 */
#include "platform/volre/report/report_parameters.h"

#include "platform/runtime/text.h"

namespace tv {

void ReportParameters::Set(std::string_view name, ReportParameterKind kind, Value value, bool replace)
{
    const std::string trimmed(TrimRight(name));
    for (auto& existing : m_values) {
        if (Upper(existing.name) == Upper(trimmed)) {
            // The entry keeps its first spelling: setting SiteID and then siteid leaves one entry,
            // named SiteID, with the second value.
            if (replace) {
                existing.kind = kind;
                existing.value = std::move(value);
            }
            return;
        }
    }
    m_values.push_back({ trimmed, kind, std::move(value) });
}

const ReportParameterValue* ReportParameters::Find(std::string_view name) const
{
    const std::string wanted = Upper(TrimRight(name));
    for (const auto& existing : m_values) {
        if (Upper(existing.name) == wanted) {
            // This points into the list, so a later Set or Clear can leave it dangling.
            return &existing;
        }
    }
    return nullptr;
}

Value ReportParameters::AsKind(const ReportParameterValue& parameter, ReportParameterKind kind)
{
    const Value& value = parameter.value;
    // A null stays null for every kind instead of being converted.
    if (value.IsNull()) {
        return value;
    }
    switch (kind) {
    case ReportParameterKind::Text:
        return Value(value.ToText());
    case ReportParameterKind::Date:
        return Value(value.ToDate());
    case ReportParameterKind::Number:
        if (value.IsNumber()) {
            return value;
        }
        if (value.GetKind() == Value::Kind::Date || value.GetKind() == Value::Kind::Time) {
            return Value(value.ToDecimal());
        }
        return Value(TextToNumber(value.ToText()));
    }
    return value;
}

} // namespace tv
