#pragma once

#include "platform/runtime/value.h"

#include <string>
#include <string_view>
#include <vector>

namespace tv {
class FileManager;
class Record;
} // namespace tv

namespace tv::lookups {

// A field the picker reads: "PREFIX:Field", the list column showing it (0 = kept only), and the key it leads.
struct PickedField {
    std::string_view name;
    int column = 0;
    std::string_view key = {};
};

// A list of one table's rows to choose from. Select leaves the highlighted row in the table's buffer and
// answers completed; Cancel (or closing) answers cancelled.
struct ValuePickerDef {
    std::string_view procedure;
    std::string_view resource;
    FileManager* table = nullptr;
    Record* record = nullptr;
    std::string_view alias;
    std::vector<PickedField> fields; // the first is the value chosen
    std::string condition = {};
    std::vector<Value> values = {};
    // The value highlighted when the list opens; null for the first row.
    Value current = {};
};

// Runs the picker as a window procedure: GLOBALRESPONSE holds the answer.
void RunValuePicker(const ValuePickerDef& definition);

} // namespace tv::lookups
