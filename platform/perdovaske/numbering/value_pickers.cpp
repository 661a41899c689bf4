/*
 * Opens pick lists over extra header values, tax periods and projects by describing each list to
 * lookups::RunValuePicker. The table's record buffer works in both directions: the key it holds on
 * entry is handed over as the current value, and the chosen row is left in it for the caller. A
 * caller that wants no preselection must therefore clear the buffer first.
 */
#include "platform/perdovaske/numbering/value_pickers.h"

#include "platform/volre/lookups/value_picker.h"
#include "platform/volre/records.h"

namespace tv {

namespace {

// A blank key becomes a default Value, so that an empty buffer is not passed on as if it were a
// key.
Value Current(std::string text)
{
    return text.empty() ? Value() : Value(std::move(text));
}

// The extra-field value lists share one window layout per list; blocked values are listed too, the header's
// own rule decides about them.
template<typename Rec>
void RunHeaderValues(std::string_view procedure, std::string_view resource, FileManager& table, Rec& record,
    std::string_view alias, std::string_view id, std::string_view description)
{
    // The key is read straight from record.ID, so this template fits only record types with a text
    // field of that name.
    lookups::RunValuePicker({ .procedure = procedure,
        .resource = resource,
        .table = &table,
        .record = &record,
        .alias = alias,
        .fields = { { id, 1, "KEY1" }, { description, 2 } },
        .current = Current(record.ID.Trimmed()) });
}

} // namespace

void TZVHEADER1()
{
    RunHeaderValues("TZVHEADER1", "perdovaske_tzvheader1", Access::ZVHEADER1, ZVH, "ZVH", "ZVH:ID", "ZVH:DESCRIPTION");
}

void TZVHEADER2()
{
    RunHeaderValues(
        "TZVHEADER2", "perdovaske_tzvheader2", Access::ZVHEADER2, ZVH2, "ZVH2", "ZVH2:ID", "ZVH2:DESCRIPTION");
}

void TZVHEADER3()
{
    RunHeaderValues(
        "TZVHEADER3", "perdovaske_tzvheader3", Access::ZVHEADER3, ZVH3, "ZVH3", "ZVH3:ID", "ZVH3:DESCRIPTION");
}

void TZVHEADER4()
{
    RunHeaderValues(
        "TZVHEADER4", "perdovaske_tzvheader4", Access::ZVHEADER4, ZVH4, "ZVH4", "ZVH4:ID", "ZVH4:DESCRIPTION");
}

void SELECTZVXRPERIODTAX()
{
    // The period is a number, so 0 takes the part that blank text plays for the other lists.
    lookups::RunValuePicker({ .procedure = "SELECTZVXRPERIODTAX",
        .resource = "perdovaske_selectzvxrperiodtax",
        .table = &Access::ZVXRPERIODTAX,
        .record = &PTAX,
        .alias = "PTAX",
        .fields = { { "PTAX:PeriodID", 1, "KEY1" }, { "PTAX:DATE1", 2 }, { "PTAX:DATE2", 3 }, { "PTAX:XRTYPE", 4 } },
        .current = PTAX.PeriodID == 0 ? Value() : Value(PTAX.PeriodID) });
}

void SELECTZVPROJECTS_SHIP()
{
    // Only rows with Status 0 are listed. A project with another status that is still in the
    // buffer has no row to highlight.
    lookups::RunValuePicker({ .procedure = "SELECTZVPROJECTS_SHIP",
        .resource = "perdovaske_selectzvprojects_ship",
        .table = &Access::ZVPROJECTS,
        .record = &ZVP2,
        .alias = "ZVP2",
        .fields = { { "ZVP2:ProjectID", 1, "KEY1" }, { "ZVP2:Description", 2 }, { "ZVP2:EntityID", 3 } },
        .condition = "ZVP2.\"Status\" = ?",
        .values = { Value(0) },
        .current = Current(ZVP2.ProjectID.Trimmed()) });
}

} // namespace tv
