#pragma once

#include "platform/runtime/date_time.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/field_types.h"

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace tv {

// One lot of the upload file as read, with the file's line it stands on.
struct LotFileRow {
    int line = 0;
    std::string lot;
    std::string unique1;
    std::string unique2;
    Decimal qty; // in the item's inventory unit
    std::string expired; // yyyy-mm-dd or blank
};

// The lots of one upload for the line in the INTRANSDTL buffer: each row is checked as it comes (lot ID, a
// quantity above 0, the order allowance, the expiry date, a lot the line and the file do not hold yet) and
// kept; Store then writes them all or none.
class LotUpload {
public:
    // The line's stored lots are read now; `use_order` 1 limits the rows to `max_receive_qty` less the line's
    // inventory quantity.
    LotUpload(Short use_order, const Decimal& max_receive_qty);

    // Why the line's stored lots could not be read; empty when they were.
    const std::string& ReadFailure() const { return m_read_failure; }

    // The row kept, or why the whole file is refused.
    std::optional<std::string> Take(const LotFileRow& row);

    // The rows into INTRANSLOT in one transaction, and the line's quantity after its lots (in the buffer and
    // in the stored line). Empty on success, else why nothing was stored.
    std::string Store(std::string_view unit_set, std::string_view inventory_unit);

    std::size_t Count() const { return m_rows.size(); }

    // A refusal ends the upload: nothing is stored after it.
    void Refuse() { m_refused = true; }

    bool Refused() const { return m_refused; }

private:
    struct Kept {
        LotFileRow row;
        Date expired;
    };

    Short m_use_order;
    Decimal m_remaining;
    std::set<std::string> m_lots; // the line's and the file's, as the server compares them
    std::vector<Kept> m_rows;
    std::string m_read_failure;
    bool m_refused = false;
};

// "Uploading Csv File failed.|" and the reason, for failures of the whole file.
std::string UploadFailed(std::string_view why);

} // namespace tv
