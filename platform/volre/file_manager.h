#pragma once

#include "platform/runtime/value.h"
#include "platform/volre/record.h"
#include "platform/volre/sql_cursor.h"
#include "platform/volre/table_meta.h"

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tv {

class ErrorClass;

// The SQL property of a table or view (the statement a pass-through runs).
inline constexpr int kPropSql = 0x7200;

// The table manager of one table or view on one thread, working on that thread's record buffer. Every
// operation answers the platform's error code (0 done, 33 no such row or end of file, 37 not open, 40
// duplicate key, 90 the database refused) and leaves it in ErrorCode(). The Try forms report nothing; the
// others report failures other than "not found" and "end of file" through the error manager.
class FileManager {
public:
    FileManager(const TableMeta& meta, Record& buffer);
    FileManager(const FileManager&) = delete;
    FileManager& operator=(const FileManager&) = delete;
    ~FileManager();

    const TableMeta& Meta() const { return m_meta; }

    Record& Buffer() const { return m_buffer; }

    // Opens are counted per thread; the table is usable while the count is above zero.
    int Open();
    int TryOpen();
    int Close();
    // 0 when the table is open, else 37.
    int UseFile();

    int OpenCount() const { return m_open_count; }

    // The row whose key fields equal the buffer's, read into the buffer; 33 leaves the buffer as it was.
    int Fetch(KeyId key);
    int TryFetch(KeyId key);

    // Reading in key order: Set starts before the first row, SetFromBuffer at the buffer's key values
    // (the first row not below them for Next, not above them for Previous).
    int Set(KeyId key);
    int SetFromBuffer(KeyId key);
    int Next();
    int TryNext();
    int Previous();
    int TryPrevious();

    int Insert();
    int TryInsert();
    // Writes the buffer over the row with the same primary key (33 when there is none).
    int Update();
    int TryUpdate();
    // The plain write of the buffer: as TryUpdate.
    int Put();
    // Writes only the named fields of the buffer over the row with the same primary key, leaving every other
    // stored field as it is; as TryUpdate otherwise (nothing reported). A name the table lacks is refused.
    int PutFields(std::initializer_list<std::string_view> names);
    // As TryUpdate, except that the named fields keep what the row holds.
    int TryUpdateExcept(std::span<const std::string_view> kept);
    int Delete();
    int TryDelete();

    // Runs a pass-through statement on this table; Next then reads its rows, column n into field n.
    int SetSql(std::string_view statement, std::span<const Value> parameters = {});
    // The platform's property interface; only the SQL property (7200h) is known here.
    int SetProperty(int property, std::string_view text);

    void SetErrors(ErrorClass* errors) { m_errors = errors; }

    // The manager's own error manager, else the current one.
    ErrorClass* Errors() const;

    // Reports a failure of this table as the non-Try operations do; answers the code.
    int Fail(int code, std::string_view operation, const std::string& database_message, bool report);
    int Succeed();

private:
    struct Scan {
        const KeyInfo* key = nullptr;
        // Values of the key fields where reading goes on from, and whether that row is itself included.
        std::optional<std::vector<Value>> position;
        std::optional<std::int64_t> rowid;
        bool inclusive = false;
        std::int64_t rows_read = 0;
        bool forward = true;
    };

    int RequireOpen(std::string_view operation, bool report);
    const KeyInfo* ResolveKey(KeyId key, std::string_view operation, bool report);
    int DoFetch(KeyId key, bool report);
    int DoStep(bool forward, bool report);
    int DoInsert(bool report);
    // `only` names the fields written (all when empty); `kept` those never written.
    int DoUpdate(bool report, std::span<const std::string_view> only = {}, std::span<const std::string_view> kept = {});
    int DoDelete(bool report);
    int StartScan(KeyId key, bool from_buffer, bool report);
    // The row condition of an update or delete, with its values.
    bool RowCondition(std::string& condition, std::vector<Value>& values) const;
    // Puts one row's columns into the buffer, column n into field n; a further column is the rowid.
    int ReadRow(std::span<const Value> columns, ColumnMeaning meaning, std::string_view operation, bool report);
    int StepPassThrough(bool report);

    const TableMeta& m_meta;
    Record& m_buffer;
    ErrorClass* m_errors = nullptr;
    int m_open_count = 0;
    Scan m_scan;
    bool m_pass_through = false;
    SqlCursor m_cursor;
    std::optional<std::int64_t> m_current_rowid;
};

} // namespace tv
