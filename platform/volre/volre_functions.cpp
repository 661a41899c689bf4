/*
 * Answers settings, preserved values and approval questions from database rows, and counts open
 * windows in memory. The database functions read into records of their own, so the buffers shared
 * by the thread keep their contents. The two window counters share one process-wide state behind
 * one mutex.
 */
#include "platform/volre/volre_functions.h"

#include "platform/runtime/text.h"
#include "platform/volre/error_codes.h"
#include "platform/volre/error_status.h"
#include "platform/volre/records.h"

#include <limits>
#include <map>
#include <mutex>

namespace tv {

namespace {

// Reads one row into a record of the caller's own, leaving the thread's shared buffer alone.
template<class R> int FetchPrivate(R& record, KeyId key)
{
    FileManager file(R::StaticMeta(), record);
    if (const int code = file.Open(); code != kErrorNone) {
        return code;
    }
    const int code = file.TryFetch(key);
    if (code != kErrorNone && code != kErrorNoRecord) {
        file.Fail(code, "Fetch", LastFileError().file_message, true);
    }
    file.Close();
    return code;
}

struct WindowCounts {
    std::mutex mutex;
    Long lists = 0;
    std::map<std::string, Long> procedures;
};

// Built on first use and shared by all threads, so its fields are touched only with its mutex
// held.
WindowCounts& Counts()
{
    static WindowCounts counts;
    return counts;
}

} // namespace

std::string GETCONFIG(std::string_view key, std::string_view module, std::string_view scope, const Value& default_value)
{
    ZVCONFIG_Record row;
    row.ConfigKey = key;
    row.Module = module;
    row.Scope = scope;
    // A missing row and a database failure both lead to the default. A row that exists wins even
    // when its value is blank.
    if (FetchPrivate(row, row.KEY1) != kErrorNone) {
        return default_value.ToText();
    }
    return row.Value.str();
}

std::string GETPRESERVED(std::string_view module, std::string_view login, std::string_view key,
    const Value& default_value, std::string_view section)
{
    ZVPRESERVED_Record row;
    row.Module = module;
    row.LoginID = TrimRight(login);
    row.KeyName = key;
    row.Section = section;
    if (FetchPrivate(row, row.KEY1) != kErrorNone) {
        return default_value.ToText();
    }
    return row.Value.str();
}

Short GETDETAILAPPROVED(std::string_view site, Long sys, std::string_view module)
{
    if (!EqualIgnoringCase(TrimRight(module), "IN")) {
        return 0;
    }
    INTRANSHDRAPPROVAL_Record row;
    FileManager file(INTRANSHDRAPPROVAL_Record::StaticMeta(), row);
    if (file.Open() != kErrorNone) {
        return 0;
    }
    row.SiteID = site;
    row.Sys = sys;
    // Starting at the lowest Short places the read ahead of the document's approver rows, whatever
    // their numbers.
    row.ApproverNo = std::numeric_limits<Short>::min();
    Short approved = 0;
    if (file.SetFromBuffer(row.KEY1) == kErrorNone) {
        while (file.Next() == kErrorNone) {
            // Next overwrites the row, so it is compared with the parameters. Rows come in key
            // order, and the first one of another document ends the search.
            if (row.SiteID != site || row.Sys != sys) {
                break;
            }
            if (row.Approved == 1) {
                approved = 1;
                break;
            }
        }
    }
    file.Close();
    return approved;
}

Long SETCOUNTWINDOW(Short opened)
{
    WindowCounts& counts = Counts();
    const std::lock_guard lock(counts.mutex);
    if (opened != 0) {
        // A close without a matching open leaves the count at 0 instead of going negative.
        ++counts.lists;
    } else if (counts.lists > 0) {
        --counts.lists;
    }
    return counts.lists;
}

Long MYACCESSECURITY(Short action, std::string_view procedure)
{
    WindowCounts& counts = Counts();
    const std::lock_guard lock(counts.mutex);
    // Upper case and no trailing blanks, so "Browse " and "BROWSE" share one count.
    const std::string name = Upper(TrimRight(procedure));
    // Creates the entry at 0 when the procedure is new. An action other than 1 or 2 just reads the
    // count.
    Long& open = counts.procedures[name];
    if (action == 1) {
        ++open;
    } else if (action == 2 && open > 0) {
        --open;
    }
    // Copied before the erase, which destroys the entry that open refers to. Dropping zero counts
    // keeps the map down to procedures with open windows.
    const Long result = open;
    if (open == 0) {
        counts.procedures.erase(name);
    }
    return result;
}

} // namespace tv
