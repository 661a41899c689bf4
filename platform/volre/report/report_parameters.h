#pragma once

#include "platform/runtime/value.h"
#include "platform/volre/report/report_definition.h"

#include <string>
#include <string_view>
#include <vector>

namespace tv {

struct ReportParameterValue {
    std::string name;
    ReportParameterKind kind = ReportParameterKind::Text;
    Value value;

    friend bool operator==(const ReportParameterValue&, const ReportParameterValue&) = default;
};

// The values set for a report's parameters, in the order they were first set; names ignore case.
class ReportParameters {
public:
    // `replace` false keeps a value set before.
    void Set(std::string_view name, ReportParameterKind kind, Value value, bool replace = true);
    const ReportParameterValue* Find(std::string_view name) const;

    const std::vector<ReportParameterValue>& All() const { return m_values; }

    void Clear() { m_values.clear(); }

    // The value as the declared kind wants it: a date as a date, a number as a number, a text as a text.
    static Value AsKind(const ReportParameterValue& parameter, ReportParameterKind kind);

private:
    std::vector<ReportParameterValue> m_values;
};

} // namespace tv
