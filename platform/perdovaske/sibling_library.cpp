/*
 * Records INIT and KILL in the shared call log and keeps the adopted managers under the object's
 * own mutex. The pointers are stored as given and not owned here.
 */
#include "platform/perdovaske/sibling_library.h"

#include "platform/perdovaske/sibling_call_log.h"

namespace tv {

SiblingLibrary::SiblingLibrary(std::string_view name)
    : m_init_entry(std::string(name) + ":INIT")
    , m_kill_entry(std::string(name) + ":KILL")
{
}

void SiblingLibrary::Init(ErrorClass* errors, IniClass* ini)
{
    // Logged before the state is looked at, so a repeated INIT shows up as well, and before
    // m_mutex is taken, so the two locks are not nested.
    RecordSiblingCall(m_init_entry, errors, ini);
    const std::lock_guard lock(m_mutex);
    if (m_initialised) {
        return;
    }
    m_initialised = true;
    m_errors = errors;
    m_ini = ini;
}

void SiblingLibrary::Kill()
{
    RecordSiblingCall(m_kill_entry, nullptr, nullptr);
    const std::lock_guard lock(m_mutex);
    m_initialised = false;
    m_errors = nullptr;
    m_ini = nullptr;
}

bool SiblingLibrary::IsInitialised() const
{
    const std::lock_guard lock(m_mutex);
    return m_initialised;
}

ErrorClass* SiblingLibrary::Errors() const
{
    const std::lock_guard lock(m_mutex);
    return m_errors;
}

IniClass* SiblingLibrary::Ini() const
{
    const std::lock_guard lock(m_mutex);
    return m_ini;
}

} // namespace tv
