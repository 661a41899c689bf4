/*
 * Opens three pick lists through RunValuePicker, each described by its window, table, record
 * buffer, columns and, where needed, a filter. Filter values are bound to the question marks in
 * order, and the filter must use the same alias as the picker.
 */
#include "platform/perdovaske/lines/line_procedures.h"
#include "platform/volre/globals.h"
#include "platform/volre/lookups/value_picker.h"
#include "platform/volre/records.h"

namespace tv {

void IN_CHOOSE_ITEM2(Long /*price_version*/)
{
    lookups::RunValuePicker({ .procedure = "IN_CHOOSE_ITEM2",
        .resource = "perdovaske_in_choose_item2",
        .table = &Access::INITEM,
        .record = &INI26,
        .alias = "INI26",
        .fields = { { "INI26:ItemID", 1, "KEY1" }, { "INI26:Description", 2 }, { "INI26:Barcode", 3 },
            { "INI26:PurchaseUnit", 4 } },
        .condition = "INI26.\"Blocked\" = ?",
        .values = { Value(0) },
        .current = INI26.ItemID.Trimmed().empty() ? Value() : Value(INI26.ItemID.Trimmed()) });
}

void TZVDETAIL1()
{
    lookups::RunValuePicker({ .procedure = "TZVDETAIL1",
        .resource = "perdovaske_tzvdetail1",
        .table = &Access::ZVDETAIL1,
        .record = &ZVD1,
        .alias = "ZVD1",
        .fields = { { "ZVD1:ID", 1, "KEY1" }, { "ZVD1:DESCRIPTION", 2 } },
        .current = ZVD1.ID.Trimmed().empty() ? Value() : Value(ZVD1.ID.Trimmed()) });
}

void TINTRANSTAXDTL()
{
    lookups::RunValuePicker({ .procedure = "TINTRANSTAXDTL",
        .resource = "perdovaske_tintranstaxdtl",
        .table = &Access::INTRANSTAXDTL,
        .record = &INT1,
        .alias = "INT1",
        .fields = { { "INT1:TaxTypeID", 1 }, { "INT1:TaxAmt", 2 } },
        .condition = "INT1.\"SiteID\" = ? AND INT1.\"Sys\" = ? AND INT1.\"LineNo\" = ?",
        .values = { Value(INT2.SiteID.Trimmed()), Value(INT2.Sys), Value(INT2.LineNo) } });
}

} // namespace tv
