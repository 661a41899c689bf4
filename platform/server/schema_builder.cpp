/*
 * Creates the tables, views and triggers of a schema in one transaction and loads seed data in
 * another. BuildSchema takes a SchemaSource but leaves its seeds alone; a caller that wants them
 * passes them to RunSeeds once the schema stands. The first failure that cannot be overcome ends
 * the work before the commit, with a message naming the table or script concerned.
 */
#include "platform/server/schema_builder.h"

#include "platform/server/ddl.h"
#include "platform/sql/transaction.h"

#include <vector>

namespace tv::server {

SchemaSource ProductSchema()
{
    return { SchemaTables(), EmbeddedViews(), EmbeddedTriggers(), EmbeddedSeeds() };
}

namespace {

// Names in the script pass through QualifyCreatedNames before it runs; seed scripts do not take
// this path and run as they are written.
sql::Status RunScript(sql::Connection& connection, const EmbeddedSql& script, std::string_view kind)
{
    sql::Status ran = connection.Execute(QualifyCreatedNames(script.text));
    if (!ran.IsOk()) {
        return sql::Status::Failure(
            "The " + std::string(kind) + " " + std::string(script.name) + " cannot be created: " + ran.Message());
    }
    return ran;
}

// A view may read another view declared after it; keep going round while each round makes progress.
sql::Status CreateViews(sql::Connection& connection, std::span<const EmbeddedSql> views)
{
    std::vector<const EmbeddedSql*> pending;
    for (const EmbeddedSql& view : views) {
        pending.push_back(&view);
    }
    // Say A reads B, B reads C, they are declared in that order, and a view fails while one it
    // reads is missing: the first round creates C, the second B, the third A.
    while (!pending.empty()) {
        std::vector<const EmbeddedSql*> failed;
        sql::Status last_failure;
        for (const EmbeddedSql* view : pending) {
            sql::Status created = RunScript(connection, *view, "view");
            if (!created.IsOk()) {
                failed.push_back(view);
                last_failure = created;
            }
        }
        // A round that created nothing would fail the same way again, so without this test a
        // missing table or a circular reference would loop forever. Only the last failure of the
        // round is reported.
        if (failed.size() == pending.size()) {
            return last_failure;
        }
        pending = std::move(failed);
    }
    return sql::Status::Ok();
}

} // namespace

sql::Status BuildSchema(sql::Connection& connection, const SchemaSource& source)
{
    sql::Transaction transaction(connection);
    if (!transaction.Begun().IsOk()) {
        return transaction.Begun();
    }
    for (const TableDef& table : source.tables) {
        for (const std::string& statement : TableDdl(table)) {
            sql::Status created = connection.Execute(statement);
            if (!created.IsOk()) {
                return sql::Status::Failure(
                    "The table " + std::string(table.label) + " cannot be created: " + created.Message());
            }
        }
    }
    // Views come after all tables, which they may read, and before the triggers, which may refer
    // to either.
    if (sql::Status views = CreateViews(connection, source.views); !views.IsOk()) {
        return views;
    }
    // Triggers get a single attempt each, in the order given, without the repeated rounds the
    // views have.
    for (const EmbeddedSql& trigger : source.triggers) {
        if (sql::Status created = RunScript(connection, trigger, "trigger"); !created.IsOk()) {
            return created;
        }
    }
    return transaction.Commit();
}

sql::Status RunSeeds(sql::Connection& connection, std::span<const EmbeddedSql> seeds)
{
    sql::Transaction transaction(connection);
    if (!transaction.Begun().IsOk()) {
        return transaction.Begun();
    }
    // Seeds run in the order given, so one may rely on rows loaded by an earlier one.
    for (const EmbeddedSql& seed : seeds) {
        sql::Status ran = connection.Execute(seed.text);
        if (!ran.IsOk()) {
            return sql::Status::Failure(
                "The demo data " + std::string(seed.name) + " cannot be loaded: " + ran.Message());
        }
    }
    return transaction.Commit();
}

} // namespace tv::server
