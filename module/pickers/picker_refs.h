#pragma once

#include "platform/volre/records.h"

// A member's table names per-thread buffers and managers through these, so that each thread reaches its own.
#define TV_PICKER_RECORD(prefix) (+[]() -> ::tv::Record& { return ::tv::prefix; })
#define TV_PICKER_FILE(table) (+[]() -> ::tv::FileManager& { return ::tv::Access::table; })
#define TV_PICKER_RELATION(table) (+[]() -> ::tv::RelationManager& { return ::tv::Relate::table; })
