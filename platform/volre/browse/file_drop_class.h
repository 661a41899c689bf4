#pragma once

#include "platform/runtime/expression.h"
#include "platform/runtime/value.h"
#include "platform/ui/list_row.h"
#include "platform/volre/framework/window_item.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tv {

class FileManager;
class Record;
class Window;

// A drop list over a table: the rows in the order of a key, limited by ranges and by a filter expression
// over the rows' fields and bound names (evaluated here, so no value ever becomes statement text), each
// shown by its fields. Choosing an entry copies the chosen row's fields into the fields bound to them.
class FileDropClass : public WindowItem {
public:
    FileDropClass() = default;
    FileDropClass(const FileDropClass&) = delete;
    FileDropClass& operator=(const FileDropClass&) = delete;

    void Init(int control, FileManager& file, std::string_view key_name);
    // A table joined to each row by its key, whose fields take the row's fields of the same names; rows
    // without a joined row are left out.
    void AddJoin(FileManager& file, std::string_view key_name);
    // Only rows whose field ("INU3:UnitSetID") equals the value (read at each reload) are listed.
    void AddRange(std::string_view field, ExpressionBindings::Getter value);

    // An expression such as "ZVE:EntityID >= Glo:Entity1 and ZVE:EntityID <= Glo:Entity2"; empty lists all.
    void SetFilter(std::string expression) { m_filter = std::move(expression); }

    const std::string& Filter() const { return m_filter; }

    // Names the filter may use besides the rows' fields; the thread's own bindings come after these.
    void Bind(std::string_view name, ExpressionBindings::Getter getter);
    // A shown column.
    void AddField(std::string_view field);
    // Choosing copies `from` of the chosen row into the bound variable `to` ("INT4:CurrencyID").
    void AddUpdateField(std::string_view from, std::string_view to);

    // The window's item hooks.
    void Init(WindowManager& manager) override;
    Byte TakeEvent() override;
    void Reset(bool force) override;

    // Reads the rows again; windows override it and call this one.
    virtual void ResetQueue(bool force);

    // The chosen entry from 1 copied into its fields; false when there is no such entry.
    bool TakeChoice(int row);

    std::size_t RowCount() const { return m_rows.size(); }

    // Value of a field of a listed row (from 1); null when none.
    Value RowValue(int row, std::string_view field) const;

    // Why the last reload listed nothing or stopped; empty when it worked.
    const std::string& LastError() const { return m_last_error; }

private:
    struct Source {
        FileManager* file = nullptr;
        std::string key;
    };

    struct Range {
        std::string field;
        ExpressionBindings::Getter value;
    };

    struct Copy {
        std::string from;
        std::string to;
    };

    struct Row {
        ListRow shown;
        std::vector<Value> copies; // one per copy, in order
    };

    Value FieldValue(std::string_view name) const;
    bool BindRowNames(ExpressionBindings& names, std::string& why) const;
    void ShowCurrent();

    int m_control = 0;
    Source m_main;
    std::vector<Source> m_joins;
    std::vector<Range> m_ranges;
    std::string m_filter;
    std::vector<std::pair<std::string, ExpressionBindings::Getter>> m_bound;
    std::vector<std::string> m_shown;
    std::vector<Copy> m_copies;
    std::vector<Row> m_rows;
    Window* m_window = nullptr;
    std::string m_last_error;
};

} // namespace tv
