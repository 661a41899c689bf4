#pragma once

#include "platform/runtime/value.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tv {
class FileManager;
class RelationManager;
class Record;
} // namespace tv

namespace tv::drask {

// A selected field: "PREFIX:Field", its record, the list column showing it (0 = kept only) and the key it
// leads.
struct ListedField {
    std::string_view name;
    Record* record = nullptr;
    int column = 0;
    std::string_view key = {};
};

// A code a column shows as a word ("Invoice" for 1).
struct CodeWord {
    std::int64_t code = 0;
    std::string_view word;
};

// One read-only list of a supplier's documents: the procedure and its layout, the table it reads, the fields
// it shows, the condition (its first `?` is the supplier; further values follow) and the field it is ordered by.
struct SupplierListDef {
    std::string_view procedure;
    std::string_view resource;
    FileManager* main_file = nullptr;
    RelationManager* relation = nullptr;
    std::string_view alias;
    std::vector<ListedField> fields;
    std::string condition;
    std::vector<Value> values;
    int order = 1;
    // A column (from 1) whose codes are shown as words; 0 = none.
    int coded_column = 0;
    std::span<const CodeWord> codes = {};
};

// Runs the list window for the supplier now in the APSUPPLIER record buffer, as a window procedure does.
void RunSupplierList(const SupplierListDef& definition);

} // namespace tv::drask
