#pragma once

#include "platform/runtime/value.h"
#include "platform/volre/file_manager.h"
#include "platform/volre/sql_cursor.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tv {

// A procedure's view over one table: some or all of its fields, an optional filter and order. Reading a
// row fills the projected fields of the table's record buffer. A pass-through statement set as its SQL
// property delivers its columns into the projected fields in order, so the view chosen fixes the result's
// type. Each thread has its own instance, bound to that thread's table manager:
//     thread_local ProcedureView t_text_result(Access::DUMMYTOTALS, { 5 });
class ProcedureView {
public:
    // `fields` are field numbers from 1 in record order; none means every field.
    explicit ProcedureView(FileManager& file, std::vector<std::size_t> fields = {});
    ProcedureView(const ProcedureView&) = delete;
    ProcedureView& operator=(const ProcedureView&) = delete;
    ~ProcedureView();

    // Opens the table under it (counted); 0, else the table's error.
    int Open();
    int Close();

    bool IsOpen() const { return m_open; }

    // An SQL condition over the table's column names with `?` for each value; the values are bound.
    void SetFilter(std::string condition, std::vector<Value> values = {});
    // Column names, each optionally followed by DESC.
    void SetOrder(std::vector<std::string> order);

    // Starts reading from the first row in order.
    int Set();
    // 0 with the row in the buffer, 33 at the end.
    int Next();

    // Runs a statement in the server's dialect; its rows are then read with Next. 0 or 90.
    int SetSql(std::string_view statement, std::vector<Value> parameters = {});
    int SetProperty(int property, std::string_view text);

    FileManager& File() const { return m_file; }

    // Thread end closes the views that were set up on the thread (see view_setup.h).
    void MarkSetUpOnThisThread();
    // Called by the thread's list of set-up views as the thread ends: closes the view.
    void ThreadEnded();

private:
    int ReadPage();
    void Deliver(const std::vector<Value>& row);

    FileManager& m_file;
    std::vector<std::size_t> m_fields;
    std::string m_filter;
    std::vector<Value> m_filter_values;
    std::vector<std::string> m_order;
    bool m_open = false;
    bool m_pass_through = false;
    bool m_registered = false;
    SqlCursor m_cursor;
    std::vector<std::vector<Value>> m_page;
    std::size_t m_page_next = 0;
    std::int64_t m_offset = 0;
    bool m_at_end = false;
};

} // namespace tv
