/*
 * Feeds records to a batch process from a table in key order or from a procedure's view. Start
 * clears the old failure text and positions; each Next then moves one record on. Both return the
 * file layer's code unchanged and keep a readable reason in m_failure, which Failure hands out.
 */
#include "platform/volre/report/process_source.h"

#include "platform/sql/connection.h"
#include "platform/sql/statement.h"
#include "platform/volre/error_codes.h"
#include "platform/volre/error_status.h"

namespace tv {

namespace {

// Builds a text such as "reading Orders failed (47): message"; the part after the colon is left
// out when the file layer has no message.
std::string Described(std::string_view what, std::string_view table, int code)
{
    std::string text = std::string(what) + " " + std::string(table) + " failed (" + std::to_string(code) + ")";
    if (const std::string message = FileErrorMessage(); !message.empty()) {
        text += ": " + message;
    }
    return text;
}

} // namespace

int FileProcessSource::Start()
{
    m_failure.clear();
    // The file must be in use before a key can be set on it, so this failure gets its own text.
    if (const int code = m_file.UseFile(); code != kErrorNone) {
        m_failure = std::string(m_file.Meta().Name()) + " is not open";
        return code;
    }
    const int code = m_file.Set(KeyId { m_key_name });
    if (code != kErrorNone) {
        m_failure = Described("positioning on", m_file.Meta().Name(), code);
    }
    return code;
}

int FileProcessSource::Next()
{
    const int code = m_file.TryNext();
    // Running out of records is the normal end of the run, so it leaves no failure text.
    if (code != kErrorNone && code != kErrorNoRecord) {
        m_failure = Described("reading", m_file.Meta().Name(), code);
    }
    return code;
}

std::optional<std::int64_t> FileProcessSource::RecordCount()
{
    auto connection = sql::Connection::Current();
    if (!connection) {
        return std::nullopt;
    }
    // The table's name comes from the schema, never from the operator.
    auto statement
        = connection.Value()->Prepare("select count(*) from DBA.\"" + std::string(m_file.Meta().SqlName()) + "\"");
    if (!statement) {
        return std::nullopt;
    }
    // A failed step and a step without a row both leave the count unknown.
    auto row = statement.Value().Step();
    if (!row || !row.Value()) {
        return std::nullopt;
    }
    return statement.Value().ColumnInt(0);
}

int ViewProcessSource::Start()
{
    m_failure.clear();
    const int code = m_view.Set();
    if (code != kErrorNone) {
        m_failure = Described("positioning on", m_view.File().Meta().Name(), code);
    }
    return code;
}

int ViewProcessSource::Next()
{
    const int code = m_view.Next();
    if (code != kErrorNone && code != kErrorNoRecord) {
        m_failure = Described("reading", m_view.File().Meta().Name(), code);
    }
    return code;
}

} // namespace tv
