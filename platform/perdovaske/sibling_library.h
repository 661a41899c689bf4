#pragma once

#include <mutex>
#include <string>
#include <string_view>

namespace tv {

class ErrorClass;
class IniClass;

// The start-up state of one sibling library. Every INIT and KILL is logged; the first INIT after start or
// after a KILL adopts the caller's managers (null leaves that manager unset), later ones change nothing until
// the next KILL, so that several modules sharing the library cannot swap its managers under each other.
class SiblingLibrary {
public:
    explicit SiblingLibrary(std::string_view name);

    void Init(ErrorClass* errors, IniClass* ini);
    void Kill();

    bool IsInitialised() const;
    ErrorClass* Errors() const;
    IniClass* Ini() const;

private:
    const std::string m_init_entry;
    const std::string m_kill_entry;
    mutable std::mutex m_mutex;
    bool m_initialised = false;
    ErrorClass* m_errors = nullptr;
    IniClass* m_ini = nullptr;
};

} // namespace tv
