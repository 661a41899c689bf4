#pragma once

#include "platform/runtime/value.h"

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tv {

class FileManager;
class Record;
class RelationManager;
struct AccessAreas;

namespace pickers {

// Buffers and managers are per thread, so a member names them by functions the picker calls on its thread.
using FileOf = FileManager& (*)();
using RecordOf = Record& (*)();
using RelationOf = RelationManager& (*)();

// A condition as the browse takes it: SQL with `?` for every value, and the values, bound in order.
struct Condition {
    std::string text;
    std::vector<Value> values;
};

// Builds a condition from the buffers, globals and settings as they are when the picker opens; nothing when
// the condition does not apply.
using ConditionBuilder = std::optional<Condition> (*)();

// One field of the select list; `key` is the key it leads, if any.
struct PickerField {
    std::string_view name;
    RecordOf record;
    std::string_view key = {};
};

// A list column (from 1), or 0 for a field the row keeps without showing it.
struct PickerColumn {
    int column;
    std::string_view name;
};

// A joined table: the fields of its `key` equal the `joining` fields of the tables before it.
struct PickerJoin {
    std::string_view alias;
    std::string_view key;
    RecordOf record;
    std::string_view joining;
};

struct PickerSort {
    std::string_view caption;
    std::string_view field;
};

// The controls the picker drives, by their numbers in the member's window.
struct PickerControls {
    int locator;
    int locator_clear;
    int search_prompt;
    int sort_list;
    int sort_button;
    int list;
    int select;
    int close;
    // The update buttons of a member that keeps its rows; 0: the member changes nothing.
    int insert = 0;
    int change = 0;
    int remove = 0;
};

// The layout most members' windows share.
inline constexpr PickerControls kCommonControls { .locator = 3,
    .locator_clear = 2,
    .search_prompt = 1,
    .sort_list = 5,
    .sort_button = 6,
    .list = 7,
    .select = 8,
    .close = 9 };

// The rows of `parts` one after the other, so that members sharing the head or tail of a table write it once.
template<typename Row, std::size_t... Sizes>
constexpr std::array<Row, (Sizes + ...)> Concat(const std::array<Row, Sizes>&... parts)
{
    std::array<Row, (Sizes + ...)> rows {};
    std::size_t at = 0;
    (([&] {
        for (const Row& row : parts) {
            rows[at++] = row;
        }
    }()),
        ...);
    return rows;
}

// What a member has beyond the common picker.
enum class PickerExtra {
    None,
    // Rights checked before the window opens; the governed controls (the Net Amount column of the order-batch
    // pickers) follow the areas.
    OrderBatchRights,
    // Detail panel of the highlighted supplier, primed locator, the payables buttons.
    SupplierPanel,
};

// Which supplier the supplier panel primes its locator with.
enum class PrimedSupplier { None, HeaderSupplier, HeaderShipTo };

// One member of the picker family: everything that tells it from the others.
struct PickerMember {
    std::string_view procedure;
    std::string_view export_name;
    std::string_view title;
    std::string_view resource;
    FileOf view;
    std::string_view alias;
    std::span<const PickerField> fields;
    std::span<const PickerColumn> columns;
    std::span<const PickerJoin> joins;
    // Opened before the window opens, closed by Kill in the same order.
    std::span<const RelationOf> relations;
    // The joined files, opened once the window is open; their file managers are told of the use with 2.
    std::span<const RelationOf> joined_relations;
    // Names the conditions may refer to, each bound to its field.
    std::span<const std::string_view> bound_names;
    ConditionBuilder fixed_condition;
    ConditionBuilder where_clause;
    // Appended to the fixed condition at initialisation, in order.
    std::span<const ConditionBuilder> appended;
    std::span<const PickerSort> sorts;
    // The quantity-format setting and the columns it governs; empty: none.
    std::string_view quantity_setting;
    std::span<const int> quantity_columns;
    // The picture of those columns when the setting asks for 2 decimals.
    std::string_view quantity_two_places = "@n-21.2";
    PickerControls controls;
    // The select-list number the list starts sorted by.
    int initial_order = 1;
    // Init copies INT4:TrType into the transaction-type buffer and fetches it.
    bool fetch_transaction_type = false;
    bool keep_position = false;
    bool resizer = false;
    bool toolbar_target = false;
    bool save_format = false;
    bool fetch_record = false;
    // The joined tables' buffers are the header forms' too: they are given back as the picker found them.
    bool restore_joined_buffers = false;
    // On regaining the focus the rights are read, every governed control is enabled again and the rights are
    // applied; otherwise they are only read and applied.
    bool reset_rights_on_focus = false;
    PickerExtra extra = PickerExtra::None;
    // OrderBatchRights: the areas and the Net Amount column.
    const AccessAreas* rights = nullptr;
    PrimedSupplier primed_supplier = PrimedSupplier::None;
};

} // namespace pickers
} // namespace tv
