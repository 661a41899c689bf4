#pragma once

#include <array>
#include <initializer_list>
#include <string_view>

namespace tv {

// The header fields that the server derives (approved flag, net amount) or that another window or action
// owns (printed and posted flags, invoice number). A write of the INTRANSHDR buffer never carries them: the
// buffer may have been read before they changed.
inline constexpr std::array<std::string_view, 5> kHeaderFieldsKeptAsStored { "Approved", "Printed", "Posted",
    "InvoiceNo", "NetAmt" };

// Writes the INTRANSHDR buffer over its stored row, except the fields above; the driver's code (33 when the
// row is gone), reported by the caller.
int WriteHeaderBack();

// Writes only the named fields of the INTRANSHDR buffer over its stored row; the driver's code.
int WriteHeaderFields(std::initializer_list<std::string_view> fields);

} // namespace tv
