/*
 * Reads and writes the three rights tables with bound statements on the calling thread's
 * connection. Every statement goes through PrepareBound, which takes its connection from
 * RightsConnection and so has the tables in place before any SQL names them. Writes are upserts on
 * a table's primary key; reads step once, and a missing row is an ordinary answer, not an error.
 * Logins and groups pass through NormalName when written and when looked up, and both sides must
 * stay alike or stored rows would no longer be found.
 */
#include "platform/m5torv/rights_store.h"

#include "platform/m5torv/rights_tables.h"
#include "platform/runtime/text.h"
#include "platform/sql/connection.h"
#include "platform/sql/statement.h"

#include <cstddef>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace tv::rights_store {

namespace {
// One name for each bit of the 32-bit mask: bit i belongs to the name at position i, counted from
// 0.
constexpr std::size_t kAreaCount = 32;
constexpr std::string_view kFirstArea = "Access";

std::string NormalName(std::string_view name)
{
    return Upper(Trim(name));
}

// These codes are stored in GranteeKind, whose CHECK admits only 'U' and 'G'. ReadMask also
// depends on 'U' sorting after 'G'.
std::string_view KindCode(Grantee::Kind kind)
{
    return kind == Grantee::Kind::User ? "U" : "G";
}

// The calling thread's connection with the library's tables in place.
sql::Result<sql::Connection*> RightsConnection()
{
    auto connection = sql::Connection::Current();
    if (!connection) {
        return connection.GetError();
    }
    // Must come before Prepare, which fails on a table that does not exist.
    if (auto ready = m5torv_detail::EnsureRightsTables(*connection.Value()); !ready) {
        return ready.GetError();
    }
    return connection.Value();
}

// Values are bound by position, so their order in the list must follow ?1, ?2 and so on in the
// text.
sql::Result<sql::Statement> PrepareBound(std::string_view text, std::initializer_list<Value> values)
{
    auto connection = RightsConnection();
    if (!connection) {
        return connection.GetError();
    }
    auto statement = connection.Value()->Prepare(text);
    if (!statement) {
        return statement.GetError();
    }
    const std::vector<Value> bound(values);
    if (auto status = statement.Value().BindAll(bound); !status) {
        return status.GetError();
    }
    return std::move(statement).Value();
}

sql::Status RunBound(std::string_view text, std::initializer_list<Value> values)
{
    auto statement = PrepareBound(text, values);
    if (!statement) {
        return statement.ToStatus();
    }
    return statement.Value().Run();
}

sql::Status CheckAreaList(std::string_view window, std::string_view area_list)
{
    if (Trim(window).empty()) {
        return sql::Status::Failure("An access area list needs a window name");
    }
    // Counts separators plus one: 31 bars make 32 names even when places between them are empty,
    // and an empty list counts as one name.
    std::size_t names = 1;
    for (const char c : area_list) {
        names += c == '|' ? 1 : 0;
    }
    // Without a bar, find gives npos and substr takes the whole text. The comparison is exact, so
    // "access" is refused.
    const std::string_view first = area_list.substr(0, area_list.find('|'));
    if (names != kAreaCount || first != kFirstArea) {
        return sql::Status::Failure("The access area list of " + std::string(window) + " must hold exactly "
            + std::to_string(kAreaCount) + " names, the first \"Access\"; it holds " + std::to_string(names));
    }
    return sql::Status::Ok();
}
} // namespace

// The check comes before the database is touched, so a refused list leaves the registered one as
// it was. The window name is trimmed but keeps its case; the list is stored untrimmed.
sql::Status StoreAreaList(Long app, std::string_view window, std::string_view area_list)
{
    if (auto valid = CheckAreaList(window, area_list); !valid) {
        return valid;
    }
    return RunBound("INSERT INTO DBA.SecWindowAreas (AppNo, WindowName, AreaList) VALUES (?1, ?2, ?3) "
                    "ON CONFLICT (AppNo, WindowName) DO UPDATE SET AreaList = excluded.AreaList",
        { app, Trim(window), area_list });
}

sql::Result<std::optional<std::string>> ReadAreaList(Long app, std::string_view window)
{
    auto statement = PrepareBound(
        "SELECT AreaList FROM DBA.SecWindowAreas WHERE AppNo = ?1 AND WindowName = ?2", { app, Trim(window) });
    if (!statement) {
        return statement.GetError();
    }
    auto row = statement.Value().Step();
    if (!row) {
        return row.GetError();
    }
    // No row is told apart from a failed read: the result is Ok and holds an empty optional.
    if (!row.Value()) {
        return std::optional<std::string>();
    }
    return std::optional<std::string>(statement.Value().ColumnText(0));
}

// A mask of 0 is stored like any other. For a login this matters, because the row then hides the
// rights of its group in ReadMask.
sql::Status StoreRights(Long app, std::string_view window, const Grantee& grantee, std::uint32_t mask)
{
    const std::string name = NormalName(grantee.name);
    if (Trim(window).empty() || name.empty()) {
        return sql::Status::Failure("Rights need a window name and a login or user group");
    }
    // Widening to 64 bits keeps the mask positive: 0xFFFFFFFF is stored as 4294967295, and
    // ReadMask narrows it back to the same 32 bits.
    return RunBound(
        "INSERT INTO DBA.SecRights (AppNo, WindowName, GranteeKind, Grantee, Mask) VALUES (?1, ?2, ?3, ?4, ?5) "
        "ON CONFLICT (AppNo, WindowName, GranteeKind, Grantee) DO UPDATE SET Mask = excluded.Mask",
        { app, Trim(window), KindCode(grantee.kind), name, static_cast<std::int64_t>(mask) });
}

// The two rows are never combined: with 0x01 for the login and 0xFF for its group, the answer is
// 0x01.
sql::Result<std::uint32_t> ReadMask(Long app, std::string_view window, std::string_view login, std::string_view group)
{
    const std::string user_name = NormalName(login);
    // An empty login is answered before any query, so a group name alone grants nothing.
    if (user_name.empty()) {
        return std::uint32_t { 0 };
    }
    // The login's own row sorts before its group's row ('U' after 'G', hence the descending order).
    auto statement = PrepareBound("SELECT Mask FROM DBA.SecRights WHERE AppNo = ?1 AND WindowName = ?2 AND "
                                  "((GranteeKind = 'U' AND Grantee = ?3) OR (GranteeKind = 'G' AND Grantee = ?4)) "
                                  "ORDER BY GranteeKind DESC LIMIT 1",
        { app, Trim(window), user_name, NormalName(group) });
    if (!statement) {
        return statement.GetError();
    }
    auto row = statement.Value().Step();
    if (!row) {
        return row.GetError();
    }
    if (!row.Value()) {
        return std::uint32_t { 0 };
    }
    return static_cast<std::uint32_t>(statement.Value().ColumnInt(0));
}

sql::Status StoreUserLevel(Long app, std::string_view login, Long level)
{
    const std::string name = NormalName(login);
    if (name.empty()) {
        return sql::Status::Failure("A user level needs a login");
    }
    return RunBound("INSERT INTO DBA.SecUserLevel (AppNo, Login, Level) VALUES (?1, ?2, ?3) "
                    "ON CONFLICT (AppNo, Login) DO UPDATE SET Level = excluded.Level",
        { app, name, level });
}

// Looks at the login only; unlike ReadMask there is no fallback to a group.
sql::Result<Long> ReadUserLevel(Long app, std::string_view login)
{
    const std::string name = NormalName(login);
    if (name.empty()) {
        return Long { 0 };
    }
    auto statement = PrepareBound("SELECT Level FROM DBA.SecUserLevel WHERE AppNo = ?1 AND Login = ?2", { app, name });
    if (!statement) {
        return statement.GetError();
    }
    auto row = statement.Value().Step();
    if (!row) {
        return row.GetError();
    }
    if (!row.Value()) {
        return Long { 0 };
    }
    return static_cast<Long>(statement.Value().ColumnInt(0));
}

} // namespace tv::rights_store
