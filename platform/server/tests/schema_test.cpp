#include "platform/server/ddl.h"
#include "platform/server/tests/test_schema.h"
#include "platform/sql/statement.h"

#include <gtest/gtest.h>

namespace tv::server {
namespace {

struct ColumnCase {
    FieldType type;
    const char* column_type;
};

class ColumnTypeTest : public ::testing::TestWithParam<ColumnCase> { };

TEST_P(ColumnTypeTest, StoresEachKindAsDesigned)
{
    // Size 10 and scale 2 go to all kinds alike, so the cases also show where they count: Decimal
    // becomes DECIMAL(10,2), while CString stays TEXT with no length.
    const FieldDef field { "F", GetParam().type, 10, 2, 0 };
    EXPECT_EQ(ColumnType(field), GetParam().column_type);
}

INSTANTIATE_TEST_SUITE_P(Kinds, ColumnTypeTest,
    ::testing::Values(ColumnCase { FieldType::CString, "TEXT COLLATE NOCASE" },
        ColumnCase { FieldType::String, "TEXT COLLATE NOCASE" }, ColumnCase { FieldType::Long, "INTEGER" },
        ColumnCase { FieldType::Short, "INTEGER" }, ColumnCase { FieldType::Byte, "INTEGER" },
        ColumnCase { FieldType::UShort, "INTEGER" }, ColumnCase { FieldType::Real, "REAL" },
        ColumnCase { FieldType::Decimal, "DECIMAL(10,2)" }, ColumnCase { FieldType::PDecimal, "DECIMAL(10,2)" },
        ColumnCase { FieldType::Date, "TEXT" }, ColumnCase { FieldType::Time, "INTEGER" }));

struct QualifyCase {
    const char* script;
    const char* expected;
};

class QualifyTest : public ::testing::TestWithParam<QualifyCase> { };

TEST_P(QualifyTest, PutsCreatedObjectsUnderTheOwner)
{
    // The owner goes directly before the created name, after UNIQUE or IF NOT EXISTS, and quotes
    // and letter case stay as written. A TEMP view stays bare because SQLite keeps temporary
    // objects in a schema of their own. The table after ON in an index stays bare because SQLite's
    // grammar takes no schema there.
    EXPECT_EQ(QualifyCreatedNames(GetParam().script), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Scripts, QualifyTest,
    ::testing::Values(QualifyCase { "CREATE VIEW V AS SELECT 1", "CREATE VIEW DBA.V AS SELECT 1" },
        QualifyCase { "create view \"V x\" as select 1", "create view DBA.\"V x\" as select 1" },
        QualifyCase { "CREATE VIEW DBA.V AS SELECT 1", "CREATE VIEW DBA.V AS SELECT 1" },
        QualifyCase { "CREATE VIEW IF NOT EXISTS V AS SELECT 1", "CREATE VIEW IF NOT EXISTS DBA.V AS SELECT 1" },
        QualifyCase { "CREATE TRIGGER T AFTER INSERT ON X BEGIN SELECT 1; END;",
            "CREATE TRIGGER DBA.T AFTER INSERT ON X BEGIN SELECT 1; END;" },
        QualifyCase { "CREATE UNIQUE INDEX I ON X (A)", "CREATE UNIQUE INDEX DBA.I ON X (A)" },
        QualifyCase { "CREATE TEMP VIEW V AS SELECT 1", "CREATE TEMP VIEW V AS SELECT 1" },
        QualifyCase { "SELECT 'create view v'", "SELECT 'create view v'" }));

using SchemaTest = testing::TestDatabase;

TEST_F(SchemaTest, TablesGetTheirColumnsKeysAndIndexes)
{
    // pk is the column's 1-based place in the primary key, or 0 outside it, so this also fixes the
    // key's order: SiteID, then Sys.
    auto columns = Db().Prepare("SELECT name, type, pk, dflt_value FROM pragma_table_info('TestDoc', 'DBA')");
    ASSERT_TRUE(columns.IsOk()) << columns.Message();
    std::vector<std::string> described;
    while (columns.Value().Step().Value()) {
        described.push_back(columns.Value().ColumnText(0) + " " + columns.Value().ColumnText(1) + " "
            + std::to_string(columns.Value().ColumnInt(2)) + " " + columns.Value().ColumnText(3));
    }
    EXPECT_EQ(described,
        (std::vector<std::string> { "SiteID TEXT 1 ", "Sys INTEGER 2 ", "TrNo TEXT 0 ''", "TrDate TEXT 0 ",
            "TrTime INTEGER 0 ", "Amount DECIMAL(19,4) 0 0", "Rate REAL 0 0", "Approved INTEGER 0 0", "ProjectID TEXT 0 " }));

    EXPECT_EQ(Count("SELECT \"unique\" FROM pragma_index_list('TestDoc', 'DBA') WHERE name = 'TestDoc_TRNO_'"), 1);
    EXPECT_EQ(Count("SELECT \"unique\" FROM pragma_index_list('TestDoc', 'DBA') WHERE name = 'TestDoc_TRDATE_'"), 0);
    EXPECT_EQ(Count("SELECT \"desc\" FROM pragma_index_xinfo('TestDoc_TRDATE_', 'DBA') WHERE name = 'TrDate'"), 1);
}

TEST_F(SchemaTest, KeysRefuseDuplicatesWithoutRegardToCase)
{
    Exec("INSERT INTO TestDoc (SiteID, Sys, TrNo) VALUES ('s1', 1, 'r-1')");
    // The number differs, so the clash comes from the primary key: 's1', 1 equals 'S1', 1 under
    // NOCASE.
    EXPECT_FALSE(Db().Execute("INSERT INTO TestDoc (SiteID, Sys, TrNo) VALUES ('S1', 1, 'R-2')").IsOk());
    // Sys 2 leaves the primary key free, so this refusal comes from the unique key that covers
    // TrNo.
    EXPECT_FALSE(Db().Execute("INSERT INTO TestDoc (SiteID, Sys, TrNo) VALUES ('S1', 2, 'R-1')").IsOk());
    EXPECT_EQ(Count("SELECT count(*) FROM TestDoc"), 1);
}

TEST_F(SchemaTest, ViewsAreBuiltInAnOrderThatSatisfiesViewsOnViews)
{
    Exec("INSERT INTO TestDoc (SiteID, Sys, TrNo, Approved) VALUES ('S1', 1, 'A', 1), ('S1', 2, 'B', 1),"
         " ('S2', 3, 'C', 0)");
    // Two approved documents share S1 and the one of S2 is not approved, which leaves one site.
    EXPECT_EQ(Count("SELECT count(*) FROM DBA.VTestApprovedSites"), 1);
    // An unqualified sqlite_master is that of the main database; zero shows that the schema's
    // objects went under DBA and none into main.
    EXPECT_EQ(Count("SELECT count(*) FROM sqlite_master"), 0);
}

TEST(SchemaCatalogTest, DeclarationsExpandIntoMetadata)
{
    const SchemaSource source = testing::TestSchema();
    // The lookup ignores case: "testdoc" finds the table whose SQL name is TestDoc.
    const TableDef* doc = FindIn(source.tables, "testdoc");
    ASSERT_NE(doc, nullptr);
    EXPECT_STREQ(doc->prefix, "TDOC");
    EXPECT_STREQ(doc->sql_name, "TestDoc");
    EXPECT_FALSE(doc->is_view);
    ASSERT_EQ(doc->fields.size(), 9u);
    const FieldDef* amount = doc->FindField("Amount");
    ASSERT_NE(amount, nullptr);
    EXPECT_EQ(amount->type, FieldType::Decimal);
    EXPECT_EQ(amount->size, 19);
    EXPECT_EQ(amount->scale, 4);
    EXPECT_TRUE(doc->FindField("ProjectID")->IsNullable());
    ASSERT_EQ(doc->keys.size(), 3u);
    EXPECT_EQ(doc->FindKey("TRDATE_")->kind, KeyKind::Duplicates);
    EXPECT_STREQ(doc->FindKey("KEY1")->fields, "SiteID,Sys");
    EXPECT_TRUE(FindIn(source.tables, "VTESTAPPROVED")->is_view);
    EXPECT_TRUE(FindIn(source.tables, "INLOTAUTONUMBER")->keys.empty());
    EXPECT_EQ(FindIn(source.tables, "NOSUCHTABLE"), nullptr);
}

} // namespace
} // namespace tv::server
