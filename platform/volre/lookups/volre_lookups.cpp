#include "platform/volre/lookups/volre_lookups.h"

#include "platform/volre/lookups/value_picker.h"
#include "platform/volre/records.h"

namespace tv {

void SELECTVIEWXRRATE(Long period)
{
    lookups::RunValuePicker({ .procedure = "SELECTVIEWXRRATE",
        .resource = "volre_selectviewxrrate",
        .table = &Access::ZVXRPERIOD,
        .record = &ZVX3,
        .alias = "ZVX3",
        .fields = { { "ZVX3:PeriodID", 1, "KEY1" }, { "ZVX3:DATE1", 2 }, { "ZVX3:DATE2", 3 }, { "ZVX3:XRTYPE", 4 } },
        .current = period == 0 ? Value() : Value(period) });
}

void TZVDELIVERYMTD()
{
    lookups::RunValuePicker({ .procedure = "TZVDELIVERYMTD",
        .resource = "volre_tzvdeliverymtd",
        .table = &Access::ZVDELIVERYMTD,
        .record = &ZVD,
        .alias = "ZVD",
        .fields = { { "ZVD:DeliveryMtdID", 1, "ZVDELIVERYMTD" }, { "ZVD:Description", 2 } },
        .current = ZVD.DeliveryMtdID.empty() ? Value() : Value(ZVD.DeliveryMtdID.Trimmed()) });
}

namespace {

template<typename Rec>
void RunDetailValues(std::string_view procedure, std::string_view resource, FileManager& table, Rec& record,
    std::string_view alias, std::string_view id, std::string_view description)
{
    lookups::RunValuePicker({ .procedure = procedure,
        .resource = resource,
        .table = &table,
        .record = &record,
        .alias = alias,
        .fields = { { id, 1, "KEY1" }, { description, 2 } },
        .current = record.ID.Trimmed().empty() ? Value() : Value(record.ID.Trimmed()) });
}

} // namespace

void TZVDETAIL2P()
{
    RunDetailValues("TZVDETAIL2P", "volre_tzvdetail2p", Access::ZVDETAIL2, ZVD3, "ZVD3", "ZVD3:ID", "ZVD3:DESCRIPTION");
}

void TZVDETAIL3P()
{
    RunDetailValues("TZVDETAIL3P", "volre_tzvdetail3p", Access::ZVDETAIL3, ZVD4, "ZVD4", "ZVD4:ID", "ZVD4:DESCRIPTION");
}

void TZVDETAIL4P()
{
    RunDetailValues("TZVDETAIL4P", "volre_tzvdetail4p", Access::ZVDETAIL4, ZVD5, "ZVD5", "ZVD5:ID", "ZVD5:DESCRIPTION");
}

} // namespace tv
