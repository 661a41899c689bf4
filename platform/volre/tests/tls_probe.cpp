// Loaded by the thread tests: another library working on the data library's per-thread buffers.
#include "platform/volre/globals.h"
#include "platform/volre/records.h"

extern "C" {

// The calling thread's header buffer as this library sees it.
void* tv_probe_header_buffer() noexcept
{
    return &tv::INT4;
}

void tv_probe_set_site(const char* site) noexcept
{
    tv::INT4.SiteID = site;
    tv::GLO.SiteID = site;
}

tv::Long tv_probe_sys() noexcept
{
    return tv::INT4.Sys;
}
}
