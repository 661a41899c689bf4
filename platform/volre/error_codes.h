#pragma once

namespace tv {

// The driver's error codes as the callers test them (the platform's ERRORCODE()).
inline constexpr int kErrorNone = 0;
inline constexpr int kErrorFileNotFound = 2;
inline constexpr int kErrorNoRecord = 33;
inline constexpr int kErrorFileNotOpen = 37;
inline constexpr int kErrorDuplicateKey = 40;
inline constexpr int kErrorInvalidKey = 45;
inline constexpr int kErrorFileSystem = 90;
// A procedure's views were entered again while they were being set up on this thread.
inline constexpr int kErrorViewSetupReentered = 411;

} // namespace tv
