/*
 * Defines the two shared manager pointers, null until something stores one.
 */
#include "platform/volre/current.h"

namespace tv {

std::atomic<ErrorClass*> CurrentErrors { nullptr };
std::atomic<IniClass*> CurrentINI { nullptr };

} // namespace tv
