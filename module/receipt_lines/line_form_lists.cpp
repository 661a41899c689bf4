/*
 * Connects the four lists of the line form, for FIFO details, remarks, lot details and lots, to
 * their tables, columns and buttons. Each setup function describes its list in a ListSetup, binds
 * the names used in the filter and hands both to SetUpList. The filters refer to the global
 * records of the line and lot being edited, so the lists follow those records without being set up
 * again.
 */
#include "module/receipt_lines/line_form_lists.h"

#include "module/frame/list_setup.h"
#include "platform/volre/globals.h"
#include "platform/volre/records.h"

#include <array>
#include <string>

namespace tv {

namespace {

// The line being edited, for the lists' fixed conditions; read each time a list reads.
void BindLineNames(NqvSql1& list)
{
    // The names must be spelled as in the global_filter texts below. All four lists get the full
    // set, though INTL:LotID is used only by the lot details and GLO:APP only by the remarks.
    list.Bind("INT2:SiteID", ExpressionBindings::Getter([] { return Value(INT2.SiteID.Trimmed()); }));
    list.Bind("INT2:Sys", ExpressionBindings::Getter([] { return Value(INT2.Sys); }));
    list.Bind("INT2:LineNo", ExpressionBindings::Getter([] { return Value(INT2.LineNo); }));
    list.Bind("INTL:LotID", ExpressionBindings::Getter([] { return Value(INTL.LotID.Trimmed()); }));
    list.Bind("GLO:APP", ExpressionBindings::Getter([] { return Value(GLO.App.Get().Trimmed()); }));
}

void SetUpLots(NqvSql1& list, WindowManager& manager)
{
    // The numbers run in select order, and the first entry also names the table.
    const std::array fields {
        ListSelectField { 1, "INTL:SiteID", &INTL, "INTL:INTRANSLOT" },
        ListSelectField { 2, "INTL:Sys", &INTL },
        ListSelectField { 3, "INTL:LineNo", &INTL },
        ListSelectField { 4, "INTL:LotID", &INTL },
        ListSelectField { 5, "INTL:ManualRef", &INTL },
        ListSelectField { 6, "INTL:QT", &INTL },
        ListSelectField { 7, "INTL:UnitID", &INTL },
        ListSelectField { 8, "INTL:Qty", &INTL },
        ListSelectField { 9, "INTL:Expired", &INTL },
        ListSelectField { 10, "INTL:Remarks", &INTL },
    };
    // Column 0 marks fields that are kept with the row but not shown, here the site, system and
    // line number that complete the key of a lot.
    const std::array columns {
        ListQueueField { 1, "INTL:LotID" },
        ListQueueField { 2, "INTL:ManualRef" },
        ListQueueField { 3, "INTL:QT" },
        ListQueueField { 4, "INTL:UnitID" },
        ListQueueField { 5, "INTL:Qty" },
        ListQueueField { 6, "INTL:Expired" },
        ListQueueField { 7, "INTL:Remarks" },
        ListQueueField { 0, "INTL:SiteID" },
        ListQueueField { 0, "INTL:Sys" },
        ListQueueField { 0, "INTL:LineNo" },
    };
    ListSetup setup;
    setup.object_name = "SQL10";
    setup.main_file = &Access::INTRANSLOT;
    // Must be the prefix used in global_filter, where the quoted column names are qualified with
    // it.
    setup.alias = "INTL";
    setup.fields = fields;
    setup.columns = columns;
    setup.global_filter = "INTL.\"SiteID\" = INT2:SiteID AND INTL.\"Sys\" = INT2:Sys AND INTL.\"LineNo\" = INT2:LineNo";
    // 4 is the number of INTL:LotID in fields, the first one that the filter does not already hold
    // to a single value.
    setup.order = 4;
    setup.insert = "?INSERT";
    setup.change = "?CHANGE";
    setup.remove = "?DELETE";
    list.SetActiveInvisible(1);
    // Done before SetUpList, which receives a filter that depends on these names.
    BindLineNames(list);
    SetUpList(list, manager, setup);
}

// Lists the details of a single lot: the filter adds the lot number to the three line keys, so the
// rows depend on the current INTL record as well as on the line.
void SetUpLotDetails(NqvSql1& list, WindowManager& manager)
{
    const std::array fields {
        ListSelectField { 1, "INTLD:SiteID", &INTLD, "INTLD:INTRANSLOTDTL" },
        ListSelectField { 2, "INTLD:Sys", &INTLD },
        ListSelectField { 3, "INTLD:LineNo", &INTLD },
        ListSelectField { 4, "INTLD:LotID", &INTLD },
        ListSelectField { 5, "INTLD:DtlID", &INTLD },
        ListSelectField { 6, "INTLD:Qty", &INTLD },
    };
    const std::array columns {
        ListQueueField { 1, "INTLD:DtlID" },
        ListQueueField { 2, "INTLD:Qty" },
        ListQueueField { 0, "INTLD:SiteID" },
        ListQueueField { 0, "INTLD:Sys" },
        ListQueueField { 0, "INTLD:LineNo" },
        ListQueueField { 0, "INTLD:LotID" },
    };
    ListSetup setup;
    setup.object_name = "SQL15";
    setup.main_file = &Access::INTRANSLOTDTL;
    setup.alias = "INTLD";
    setup.list_control = "?LIST:4";
    setup.fields = fields;
    setup.columns = columns;
    setup.global_filter = "INTLD.\"SiteID\" = INT2:SiteID AND INTLD.\"Sys\" = INT2:Sys AND INTLD.\"LineNo\" = "
                          "INT2:LineNo AND INTLD.\"LotID\" = INTL:LotID";
    // With four fields fixed by the filter, the first free one is number 5, INTLD:DtlID.
    setup.order = 5;
    setup.insert = "?INSERT:3";
    setup.change = "?CHANGE:3";
    setup.remove = "?DELETE:3";
    list.SetActiveInvisible(1);
    BindLineNames(list);
    SetUpList(list, manager, setup);
}

void SetUpFifo(NqvSql1& list, WindowManager& manager)
{
    const std::array fields {
        ListSelectField { 1, "INT8:SiteID", &INT8, "INT8:INTRANSFIFODTL" },
        ListSelectField { 2, "INT8:Sys", &INT8 },
        ListSelectField { 3, "INT8:LineNo", &INT8 },
        ListSelectField { 4, "INT8:FIFO_ID", &INT8 },
        ListSelectField { 5, "INT8:QT", &INT8 },
        ListSelectField { 6, "INT8:COGSUnit", &INT8 },
        ListSelectField { 7, "INT8:COGSUnit2", &INT8 },
    };
    // The column numbers go from 1 to 3, so no field is assigned to column 2 here; closing the gap
    // would put the values under the wrong headers.
    const std::array columns {
        ListQueueField { 1, "INT8:FIFO_ID" },
        ListQueueField { 3, "INT8:QT" },
        ListQueueField { 4, "INT8:COGSUnit" },
        ListQueueField { 5, "INT8:COGSUnit2" },
    };
    // Names no insert, change or delete button, unlike the other three lists, so this one is given
    // none to work with.
    ListSetup setup;
    setup.object_name = "SQL6";
    setup.main_file = &Access::INTRANSFIFODTL;
    setup.alias = "INT8";
    setup.list_control = "?LIST:2";
    setup.fields = fields;
    setup.columns = columns;
    setup.global_filter = "INT8.\"SiteID\" = INT2:SiteID AND INT8.\"Sys\" = INT2:Sys AND INT8.\"LineNo\" = INT2:LineNo";
    setup.order = 4;
    list.SetActiveInvisible(1);
    BindLineNames(list);
    SetUpList(list, manager, setup);
}

void SetUpRemarks(NqvSql1& list, WindowManager& manager)
{
    const std::array fields {
        ListSelectField { 1, "ZVAD:SiteID", &ZVAD, "ZVAD:ZV_AdditionalRemarksDetail" },
        ListSelectField { 2, "ZVAD:Sys", &ZVAD },
        ListSelectField { 3, "ZVAD:LineNo", &ZVAD },
        ListSelectField { 4, "ZVAD:App", &ZVAD },
        ListSelectField { 5, "ZVAD:Number", &ZVAD },
        ListSelectField { 6, "ZVAD:Remarks", &ZVAD },
    };
    const std::array columns {
        ListQueueField { 1, "ZVAD:Number" },
        ListQueueField { 2, "ZVAD:Remarks" },
    };
    ListSetup setup;
    setup.object_name = "SQL16";
    setup.main_file = &Access::ZVADDITIONALREMARKSDETAIL;
    setup.alias = "ZVAD";
    setup.list_control = "?LIST:3";
    setup.fields = fields;
    setup.columns = columns;
    // Remarks are kept per application too, so the filter needs GLO:APP besides the line keys to
    // leave out remarks that another application stored under the same numbers.
    setup.global_filter = "ZVAD.\"SiteID\" = INT2:SiteID AND ZVAD.\"Sys\" = INT2:Sys AND ZVAD.\"LineNo\" = "
                          "INT2:LineNo AND ZVAD.\"App\" = GLO:APP";
    // 5 is the number of ZVAD:Number in fields; the four before it are fixed by the filter.
    setup.order = 5;
    setup.insert = "?INSERT:2";
    setup.change = "?CHANGE:2";
    setup.remove = "?DELETE:2";
    list.SetActiveInvisible(1);
    BindLineNames(list);
    SetUpList(list, manager, setup);
}

} // namespace

void SetUpLineLists(LineFormLists& lists, WindowManager& manager)
{
    SetUpFifo(lists.fifo, manager);
    SetUpRemarks(lists.remarks, manager);
    // Can precede the lots although its filter needs the current lot: INTL:LotID is bound as a
    // getter and not as a value, so the lot is not fixed at this moment.
    SetUpLotDetails(lists.lot_details, manager);
    SetUpLots(lists.lots, manager);
}

} // namespace tv
