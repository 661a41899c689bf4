// Every list of the module reads its pages through an index, whatever it is sorted by and whichever way:
// the statements are the lists' own, taken from each window as it opens and as the operator sorts it, and
// the engine's plan for each must neither scan nor (for the lists of a whole period) sort a table that grows
// with the documents. Plans depend on the schema, not on the rows, so a small database shows them.
#include "module/document/document_list_columns.h"
#include "module/pickers/picker_members.h"
#include "module/pickers/tests/picker_fixture.h"
#include "platform/runtime/text.h"
#include "platform/sql/connection.h"
#include "platform/sql/dialect.h"
#include "platform/sql/statement.h"
#include "platform/volre/browse/nqv_sql1.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <regex>
#include <set>

namespace tv::testing {
namespace {

// The tables that grow with the years of documents a database holds.
const std::set<std::string> kGrowingTables { "intranshdr", "intransdtl", "intranshdrapproval", "intranstaxdtl",
    "intranslot", "intranslotdtl", "intransfifodtl", "inreturndtl", "zvadditionalremarks", "zvadditionalremarksdetail",
    "pstranshdr", "pstransdtl", "rptranshdr", "rptransdtl", "gltrhdr", "gljournal", "fa_trans", "ininvoiceschedule",
    "instockmovement", "infifobalance" };

struct SortField {
    std::string caption;
    std::string field;
};

struct ListPlanCase {
    std::string procedure;
    std::string resource;
    std::vector<SortField> sorts;
    // A list of a whole period orders many rows: its order must come from an index too. The others list the
    // rows of one document, order or supplier, found by an index, and may sort those.
    bool period_list = false;
    // Sort fields no index of the main table can give the order of, with the list's join kept as it is.
    std::set<std::string> sorted_by_engine;
    // Growing tables a view of the list still reads whole.
    std::set<std::string> read_whole = {};
};

// The stock balance views these location pickers read sum every stock movement of every item before the
// picker narrows them to one item: that rework belongs to the stock views, not to the lists.
const std::set<std::string> kStockBalancePickers { "SelectLocation_Rec", "SelectLocation_ItemBalPRet",
    "SelectLocation_ItemBalPRet_NC" };

std::vector<ListPlanCase> ListPlanCases()
{
    std::vector<ListPlanCase> cases;
    // The two document lists of a period share their sort choices.
    for (ListPlanCase documents : { ListPlanCase { "TReceipt", "talvo003", {}, true, { "APS4:SuppName" } },
             ListPlanCase { "TReceiptReturn", "talvo008", {}, true, { "APS4:SuppName" } } }) {
        for (const auto& choice : document_list::kSortChoices) {
            documents.sorts.push_back({ std::string(choice.text), std::string(choice.field) });
        }
        cases.push_back(std::move(documents));
    }
    for (const pickers::PickerMember* member : pickers::AllPickers()) {
        ListPlanCase picker { std::string(member->procedure), std::string(member->resource), {}, false, {} };
        if (kStockBalancePickers.contains(picker.procedure)) {
            picker.read_whole = { "instockmovement" };
        }
        for (const pickers::PickerSort& sort : member->sorts) {
            picker.sorts.push_back({ std::string(sort.caption), std::string(sort.field) });
        }
        cases.push_back(std::move(picker));
    }
    return cases;
}

std::string Lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// Which table each alias of the statement (and of the views it reads) names.
std::map<std::string, std::string> AliasesOf(const std::string& sql)
{
    std::map<std::string, std::string> aliases;
    static const std::regex named(
        R"re((?:FROM|JOIN)\s+(?:"?DBA"?\.)?"?(\w+)"?(?:\s+AS)?\s+(\w+))re", std::regex::icase);
    for (auto it = std::sregex_iterator(sql.begin(), sql.end(), named); it != std::sregex_iterator(); ++it) {
        aliases[Lower((*it)[2].str())] = Lower((*it)[1].str());
    }
    return aliases;
}

std::vector<std::string> PlanOf(const std::string& sql, std::string& error)
{
    std::vector<std::string> lines;
    auto connection = sql::Connection::Current();
    if (!connection) {
        error = connection.Message();
        return lines;
    }
    const sql::Translation translated = sql::TranslateDialect(sql);
    auto explain = connection.Value()->Prepare("EXPLAIN QUERY PLAN " + translated.sql);
    if (!explain) {
        error = explain.Message();
        return lines;
    }
    for (;;) {
        auto row = explain.Value().Step();
        if (!row) {
            error = row.Message();
            return lines;
        }
        if (!row.Value()) {
            return lines;
        }
        lines.push_back(explain.Value().ColumnText(3));
    }
}

// What is wrong with the plan for a list, empty when nothing is.
std::string PlanFault(const std::vector<std::string>& plan, const std::string& sql, bool order_from_index,
    const std::set<std::string>& read_whole)
{
    const auto aliases = AliasesOf(sql);
    const auto table_of = [&aliases](std::string name) {
        name = Lower(std::move(name));
        const auto found = aliases.find(name);
        return found == aliases.end() ? name : found->second;
    };
    bool growing_scanned = false;
    bool sorted = false;
    for (const std::string& line : plan) {
        std::smatch scan;
        static const std::regex scan_of(R"re(^SCAN (\w+)(.*)$)re");
        const auto growing = [&](const std::string& name) {
            const std::string table = table_of(name);
            return kGrowingTables.contains(table) && !read_whole.contains(table);
        };
        if (std::regex_match(line, scan, scan_of) && growing(scan[1].str())) {
            if (scan[2].str().find("INDEX") == std::string::npos) {
                return "a full scan: " + line;
            }
            growing_scanned = true;
        }
        if (line.find("TEMP B-TREE FOR") != std::string::npos && line.find("ORDER BY") != std::string::npos) {
            sorted = true;
        }
    }
    if (sorted && (order_from_index || growing_scanned)) {
        return "a sort of the rows read";
    }
    if (growing_scanned && order_from_index) {
        return "a walk through a whole table";
    }
    return {};
}

class ListPlans
    : public PickerTest
    , public ::testing::WithParamInterface<ListPlanCase> {
protected:
    void SetUp() override
    {
        PickerTest::SetUp();
        RegisterLayoutFromSources(GetParam().resource);
        Grant("SelectPOWithP", 0xFFFFFFFFu);
        Grant("SelectPONoP", 0xFFFFFFFFu);
    }

    void TearDown() override
    {
        NqvSql1::ObservePages({});
        PickerTest::TearDown();
    }
};

TEST_P(ListPlans, ReadEveryOrderThroughAnIndex)
{
    const ListPlanCase& list = GetParam();
    std::set<std::string> exempt_orders;
    // Every statement shape the list reads with, and whether its order must come from an index.
    std::map<std::string, bool> statements;
    NqvSql1::ObservePages([&](NqvSql1& browse) {
        for (const std::string& field : list.sorted_by_engine) {
            exempt_orders.insert(browse.GetFieldSqlName(field));
        }
        for (const auto& statement : browse.PlanStatements()) {
            const std::size_t order = statement.sql.rfind(" ORDER BY ");
            const bool exempt = order != std::string::npos
                && std::any_of(exempt_orders.begin(), exempt_orders.end(), [&](const std::string& reference) {
                       return statement.sql.compare(order + 10, reference.size(), reference) == 0;
                   });
            statements[statement.sql] = list.period_list && !exempt;
        }
    });
    m_display.script.In(list.procedure);
    for (const SortField& sort : list.sorts) {
        m_display.script.ChooseEntry("?SORTLIST", sort.caption).Press("?SORTBUTTON").Press("?SORTBUTTON");
    }
    m_display.script.Press("?EXIT");
    OpenPicker(list.procedure);
    ASSERT_FALSE(statements.empty()) << "the list showed no page";
    std::set<std::string> orders_seen;
    for (const auto& [sql, order_from_index] : statements) {
        std::string error;
        const std::vector<std::string> plan = PlanOf(sql, error);
        ASSERT_EQ(error, "") << sql;
        std::string shown;
        for (const std::string& line : plan) {
            shown += "\n  " + line;
        }
        EXPECT_EQ(PlanFault(plan, sql, order_from_index, list.read_whole), "") << sql << shown;
        if (const std::size_t order = sql.rfind(" ORDER BY "); order != std::string::npos) {
            orders_seen.insert(sql.substr(order + 10, sql.find(' ', order + 10) - order - 10));
        }
    }
    // Each sort choice was applied: its field ordered some statement.
    for (const SortField& sort : list.sorts) {
        const std::string colon_free = sort.field.substr(sort.field.find(':') + 1);
        const bool ordered = std::any_of(orders_seen.begin(), orders_seen.end(), [&](const std::string& order) {
            return Lower(order).find("\"" + Lower(colon_free) + "\"") != std::string::npos;
        });
        EXPECT_TRUE(ordered) << sort.caption;
    }
}

INSTANTIATE_TEST_SUITE_P(Lists, ListPlans, ::testing::ValuesIn(ListPlanCases()),
    [](const ::testing::TestParamInfo<ListPlanCase>& param) { return param.param.procedure; });

} // namespace
} // namespace tv::testing
