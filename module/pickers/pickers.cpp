// The twenty picker procedures, each the generic picker over its row of the members' table.
#include "module/frame/procedures.h"
#include "module/pickers/picker_members.h"
#include "module/pickers/picker_window.h"

namespace tv {

using pickers::RunPicker;

// Opened by SELECTNO_PO when the header's project is empty or only blanks; a project such as P-01
// leads to SelectNo_OutStandPO_Project instead. The dispatchers open pickers by procedure name
// through the module's entries, so the name has to stay the same there, in the dispatcher and
// here.
void SelectNo_OutStandPO_NoProject()
{
    RunPicker(pickers::kSelectNoOutStandPONoProject);
}

void SelectNo_OutStandPO_Project()
{
    RunPicker(pickers::kSelectNoOutStandPOProject);
}

void SelectLine_OutStandPO_NoProject()
{
    RunPicker(pickers::kSelectLineOutStandPONoProject);
}

void SelectLine_OutStandPO_Project()
{
    RunPicker(pickers::kSelectLineOutStandPOProject);
}

void SelectSuppID2()
{
    RunPicker(pickers::kSelectSuppID2);
}

void SelectSuppShipTo()
{
    RunPicker(pickers::kSelectSuppShipTo);
}

void SelectNo_POReceived_NoProject()
{
    RunPicker(pickers::kSelectNoPOReceivedNoProject);
}

void SelectNo_POReceived_Project()
{
    RunPicker(pickers::kSelectNoPOReceivedProject);
}

void SelectLine_POReceived_NoProject()
{
    RunPicker(pickers::kSelectLinePOReceivedNoProject);
}

void SelectLine_POReceived_Project()
{
    RunPicker(pickers::kSelectLinePOReceivedProject);
}

void Select_Receipt()
{
    RunPicker(pickers::kSelectReceipt);
}

// SELECT_POBATCH chooses this picker for a transaction type whose project flag is exactly 1; flags
// 0 and 2 open Select_POBatchOut_NoProject, whatever the header's project.
void Select_POBatchOut_Project()
{
    RunPicker(pickers::kSelectPOBatchOutProject);
}

void Select_POBatchOut_NoProject()
{
    RunPicker(pickers::kSelectPOBatchOutNoProject);
}

void Select_POBatchReceived_NoProject()
{
    RunPicker(pickers::kSelectPOBatchReceivedNoProject);
}

void Select_POBatchReceived_Project()
{
    RunPicker(pickers::kSelectPOBatchReceivedProject);
}

void SelectLocation_ItemBalPRet()
{
    RunPicker(pickers::kSelectLocationItemBalPRet);
}

void SelectLocation_ItemBalPRet_NC()
{
    RunPicker(pickers::kSelectLocationItemBalPRetNC);
}

// Chosen ahead of the net-stock flag: a return line's item of type 3 opens this picker whether the
// flag is 0 or 1.
void SelectLocation_ServicesPRet()
{
    RunPicker(pickers::kSelectLocationServicesPRet);
}

void SelectLocation_Rec()
{
    RunPicker(pickers::kSelectLocationRec);
}

void SelectLocation_Rec_NC()
{
    RunPicker(pickers::kSelectLocationRecNC);
}

} // namespace tv
