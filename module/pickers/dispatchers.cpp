// The eight dispatchers: each chooses one picker by one test and opens it. None of them sets or reads the
// request and response globals, so the caller's request reaches the picker and the picker's answer stays
// for the caller.
#include "module/pickers/dispatchers.h"

#include "module/frame/entry_table.h"
#include "module/frame/procedures.h"
#include "platform/volre/current.h"
#include "platform/volre/error_class.h"
#include "platform/volre/globals.h"
#include "platform/volre/records.h"

#include <string>
#include <utility>

namespace tv {

namespace pickers {

namespace {

thread_local PickerOpener t_opener;

constexpr Short kProjectBoundType = 1;
constexpr Short kNetStockOn = 1;
constexpr Short kItemWithoutStock = 3;

// A project given to the header (blanks are none, as a null column is).
bool HeaderHasProject()
{
    return !INT4.ProjectID.Trimmed().empty();
}

// The document's transaction type, as the caller keeps it in the type buffer.
bool TypeIsProjectBound()
{
    return ZVT.UseProject_ == kProjectBoundType;
}

bool NetStockCalculated()
{
    return GLO.CalculateNetStock.Get() == kNetStockOn;
}

// The line's item into the item buffer. An item that cannot be read leaves only its number there, so that
// the type of whatever item the buffer held before does not choose the picker.
Short LineItemType()
{
    INI26.ItemID = INT2.ItemID.str();
    const bool opened = Access::INITEM.TryOpen() == 0;
    const bool found = opened && Access::INITEM.TryFetch(INI26.KEY1) == 0;
    if (opened) {
        Access::INITEM.Close();
    }
    if (!found) {
        const std::string item = INT2.ItemID.str();
        INI26.Clear();
        INI26.ItemID = item;
    }
    return INI26.ItemType;
}

void OpenThroughEntry(std::string_view procedure)
{
    const std::string name(procedure);
    const TalvorenkishEntry* entry = FindModuleEntry(name.c_str());
    if (entry == nullptr || entry->function == nullptr) {
        if (ErrorClass* errors = CurrentErrors.load()) {
            errors->ThrowMessage(0, "The picker " + name + " is not part of the module.");
        }
        return;
    }
    // Pickers take no arguments: the entry has the type void().
    entry->function();
}

} // namespace

PickerOpenerScope::PickerOpenerScope(PickerOpener opener)
    : m_previous(std::exchange(t_opener, std::move(opener)))
{
}

PickerOpenerScope::~PickerOpenerScope()
{
    t_opener = std::move(m_previous);
}

void OpenPicker(std::string_view procedure)
{
    if (t_opener) {
        t_opener(procedure);
    } else {
        OpenThroughEntry(procedure);
    }
}

} // namespace pickers

using pickers::OpenPicker;

void SELECT_POBATCH()
{
    OpenPicker(pickers::TypeIsProjectBound() ? "Select_POBatchOut_Project" : "Select_POBatchOut_NoProject");
}

void SELECT_PO()
{
    OpenPicker(pickers::TypeIsProjectBound() ? "Select_POBatchReceived_Project" : "Select_POBatchReceived_NoProject");
}

void SELECTNO_PO()
{
    OpenPicker(pickers::HeaderHasProject() ? "SelectNo_OutStandPO_Project" : "SelectNo_OutStandPO_NoProject");
}

void SELECTLINE_PO()
{
    OpenPicker(pickers::HeaderHasProject() ? "SelectLine_OutStandPO_Project" : "SelectLine_OutStandPO_NoProject");
}

void SELECT_PONO()
{
    OpenPicker(pickers::HeaderHasProject() ? "SelectNo_POReceived_Project" : "SelectNo_POReceived_NoProject");
}

void SELECT_POLINENO()
{
    OpenPicker(pickers::HeaderHasProject() ? "SelectLine_POReceived_Project" : "SelectLine_POReceived_NoProject");
}

void IN_CHOOSE_LOCATIONPRET()
{
    if (pickers::LineItemType() == pickers::kItemWithoutStock) {
        OpenPicker("SelectLocation_ServicesPRet");
    } else {
        OpenPicker(pickers::NetStockCalculated() ? "SelectLocation_ItemBalPRet" : "SelectLocation_ItemBalPRet_NC");
    }
}

void SELECTLOCATIONWITHCALCULATE()
{
    OpenPicker(pickers::NetStockCalculated() ? "SelectLocation_Rec" : "SelectLocation_Rec_NC");
}

} // namespace tv
