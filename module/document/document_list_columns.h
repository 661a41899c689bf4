#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace tv::document_list {

// One field the list selects, in select order (its select number is its place from 1): the key it leads,
// the list column that shows it (0 none) and whether the row keeps it without a column.
struct ListField {
    std::string_view name;
    std::string_view key;
    int column = 0;
    bool kept = true;
};

inline constexpr std::array<ListField, 25> kListFields { {
    { "INT4:SiteID", "INT4:KEY1", 6 },
    { "INT4:Sys", "", 0 },
    { "INT4:EntityID", "", 5 },
    { "INT4:TrNo", "INT4:TRNO_", 8 },
    { "INT4:TrManualRef", "", 9 },
    { "INT4:TrManualRef2", "", 10 },
    { "INT4:TrDate", "INT4:TRDATE_", 7 },
    { "INT4:TrType", "INT4:FK_INTRANSHDR_REF_ZVTRTYPE", 0 },
    { "INT4:ProjectID", "INT4:KEY_PROJECTID", 17 },
    { "INT4:SuppID", "INT4:FK_INTRANSHDR_REF_APSUPPLIER", 0 },
    { "INT4:Approved", "", 4 },
    { "INT4:CurrencyID", "", 12 },
    { "INT4:Posted", "", 2 },
    { "INT4:InvoiceNo", "", 16 },
    { "INT4:OrderNo", "INT4:FK_MF_ORDERHDR", 14 },
    { "INT4:Printed", "", 3 },
    { "INT4:Void_", "", 1 },
    { "INT4:String1", "", 0 },
    { "INT4:String2", "", 0 },
    { "INT4:String3", "", 0 },
    { "INT4:String4", "", 0 },
    { "INT4:NetAmt", "", 13 },
    { "INT4:ControlTotal", "", 15 },
    { "APS4:SuppID", "APS4:KEY1", 0, false },
    { "APS4:SuppName", "", 11 },
} };

// The list columns the window sets at run time.
inline constexpr int kOtherRefColumn = 10;
inline constexpr int kNetAmountColumn = 13;
inline constexpr int kControlTotalColumn = 15;

// The list opens in date order.
inline constexpr int kInitialOrder = 7;

// The choices of the sort drop list, in their order, and the field each sorts by.
struct SortChoice {
    std::string_view text;
    std::string_view field;
};

inline constexpr std::array<SortChoice, 12> kSortChoices { {
    { "Entity ID", "INT4:EntityID" },
    { "Site ID", "INT4:SiteID" },
    { "Date", "INT4:TrDate" },
    { "No", "INT4:TrNo" },
    { "Manual Ref.", "INT4:TrManualRef" },
    { "Supplier Name", "APS4:SuppName" },
    { "Ccy", "INT4:CurrencyID" },
    { "Net Amount", "INT4:NetAmt" },
    { "Order No", "INT4:OrderNo" },
    { "Qty Control Total", "INT4:ControlTotal" },
    { "Invoice No", "INT4:InvoiceNo" },
    { "Project ID", "INT4:ProjectID" },
} };

// Icons of the icon columns, as the list's icon list numbers them from 1.
inline constexpr int kIconYes = 1;
inline constexpr int kIconPrint = 2;
inline constexpr int kIconCancel = 3;
inline constexpr std::array<std::string_view, 3> kIconFiles { "~Yes3.ico", "~print.ico", "~wizcncl.ico" };

// The documents of one kind (the bound transaction code) of the user's sites, entities, period and types. Every value
// is bound when the list reads. The site and entity ranges are tested row by row (the unary plus): the list's order
// comes from the index over the period, the kind of document and the sort field, which an index over a range would
// not give.
inline constexpr std::string_view kDocumentFilter
    = "+INT4.\"SiteID\" BETWEEN GLO:SITEID1 AND GLO:SITEID2"
      " AND +INT4.\"EntityID\" BETWEEN GLO:ENTITY1 AND GLO:ENTITY2"
      " AND INT4.\"PeriodID\" = GLO:CURRENTPERIOD"
      " AND INT4.\"TransCode\" = ?"
      " AND EXISTS (SELECT 1 FROM \"ZVTRTypeUsers\" AS ZVTU WHERE ZVTU.\"TrType\" = INT4.\"TrType\""
      " AND ZVTU.\"LoginID\" = GLO:CURRENTLOGIN)";

// The select number (from 1) of a field, 0 when the list does not select it.
int SelectNumber(std::string_view name);

} // namespace tv::document_list
