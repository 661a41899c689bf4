#pragma once

#include "platform/runtime/field_types.h"

// What a one-order return's header warns of before it is stored for the download of its order's lines.
namespace tv::return_header {

struct DownloadWarnings {
    // Received lines of lot or serial items at lot locations with stock: their lots are entered by hand.
    Long manual_lots = 0;
    // Received lines of stock items at locations without minus stock that have no stock left: not downloaded.
    Long without_stock = 0;
};

// Counts the order's received lines (INT4:OrderNo in INT4:PeriodID) and shows each count above 0 in a box
// titled "Warning"; a count that fails shows its file error and reads 0.
DownloadWarnings WarnBeforeDownload();

} // namespace tv::return_header
