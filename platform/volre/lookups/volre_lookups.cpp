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

} // namespace tv
