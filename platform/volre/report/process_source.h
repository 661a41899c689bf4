#pragma once

#include "platform/volre/file_manager.h"
#include "platform/volre/procedure_view.h"
#include "platform/volre/table_meta.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace tv {

// Where a batch process takes its records from, one at a time into the record buffer.
class ProcessSource {
public:
    virtual ~ProcessSource() = default;

    // Positions before the first record: 0, else the failure code with Failure() telling why.
    virtual int Start() = 0;
    // 0 with the next record in the buffer, 33 at the end, anything else a failure.
    virtual int Next() = 0;

    // How many records Start will deliver, when it can be told beforehand.
    virtual std::optional<std::int64_t> RecordCount() { return std::nullopt; }

    virtual std::string Failure() const { return m_failure; }

protected:
    std::string m_failure;
};

// A table read in the order of one of its keys.
class FileProcessSource final : public ProcessSource {
public:
    FileProcessSource(FileManager& file, std::string key_name)
        : m_file(file)
        , m_key_name(std::move(key_name))
    {
    }

    int Start() override;
    int Next() override;
    // Counted on the server; unknown when the count fails.
    std::optional<std::int64_t> RecordCount() override;

private:
    FileManager& m_file;
    std::string m_key_name;
};

// A procedure's view read in its order; its filter lives in the view, so the caller may tell the count.
class ViewProcessSource final : public ProcessSource {
public:
    explicit ViewProcessSource(ProcedureView& view, std::optional<std::int64_t> count = std::nullopt)
        : m_view(view)
        , m_count(count)
    {
    }

    int Start() override;
    int Next() override;

    std::optional<std::int64_t> RecordCount() override { return m_count; }

private:
    ProcedureView& m_view;
    std::optional<std::int64_t> m_count;
};

} // namespace tv
