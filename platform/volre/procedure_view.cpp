#include "platform/volre/procedure_view.h"

#include "platform/runtime/text.h"
#include "platform/sql/connection.h"
#include "platform/sql/statement.h"
#include "platform/volre/error_codes.h"
#include "platform/volre/error_status.h"
#include "platform/volre/table_sql.h"
#include "platform/volre/view_setup.h"

namespace tv {

namespace {
constexpr std::size_t kPageRows = 100;
}

ProcedureView::ProcedureView(FileManager& file, std::vector<std::size_t> fields)
    : m_file(file)
{
    const std::size_t count = file.Meta().Fields().size();
    for (const std::size_t number : fields) {
        if (number >= 1 && number <= count) {
            m_fields.push_back(number - 1);
        }
    }
    if (fields.empty()) {
        for (std::size_t i = 0; i < count; ++i) {
            m_fields.push_back(i);
        }
    }
}

ProcedureView::~ProcedureView()
{
    if (m_registered) {
        ForgetThreadView(*this);
    }
}

int ProcedureView::Open()
{
    if (m_open) {
        return kErrorNone;
    }
    const int code = m_file.Open();
    m_open = code == kErrorNone;
    return code;
}

int ProcedureView::Close()
{
    if (!m_open) {
        return kErrorNone;
    }
    m_open = false;
    m_pass_through = false;
    m_cursor.Reset();
    m_page.clear();
    return m_file.Close();
}

void ProcedureView::SetFilter(std::string condition, std::vector<Value> values)
{
    m_filter = std::move(condition);
    m_filter_values = std::move(values);
}

void ProcedureView::SetOrder(std::vector<std::string> order)
{
    m_order = std::move(order);
}

int ProcedureView::Set()
{
    if (!m_open) {
        return m_file.Fail(kErrorFileNotOpen, "Set", {}, false);
    }
    m_pass_through = false;
    m_cursor.Reset();
    m_page.clear();
    m_page_next = 0;
    m_offset = 0;
    m_at_end = false;
    return m_file.Succeed();
}

int ProcedureView::ReadPage()
{
    const TableMeta& meta = m_file.Meta();
    std::string text = "SELECT " + table_sql::ColumnList(meta, m_fields) + " FROM " + table_sql::Table(meta);
    if (!m_filter.empty()) {
        text += " WHERE (" + m_filter + ")";
    }
    std::string order;
    for (const std::string& item : m_order) {
        const std::string_view entry = Trim(item);
        const std::size_t blank = entry.find(' ');
        const std::string_view name = entry.substr(0, blank);
        const std::string_view direction = blank == std::string_view::npos ? "" : Trim(entry.substr(blank));
        if (!meta.FieldIndex(name)) {
            return m_file.Fail(kErrorFileSystem, "Set", "the order names no field " + std::string(name), true);
        }
        order += (order.empty() ? "" : ", ") + table_sql::Quote(name)
            + (EqualIgnoringCase(direction, "DESC") ? " DESC" : " ASC");
    }
    if (!meta.IsView()) {
        order += order.empty() ? "rowid" : ", rowid";
    }
    if (!order.empty()) {
        text += " ORDER BY " + order;
    }
    text += " LIMIT " + std::to_string(kPageRows) + " OFFSET " + std::to_string(m_offset);

    auto connection = sql::Connection::Current();
    if (!connection) {
        return m_file.Fail(kErrorFileSystem, "Next", connection.Message(), true);
    }
    auto prepared = connection.Value()->Prepare(text);
    if (!prepared) {
        return m_file.Fail(kErrorFileSystem, "Next", prepared.Message(), true);
    }
    sql::Statement& statement = prepared.Value();
    if (const auto bound = statement.BindAll(m_filter_values); !bound) {
        return m_file.Fail(kErrorFileSystem, "Next", bound.Message(), true);
    }
    m_page.clear();
    m_page_next = 0;
    for (;;) {
        auto stepped = statement.Step();
        if (!stepped) {
            m_page.clear();
            return m_file.Fail(kErrorFileSystem, "Next", stepped.Message(), true);
        }
        if (!stepped.Value()) {
            break;
        }
        std::vector<Value> row;
        for (int column = 0; column < statement.ColumnCount(); ++column) {
            row.push_back(statement.ColumnValue(column));
        }
        m_page.push_back(std::move(row));
    }
    m_offset += static_cast<std::int64_t>(m_page.size());
    m_at_end = m_page.size() < kPageRows;
    return kErrorNone;
}

void ProcedureView::Deliver(const std::vector<Value>& row)
{
    Record& buffer = m_file.Buffer();
    const auto fields = m_file.Meta().Fields();
    const ColumnMeaning meaning = m_pass_through ? ColumnMeaning::Plain : ColumnMeaning::Stored;
    std::string misfits;
    for (std::size_t i = 0; i < m_fields.size() && i < row.size(); ++i) {
        const std::size_t index = m_fields[i];
        if (row[i].IsNull()) {
            fields[index].clear(buffer);
            buffer.SetNullAt(index, true);
            continue;
        }
        buffer.SetNullAt(index, false);
        if (!fields[index].from_column(buffer, row[i], meaning)) {
            misfits += (misfits.empty() ? "" : ", ") + std::string(fields[index].name);
        }
    }
    if (misfits.empty()) {
        m_file.Succeed();
    } else {
        m_file.Fail(kErrorFileSystem, "Next", "value does not fit field " + misfits, !m_pass_through);
    }
}

int ProcedureView::Next()
{
    if (!m_open) {
        return m_file.Fail(kErrorFileNotOpen, "Next", {}, false);
    }
    if (m_pass_through) {
        if (!m_cursor.HasRow()) {
            return m_file.Fail(kErrorNoRecord, "Next", {}, false);
        }
        Deliver(m_cursor.TakeRow());
        return ErrorCode();
    }
    if (m_page_next >= m_page.size()) {
        if (m_at_end) {
            return m_file.Fail(kErrorNoRecord, "Next", {}, false);
        }
        if (const int code = ReadPage(); code != kErrorNone) {
            return code;
        }
        if (m_page.empty()) {
            return m_file.Fail(kErrorNoRecord, "Next", {}, false);
        }
    }
    Deliver(m_page[m_page_next++]);
    return ErrorCode();
}

int ProcedureView::SetSql(std::string_view statement, std::vector<Value> parameters)
{
    m_page.clear();
    m_page_next = 0;
    m_pass_through = true;
    if (!m_open) {
        return m_file.Fail(kErrorFileNotOpen, "Pass-through statement", {}, false);
    }
    const int code = m_cursor.Run(statement, parameters);
    if (code != kErrorNone) {
        return m_file.Fail(code, "Pass-through statement", m_cursor.Message(), false);
    }
    return m_file.Succeed();
}

int ProcedureView::SetProperty(int property, std::string_view text)
{
    if (property != kPropSql) {
        return m_file.Fail(kErrorFileSystem, "Property", "unknown property " + std::to_string(property), false);
    }
    return SetSql(text);
}

void ProcedureView::ThreadEnded()
{
    m_registered = false;
    Close();
}

void ProcedureView::MarkSetUpOnThisThread()
{
    if (!m_registered) {
        RememberThreadView(*this);
        m_registered = true;
    }
}

} // namespace tv
