/*
 * Prepares the database rows and helpers that the purchase-return tests share. SetUp runs the
 * receipt fixture's own first, then adds returns 202 and 203 and the approval rows of 202 on top
 * of that data. Tests adjust the rows with Exec, ExecAll or SetConfig, run a window against the
 * scripted m_display, and read the outcome back from the database or from the snapshots the
 * display collected.
 */
#pragma once

#include "module/receipt/tests/receipt_fixture.h"

#include <string>
#include <vector>

namespace tv::testing {

// The purchase-return list on the demo database with two more returns of the clerk's period: by date,
// RT-2612-0001 (JKT/201, approved), RT-2612-0002 (JKT/202, open, APPROVER then SUPER approve it in turn) and
// RT-2612-0003 (JKT/203, void).
class ReturnListTest : public ReceiptListTest {
protected:
    // Rows are counted from 1 in date order, so another return with an earlier date in the same
    // period would shift these.
    static constexpr int kApprovedRow = 1;
    static constexpr int kOpenRow = 2;
    static constexpr int kVoidRow = 3;
    static constexpr int kNumberColumn = 8;

    void SetUp() override
    {
        ReceiptListTest::SetUp();
        m_display.list_procedure = "TReceiptReturn";
        Exec("INSERT INTO INTransHdr (SiteID, Sys, PeriodID, EntityID, XRPeriod, TrNo, TrManualRef, TrDate, TrType,"
             " TransCode, SuppID, TOP_ID, TOP_Days, TaxCalc, CurrencyID, XRPeriodTax, Approved, Posted, Printed, Void_,"
             " OrderNo, String1, String2, Created_by, Changed_by, Saved_) VALUES"
             " ('JKT', 202, 202612, 'PTA', 202612, 'RT-2612-0002', 'RET-002', '2026-12-12', 'RTN1', 2, 'S001', 'N30',"
             " 30, 'E', 'IDR', 202612, 0, 0, 0, 0, 'PO-2612-001', 'WHS', 'CC-100', 'CLERK', 'CLERK', 1),"
             " ('JKT', 203, 202612, 'PTA', 202612, 'RT-2612-0003', 'RET-003', '2026-12-14', 'RTN1', 2, 'S001', 'N30',"
             " 30, 'E', 'IDR', 202612, 0, 0, 0, 1, 'PO-2612-001', 'WHS', 'CC-100', 'CLERK', 'CLERK', 1)");
        // Quantities and amounts are integers with four implied decimals: 20000 is 2 BOX, 240000
        // is 24 PCS (12 to the box). The gross is 2 x 17,500 = 35,000, and 3,500 tax makes the net
        // 38,500.
        Exec("INSERT INTO INTransDtl (SiteID, Sys, LineNo, TransCode, ItemID, PeriodID, LocationID, QT, UnitID, Qty,"
             " UnitPrice, GrossAmt, DiscAmt, InvDiscAmt, Taxable, TaxAmt, NetAmt, OrderNo, OrderLineNo, LineType,"
             " Minus_) VALUES ('JKT', 202, 1, 2, 'BTL-500', 202612, 'JKT-A01', 20000, 'BOX', 240000, 175000000,"
             " 350000000, 0, 0, 350000000, 35000000, 385000000, 'PO-2612-001', 1, 'N', 0)");
        // The return's rule asks two approvers in turn.
        Exec("UPDATE ZVApprovalSetUser SET ApproverID = 'APPROVER' WHERE PK = 3 AND ApproverNo = 1");
        Exec("INSERT INTO ZVApprovalSetUser (PK, ApproverNo, ApproverID, GroupNo) VALUES (3, 2, 'SUPER', 2)");
        Exec("INSERT INTO INTransHdrApproval (SiteID, Sys, ApproverNo, ApproverID, Approved, GroupNo) VALUES"
             " ('JKT', 202, 1, 'APPROVER', 0, 1), ('JKT', 202, 2, 'SUPER', 0, 2)");
    }

    static void SetConfig(const std::string& key, const std::string& value)
    {
        Exec("INSERT OR REPLACE INTO ZVConfig (ConfigKey, Module, Scope, Value) VALUES (?, 'G', 'G', ?)",
            { Value(key), Value(value) });
    }

    static std::string HeaderText(const std::string& field, Long sys)
    {
        return Scalar("SELECT " + field + " FROM INTransHdr WHERE SiteID = 'JKT' AND Sys = ?", { Value(sys) }).ToText();
    }

    // Runs SQL statements separated by ";".
    static void ExecAll(const std::string& statements)
    {
        // The last statement needs no ";": find then returns npos, min turns that into the text's
        // size, and from ends up past it. Empty pieces are skipped. Keep ";" out of quoted values,
        // as the text is split there too.
        for (std::size_t from = 0; from < statements.size();) {
            const std::size_t end = std::min(statements.find(';', from), statements.size());
            if (end > from) {
                Exec(statements.substr(from, end - from));
            }
            from = end + 1;
        }
    }

    // Calling back() on an empty vector is undefined, so a window must have left a snapshot before
    // this is used.
    const ListSnapshot& Last() const { return m_display.snapshots.back(); }
};

} // namespace tv::testing
