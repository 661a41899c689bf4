#pragma once

#include "platform/volre/browse/nqv_sql1.h"

#include <array>

namespace tv {

class WindowManager;

// The four lists the line form holds, each over the line in the INTRANSDTL buffer: its lots, its FIFO
// layers, the details of the highlighted lot and its additional remarks.
struct LineFormLists {
    NqvSql1 lots; // "SQL10", ?LIST
    NqvSql1 fifo; // "SQL6", ?LIST:2
    NqvSql1 lot_details; // "SQL15", ?LIST:4
    NqvSql1 remarks; // "SQL16", ?LIST:3

    // In the order the accepted handler asks them.
    std::array<NqvSql1*, 4> InAcceptedOrder() { return { &lots, &fifo, &lot_details, &remarks }; }

    // In the order the form updates and resets them.
    std::array<NqvSql1*, 4> InResetOrder() { return { &fifo, &remarks, &lot_details, &lots }; }
};

// The lists' set-up on the open window, in the order FIFO, remarks, lot details, lots.
void SetUpLineLists(LineFormLists& lists, WindowManager& manager);

} // namespace tv
