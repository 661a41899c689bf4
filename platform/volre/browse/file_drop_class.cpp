/*
 * Fills a drop list from a table read in key order and copies the chosen row's fields into bound
 * variables. The setup calls merely record the table, joins, ranges, filter and fields; Init with
 * the window manager then does the first load, so the setup must come before it or be followed by
 * a ResetQueue. ResetQueue walks the shared record buffers and keeps what it needs of the listed
 * rows in m_rows. TakeChoice and RowValue answer from that copy, so they do not depend on where
 * the tables stand afterwards. Row numbers count from 1 for callers and for the window.
 */
#include "platform/volre/browse/file_drop_class.h"

#include "platform/runtime/text.h"
#include "platform/ui/field_binding.h"
#include "platform/ui/window.h"
#include "platform/volre/browse/condition_text.h"
#include "platform/volre/file_manager.h"
#include "platform/volre/framework/window_manager.h"
#include "platform/volre/record.h"

#include <memory>

namespace tv {

namespace {

// "ZVE:EntityID" belongs to the record whose prefix is ZVE.
std::optional<std::size_t> FieldOf(const Record& record, std::string_view name)
{
    // The first colon splits the name and the prefix is compared without regard to case. A name
    // without a colon belongs to no record, so FieldValue gives null for it.
    const std::size_t colon = name.find(':');
    if (colon == std::string_view::npos || !EqualIgnoringCase(name.substr(0, colon), record.Meta().Prefix())) {
        return std::nullopt;
    }
    return record.IndexOf(name.substr(colon + 1));
}

// Drops everything up to the first colon: "INU3:KEY1" becomes "KEY1", and "KEY1" stays as it is.
std::string KeyOnly(std::string_view name)
{
    const std::size_t colon = name.find(':');
    return std::string(colon == std::string_view::npos ? name : name.substr(colon + 1));
}

// The buffers a reload walks through are the shared ones; what the form had in them comes back after.
class KeptBuffer {
public:
    // The null flags are kept beside the values because a value alone does not carry the record's
    // flag for its field.
    explicit KeptBuffer(Record& record)
        : m_record(record)
    {
        for (std::size_t at = 0; at < record.FieldCount(); ++at) {
            m_values.push_back(record.Get(at));
            m_nulls.push_back(record.IsNullAt(at));
        }
    }

    // A copy would write the kept values back a second time, over whatever the form had put there
    // since.
    KeptBuffer(const KeptBuffer&) = delete;
    KeptBuffer& operator=(const KeptBuffer&) = delete;

    ~KeptBuffer()
    {
        // The flag is put back after the value, so it ends as it was kept whatever Set does to it.
        for (std::size_t at = 0; at < m_values.size(); ++at) {
            m_record.Set(at, m_values[at]);
            m_record.SetNullAt(at, m_nulls[at]);
        }
    }

private:
    Record& m_record;
    std::vector<Value> m_values;
    std::vector<bool> m_nulls;
};

} // namespace

void FileDropClass::Init(int control, FileManager& file, std::string_view key_name)
{
    m_control = control;
    m_main = Source { &file, KeyOnly(key_name) };
}

void FileDropClass::AddJoin(FileManager& file, std::string_view key_name)
{
    m_joins.push_back(Source { &file, KeyOnly(key_name) });
}

// The getter is stored and not called here; ResetQueue calls it once per reload.
void FileDropClass::AddRange(std::string_view field, ExpressionBindings::Getter value)
{
    m_ranges.push_back(Range { std::string(field), std::move(value) });
}

void FileDropClass::Bind(std::string_view name, ExpressionBindings::Getter getter)
{
    m_bound.emplace_back(std::string(name), std::move(getter));
}

void FileDropClass::AddField(std::string_view field)
{
    m_shown.emplace_back(field);
}

void FileDropClass::AddUpdateField(std::string_view from, std::string_view to)
{
    m_copies.push_back(Copy { std::string(from), std::string(to) });
}

void FileDropClass::Init(WindowManager& manager)
{
    m_window = &manager.GetWindow();
    ResetQueue(true);
}

Byte FileDropClass::TakeEvent()
{
    if (m_window == nullptr) {
        return 0;
    }
    const EventRecord& event = m_window->CurrentEvent();
    if (event.event == Event::Accepted && event.control == m_control) {
        TakeChoice(m_window->Selection(m_control));
    }
    return 0;
}

void FileDropClass::Reset(bool force)
{
    // Without force the rows stay as last read, and the selection alone is matched again to the
    // bound variable.
    if (force) {
        ResetQueue(true);
    } else {
        ShowCurrent();
    }
}

// Reads the buffers as they stand, so during a reload it gives the row being walked. The main
// table is asked first and then the joins in the order added; the first whose prefix and field
// match answers.
Value FileDropClass::FieldValue(std::string_view name) const
{
    if (m_main.file != nullptr) {
        if (const auto index = FieldOf(m_main.file->Buffer(), name)) {
            return m_main.file->Buffer().Get(*index);
        }
    }
    for (const Source& join : m_joins) {
        if (const auto index = FieldOf(join.file->Buffer(), name)) {
            return join.file->Buffer().Get(*index);
        }
    }
    return Value();
}

// Needs m_main.file to be set, which ResetQueue checks first. A filter name is resolved in this
// order: names given to Bind, fields of the main or joined records, then the thread's bindings.
bool FileDropClass::BindRowNames(ExpressionBindings& names, std::string& why) const
{
    for (const auto& [name, getter] : m_bound) {
        names.Bind(name, getter);
    }
    for (const std::string& name : browse::NamesIn(m_filter)) {
        if (names.IsBound(name)) {
            continue;
        }
        bool is_field = false;
        is_field = FieldOf(m_main.file->Buffer(), name).has_value();
        for (const Source& join : m_joins) {
            is_field = is_field || FieldOf(join.file->Buffer(), name).has_value();
        }
        if (is_field) {
            // The getter reads the buffer at evaluation time, so one binding made before the walk
            // serves all its rows.
            names.Bind(name, ExpressionBindings::Getter([this, name] { return FieldValue(name); }));
            continue;
        }
        auto thread_value = ThreadBindings().Lookup(name);
        if (!thread_value) {
            why = "the drop list's filter names " + name + ", which is not bound";
            return false;
        }
        // The thread's value is read again for every row, as a bound variable would be.
        names.Bind(name, ExpressionBindings::Getter([name] {
            auto value = ThreadBindings().Lookup(name);
            return value ? value.value() : Value();
        }));
    }
    return true;
}

void FileDropClass::ResetQueue(bool)
{
    m_rows.clear();
    m_last_error.clear();
    if (m_main.file == nullptr) {
        m_last_error = "the drop list has no table";
        return;
    }
    ExpressionBindings names;
    if (!BindRowNames(names, m_last_error)) {
        ShowCurrent();
        return;
    }
    // The range values are taken before the walk moves the buffers. A getter that reads one of
    // these records thus sees the form's value and not that of a listed row.
    std::vector<Value> ranges;
    for (const Range& range : m_ranges) {
        ranges.push_back(range.value ? range.value() : Value());
    }
    {
        // The kept buffers live in a block of their own, so the form's values are back before
        // ShowCurrent compares the bound variable.
        KeptBuffer kept_main(m_main.file->Buffer());
        std::vector<std::unique_ptr<KeptBuffer>> kept_joins;
        for (const Source& join : m_joins) {
            kept_joins.push_back(std::make_unique<KeptBuffer>(join.file->Buffer()));
        }
        FileManager& file = *m_main.file;
        if (const int set = file.Set(KeyId { m_main.key }); set != 0) {
            m_last_error = "the drop list cannot read " + std::string(file.Meta().Name()) + " by " + m_main.key;
        }
        while (m_last_error.empty() && file.TryNext() == 0) {
            bool in_range = true;
            // The ranges are tested before the joined records are fetched, so they must name
            // fields of the main table. The comparison is on text without trailing blanks: "AB  "
            // equals "AB".
            for (std::size_t at = 0; at < m_ranges.size() && in_range; ++at) {
                in_range = EqualIgnoringTrailingBlanks(FieldValue(m_ranges[at].field).ToText(), ranges[at].ToText());
            }
            if (!in_range) {
                continue;
            }
            bool joined = true;
            for (const Source& join : m_joins) {
                Record& target = join.file->Buffer();
                for (std::size_t at = 0; at < target.FieldCount(); ++at) {
                    // The joined record's key fields are filled from the main row's fields of the
                    // same names; TryFetch then looks the record up by them. Nothing is taken from
                    // an earlier join.
                    const auto same = file.Buffer().IndexOf(target.Meta().Fields()[at].name);
                    if (same) {
                        target.Set(at, file.Buffer().Get(*same));
                    }
                }
                joined = joined && join.file->TryFetch(KeyId { join.key }) == 0;
            }
            if (!joined) {
                continue;
            }
            if (!m_filter.empty()) {
                auto passes = names.Evaluate(m_filter);
                if (!passes) {
                    // A filter that cannot be evaluated empties the list, so the rows gathered so
                    // far are not offered as if they were the full answer.
                    m_last_error = "the drop list's filter fails: " + passes.message();
                    m_rows.clear();
                    break;
                }
                if (passes.value().ToInt() == 0) {
                    continue;
                }
            }
            // Cells follow the order of m_shown and copies that of m_copies; RowValue and
            // TakeChoice index by those positions.
            Row row;
            for (const std::string& shown : m_shown) {
                row.shown.cells.push_back(FieldValue(shown));
                row.shown.icons.push_back(0);
            }
            for (const Copy& copy : m_copies) {
                row.copies.push_back(FieldValue(copy.from));
            }
            m_rows.push_back(std::move(row));
        }
    }
    if (m_window != nullptr) {
        std::vector<ListRow> shown;
        for (const Row& row : m_rows) {
            shown.push_back(row.shown);
        }
        m_window->SetRows(m_control, std::move(shown));
    }
    ShowCurrent();
}

bool FileDropClass::TakeChoice(int row)
{
    if (row < 1 || static_cast<std::size_t>(row) > m_rows.size() || m_window == nullptr
        || m_window->Binding() == nullptr) {
        return false;
    }
    const Row& chosen = m_rows[static_cast<std::size_t>(row - 1)];
    bool all = true;
    for (std::size_t at = 0; at < m_copies.size(); ++at) {
        // Set stands left of `&&`, so the remaining fields are still copied after one of them
        // fails, and the result reports the failure.
        all = m_window->Binding()->Set(m_copies[at].to, chosen.copies[at]) && all;
    }
    m_window->SetSelection(m_control, row);
    return all;
}

Value FileDropClass::RowValue(int row, std::string_view field) const
{
    if (row < 1 || static_cast<std::size_t>(row) > m_rows.size()) {
        return Value();
    }
    const Row& listed = m_rows[static_cast<std::size_t>(row - 1)];
    // Only shown fields and the sources of copies are kept per row; a field used just by the
    // filter or a range gives null.
    for (std::size_t at = 0; at < m_shown.size(); ++at) {
        if (EqualIgnoringCase(m_shown[at], field)) {
            return listed.shown.cells[at];
        }
    }
    for (std::size_t at = 0; at < m_copies.size(); ++at) {
        if (EqualIgnoringCase(m_copies[at].from, field)) {
            return listed.copies[at];
        }
    }
    return Value();
}

// Compares the first update field alone, so the first AddUpdateField should be the one that
// identifies a row. The first match wins, index 2 giving row 3, and with no match the selection is
// set to 0.
void FileDropClass::ShowCurrent()
{
    if (m_window == nullptr) {
        return;
    }
    // The entry whose first copied field holds the bound variable's value is the one shown.
    int row = 0;
    if (!m_copies.empty() && m_window->Binding() != nullptr) {
        if (const auto current = m_window->Binding()->Get(m_copies.front().to)) {
            for (std::size_t at = 0; at < m_rows.size() && row == 0; ++at) {
                if (EqualIgnoringTrailingBlanks(m_rows[at].copies.front().ToText(), current->ToText())) {
                    row = static_cast<int>(at) + 1;
                }
            }
        }
    }
    m_window->SetSelection(m_control, row);
}

} // namespace tv
