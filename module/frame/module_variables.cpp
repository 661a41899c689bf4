#include "module/frame/module_variables.h"

namespace tv {

constinit ModuleGlo Glo;
// Not constinit: not every compiler builds its text member at compile time.
SharedGlobal<CString<11>> LastLineLocation;
SharedGlobal<CString<11>> LastReturnLineLocation;
constinit std::atomic<Byte> ModuleInitDone { 0 };
constinit std::atomic<Byte> ModuleKillDone { 0 };

void ClearModuleVariables()
{
    Glo.FromSuppGroup = Long { 0 };
    Glo.ToSuppGroup = Long { 0 };
    LastLineLocation = CString<11> {};
    LastReturnLineLocation = CString<11> {};
    ModuleInitDone = 0;
    ModuleKillDone = 0;
}

} // namespace tv
