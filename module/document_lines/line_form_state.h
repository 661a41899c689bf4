#pragma once

#include "module/line_amounts/line_terms.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/field_types.h"
#include "platform/runtime/text.h"

#include <array>

namespace tv {

// The values the window shows by name (LOC:...).
struct LineFormLocals {
    Byte AddTrailer = 0; // LOC:ADDTRAILER
    Short Allocate = 0; // LOC:ALLOCATE
    Short UpdItem = 0; // LOC:UPDITEM, the box "Update to last purchase price"
    CString<6> QtyUnitText; // LOC:QTYUNIT
    Dec<19, 4> OutstandingQty; // LOC:POSTOCK
    Dec<19, 4> Tolerance; // LOC:TOLERANCE
    CString<51> UserDefinedLabel;
    CString<501> UserDefinedDesc;
    CString<101> Reason; // LOC:REASON, the chosen return reason's description
};

// The settings the form reads when it starts.
struct LineFormSettings {
    bool quick_form = false; // "IN_QuickForm1" (the kind's key)
    Short use_csv_lot = 0; // "IN_UseCsvRcvLot"
    Short extra_in_front = 0; // "Extrafield_infront"
    Short allocate_trailer = 0; // "IN_AllocateTrailer"
    Short allocate_trailer_mtd = 0; // "IN_AllocateTrailerMtd"
    bool lot_details = false; // "IN_INTransLotDtl" not "0"
    bool use_trailer_type = false; // "ZV_UseTrailerType"
};

// The values the line form remembers for the life of its window; all start at zero or empty.
struct LineFormState {
    // The procedure's arguments.
    Short HeaderRequest = 0;
    Short UsePriceList = 0;
    Short PriceHeld = 0;
    Short UseOrder = 0;
    Short OrderPerLine = 0;
    Short UseProject = 0;
    Long PriceVersion = 0;

    Byte request = 0; // GLOBALREQUEST as the form found it
    LineFormSettings settings;
    LineFormLocals Loc;

    CString<11> SavedLocationID;
    CString<31> SavedItemID;
    CString<31> SavedBarcode;
    CString<6> UnitSetID;
    String<5> SavedUnitID { "     " };
    CString<16> SavedOrderNo;
    Long SavedOrderLineNo = 0;
    String<1> SavedLineType;

    Short ProjectRestricted = 0;
    Short NoStockItem = 0;
    Short LotItem = 0;
    Short Unit2InUnitSet = 0;
    Short Qty2Entered = 0;
    Short PriceListApplies = 0;

    Dec<19, 4> MaxReceiveQty;
    // A return line's limits, in the inventory unit: what may still be returned of the received order line
    // and what the location holds, each with the line's opening quantity; and whether the location may go
    // below zero.
    Dec<19, 4> ReturnLimit;
    Dec<19, 4> LocationLimit;
    Short AllowMinus = 0;
    Dec<19, 4> OpeningQty;
    Dec<19, 4> OpeningQT;
    CString<11> OpeningLocationID;
    Dec<19, 4> OrderQty2;
    Dec<19, 4> OrderQty2Tol;
    Dec<19, 4> LastBreak; // the last price-list break used

    line_amounts::PriceTerms PriceDefaults;
    line_amounts::PriceTerms AcceptedTerms;
    line_amounts::PriceTerms OpeningTerms;
    Decimal PriceBaseQty;

    CString<50> RangeLoc1;
    CString<50> RangeLoc2;

    // One per list (lots, FIFO, lot details, remarks): reload it on the next Sized event.
    std::array<Byte, 4> reload {};

    bool IsInsert() const { return request == 1; }

    bool IsChange() const { return request == 2; }

    bool IsDelete() const { return request == 3; }

    bool IsView() const { return request == 6; }

    bool UsesOrderLine() const;
};

} // namespace tv
