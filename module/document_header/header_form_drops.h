#pragma once

#include "platform/volre/browse/file_drop_class.h"

namespace tv {

struct HeaderFormState;
class WindowManager;

// A drop list of the header form: only the queue reload is the form's own, and it calls the framework's.
class HeaderDrop final : public FileDropClass {
public:
    void ResetQueue(bool force) override { FileDropClass::ResetQueue(force); }
};

// The form's five drop lists: currency, the two transaction-type lists, terms of payment and entity. The
// filters of the type lists are the document kind's.
struct HeaderDrops {
    HeaderDrop currency;
    HeaderDrop type; // new headers (a receipt's: no drop-shipment types)
    HeaderDrop terms;
    HeaderDrop entity;
    HeaderDrop type_stored; // stored headers

    // Sets them up over the names the filters use and registers them with the window manager.
    void SetUp(WindowManager& manager, const HeaderFormState& state);
    // A stored header lists only its own type.
    void LimitTypesToOwn(const HeaderFormState& state);
};

inline constexpr const char* kNewTypeFilter
    = "ZVT:TransCode=1 and ZVTU:LoginID = Glo:CurrentLogin and ZVT:SiteID = Glo:CurrentSiteID and "
      "((ZVT:EntityID>=Glo:Entity1 and ZVT:EntityID<=Glo:Entity2) or (Loc:ClearEntity=1 and ZVT:EntityID='')) and "
      "ZVT:UseDropShipment=0";
inline constexpr const char* kStoredTypeFilter
    = "ZVT:TransCode=1 and ZVTU:LoginID = Glo:CurrentLogin and ZVT:SiteID = Glo:CurrentSiteID and "
      "((ZVT:EntityID>=Glo:Entity1 and ZVT:EntityID<=Glo:Entity2) or (Loc:ClearEntity=1 and ZVT:EntityID=''))";
inline constexpr const char* kOwnTypeFilter
    = "ZVT:TransCode=1 and ZVTU:LoginID = Glo:CurrentLogin and ZVT:TRType = INT4:TrType";
inline constexpr const char* kReturnTypeFilter
    = "ZVT:TransCode=2 and ZVTU:LoginID = Glo:CurrentLogin and ZVT:SiteID = Glo:CurrentSiteID and "
      "((ZVT:EntityID>=Glo:Entity1 and ZVT:EntityID<=Glo:Entity2) or (Loc:ClearEntity=1 and ZVT:EntityID=''))";
inline constexpr const char* kReturnOwnTypeFilter
    = "ZVT:TransCode=2 and ZVTU:LoginID = Glo:CurrentLogin and ZVT:TRType = INT4:TrType";
inline constexpr const char* kEntityFilter = "ZVE:EntityID >= Glo:Entity1 and  ZVE:EntityID <= Glo:Entity2";

} // namespace tv
