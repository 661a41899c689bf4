#pragma once

#include "platform/runtime/decimal.h"
#include "platform/runtime/field_types.h"
#include "platform/volre/browse/nqv_sql1.h"

#include <array>
#include <string>
#include <string_view>

namespace tv {

class Window;
class WindowManager;

// Access-area bits of the line form that its lists read (the form's own area table uses the same bits).
namespace line_areas {
inline constexpr int kBitAllPrice = 9;
inline constexpr int kBitInsertLot = 14;
inline constexpr int kBitChangeLot = 15;
inline constexpr int kBitDeleteLot = 16;
inline constexpr int kBitInsertRemarks = 19;
inline constexpr int kBitChangeRemarks = 20;
inline constexpr int kBitDeleteRemarks = 21;
} // namespace line_areas

// The lot form of the document kind: (UsePriceList, PriceHeld, UseOrder, the lot limit). It inserts, changes
// or deletes one INTRANSLOT row of the line in the buffers, by GLOBALREQUEST, and answers in GLOBALRESPONSE.
using LotFormCall = void (*)(Short use_price_list, Short price_held, Short use_order, Real limit);

// What differs between the receipt's and the return's line lists; the rest is one code.
struct LineListKind {
    std::string_view procedure; // the lists' owner, "fReceiptDtl"
    std::string_view remarks_object; // "SQL16"
    LotFormCall lot_form = nullptr; // FINTRANSLOT2 for receipts
    // The form's area bits of the remarks' Insert, Change and Delete.
    int insert_remarks_bit = line_areas::kBitInsertRemarks;
    int change_remarks_bit = line_areas::kBitChangeRemarks;
    int delete_remarks_bit = line_areas::kBitDeleteRemarks;
};

// The line form's values the lists read; the form keeps them current (they change with the item and the
// order line).
struct LineListValues {
    Short UsePriceList = 0;
    Short PriceHeld = 0;
    Short UseOrder = 0;
    // The lot form's limit: MaxReceiveQty on a receipt, the location limit on a return.
    Decimal LotLimit;
    std::string UnitSetID;
    std::string QtyUnitText; // the unit the lots' inventory quantity is in
};

// What the lists ask of the line form that holds them. The lists work on the thread's buffers (INT4 the
// document, INT2 the line, INTL the lot) directly.
class LineListHost {
public:
    virtual ~LineListHost() = default;

    virtual WindowManager& Manager() = 0;
    virtual const LineListValues& ListValues() const = 0;

    // The form's own request (RequestInsert when it was opened to insert a line).
    virtual Byte Request() const = 0;
    // The window is re-accepting every control before it completes.
    virtual bool InAcceptAll() const = 0;
    // The line form's access-area bit is granted (line_areas::kBit...).
    virtual bool Granted(int bit) const = 0;

    // Stores the line buffer so that lots can refer to it: inserts a line not stored yet, else writes it back.
    // A line this stored for an insert must be removed again (its lots go with it) when the operator cancels
    // the form. False, the failure reported, when it could not be stored.
    virtual bool StoreLine() = 0;
};

class LotDetailList;

// The line's lots ("SQL10" on ?LIST, INTRANSLOT). Insert and Delete refuse on an approved, detail-approved or
// void stored header, where Change only shows the lot; the lot form edits the rows; the line's quantity follows the
// total of its lots; the highlighted lot filters the lot-detail list.
class LotList final : public NqvSql1 {
public:
    LotList(LineListHost& host, const LineListKind& kind, LotDetailList& details)
        : m_host(host)
        , m_kind(kind)
        , m_details(details)
    {
    }

    Byte Insert() override;
    Byte Change() override;
    Byte Delete() override;
    Byte CallUpdate(Byte request) override;
    Byte FetchQueue() override;
    void BrowseNoRecordsFound() override;

    // The line's quantity := the total of its stored lots (restated in the line unit), the lot-detail group
    // enabled by it, and the form's Cancel disabled while the document is open on a changed line. A quantity
    // that moved from the one given (the buffer's, or what the line held before an upload) is redrawn and
    // its rules run.
    void FollowLots();
    void FollowLots(const Decimal& qt_before, const Decimal& qty_before);

private:
    LineListHost& m_host;
    const LineListKind& m_kind;
    LotDetailList& m_details;
    bool m_showing = false; // the change of a closed document's lot opens the lot form for viewing
};

// The details of the highlighted lot ("SQL15" on ?LIST:4, INTRANSLOTDTL), edited in FINTRANSLOTDTL; refused
// and shown as the lots are.
class LotDetailList final : public NqvSql1 {
public:
    explicit LotDetailList(LineListHost& host)
        : m_host(host)
    {
    }

    Byte Insert() override;
    Byte Change() override;
    Byte Delete() override;
    Byte CallUpdate(Byte request) override;

    // Shows the details of the lot with this key; none (an empty lot list) shows nothing.
    void ShowLot(const Value& site, const Value& sys, const Value& line, const Value& lot);
    void ShowNoLot();

private:
    LineListHost& m_host;
    bool m_showing = false;
};

// The line's FIFO layers ("SQL6" on ?LIST:2, INTRANSFIFODTL with the layer date of INFIFOBALANCE), read-only.
class FifoList final : public NqvSql1 { };

// The line's numbered remarks ("SQL16" on ?LIST:3, ZVADDITIONALREMARKSDETAIL of GLO:APP), edited in
// FINADDREMARKSDTL; refused silently without the right.
class LineRemarksList final : public NqvSql1 {
public:
    LineRemarksList(LineListHost& host, const LineListKind& kind)
        : m_host(host)
        , m_kind(kind)
    {
    }

    Byte Insert() override;
    Byte Change() override;
    Byte Delete() override;
    Byte CallUpdate(Byte request) override;

private:
    LineListHost& m_host;
    const LineListKind& m_kind;
};

// The four lists of one line form. The form builds this with itself as host, calls SetUp once its window is
// open (and again when it primes the next line), routes the list controls' field events through
// TakeFieldEvent and, outside its accept-all pass, accepted controls through TakeAccepted (the lists' buttons),
// and resets them on its reload events.
class LineLists {
public:
    LineLists(LineListHost& host, const LineListKind& kind);

    // In the form's order: FIFO layers, remarks, lot details, lots (which loads, and so filters the details).
    // Controls by ?-name: ?LIST, ?LIST:2, ?LIST:3, ?LIST:4 and their ?INSERT[:n], ?CHANGE[:n], ?DELETE[:n].
    void SetUp();
    // Column pictures of the quantity columns by setting "IN_QtyFormat1": "@n-25.4" with 4 decimals, else
    // "@n-25.2".
    void SetQuantityPictures(bool four_decimals);
    // The field event of a list control goes to its list; its answer (0 when the control is no list's).
    Byte TakeFieldEvent(int control, int event);
    // An accepted button of a list runs its action; its answer (0 when the control is no list's).
    Byte TakeAccepted(int control);
    // Reload all four (the reload event), forced or not.
    void ResetAll(bool force);

    // In the order the accepted handler asks them, and the order the form updates and resets them.
    std::array<NqvSql1*, 4> InAcceptedOrder() { return { &m_lots, &m_fifo, &m_details, &m_remarks }; }

    std::array<NqvSql1*, 4> InResetOrder() { return { &m_fifo, &m_remarks, &m_details, &m_lots }; }

    LotList& Lots() { return m_lots; }

    LotDetailList& LotDetails() { return m_details; }

    FifoList& Fifo() { return m_fifo; }

    LineRemarksList& Remarks() { return m_remarks; }

private:
    LineListHost& m_host;
    const LineListKind& m_kind;
    FifoList m_fifo;
    LineRemarksList m_remarks;
    LotDetailList m_details;
    LotList m_lots;
};

} // namespace tv
