#pragma once

#include "platform/runtime/field_types.h"
#include "platform/runtime/value.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tv {

class FileManager;
class NqvLocManager;
class NqvSql1;
class Record;
class WindowManager;

// One selected field of a list: its number, its "PREFIX:Field" name and record, and the key it leads.
struct ListSelectField {
    int number = 0;
    std::string_view name;
    Record* record = nullptr;
    std::string_view key_name = {};
    std::string_view alias = {};
};

// A list column (from 1) or, with 0, a field the row keeps without showing it.
struct ListQueueField {
    int column = 0;
    std::string_view name;
};

// A joined table: the fields of `key_name` of `record` equal the main row's `joining_fields`.
struct ListRelation {
    std::string_view alias;
    std::string_view key_name;
    Record* record = nullptr;
    std::string_view joining_fields;
};

// The locator: the entry, its clear button and prompt, by ?-name.
struct ListLocator {
    std::string_view entry;
    std::string_view clear = {};
    std::string_view prompt = {};
    NqvLocManager* manager = nullptr;
};

inline constexpr int kLocatorTextSize = 200;
inline constexpr std::string_view kLocatorDatePicture = "@D10-";

// What one list of a window is: the browse's set-up as a table, so that every list and picker is set up by
// the same sequence. Controls are given by their ?-names; "" leaves a button out.
struct ListSetup {
    std::string_view object_name; // "SQL1"
    FileManager* main_file = nullptr;
    std::string_view alias;
    std::string_view list_control = "?LIST";
    std::span<const ListSelectField> fields;
    std::span<const ListQueueField> columns;
    std::span<const ListRelation> relations = {};
    // Conditions with `?` for each value; the values are bound.
    std::string global_filter = {};
    std::vector<Value> global_values = {};
    std::string where_clause = {};
    std::vector<Value> where_values = {};
    // The number of the field the list is sorted by.
    int order = 1;
    std::string_view insert = {};
    std::string_view change = {};
    std::string_view remove = {};
    std::string_view select = {};
    std::string_view close = {};
    // The button that applies the chosen sort; it shows the list's sort direction.
    std::string_view sort_button = {};
    std::optional<ListLocator> locator = {};
    // Load the first page at the end of the set-up (lists whose rows come later leave it to the window).
    bool load = true;
};

// The set-up sequence over `setup` on the open window of `manager`: names (the procedure from CurrentErrors),
// the format file of CurrentINI, view, list control, selected fields, columns, relations, conditions, order,
// buttons, locator, and the first page. False, with the reason told to CurrentErrors, when the table names a
// field, column, relation or control that is not there; the list is then left without rows.
bool SetUpList(NqvSql1& list, WindowManager& manager, const ListSetup& setup);

} // namespace tv
