#pragma once

#include <cstddef>
#include <string>
#include <string_view>

struct TalvorenkishEntry;

namespace tv {
class ErrorClass;
class IniClass;
} // namespace tv

namespace tv::host {

// The module library loaded with dlopen, its entries resolved by name: by symbol where the name can be one,
// through the module's name table otherwise. Unloaded when destroyed.
class ModuleLibrary {
public:
    ModuleLibrary() = default;
    ~ModuleLibrary();
    ModuleLibrary(const ModuleLibrary&) = delete;
    ModuleLibrary& operator=(const ModuleLibrary&) = delete;

    // Empty when loaded, else why not (the library is not loaded then).
    std::string Load(const std::string& path);
    void Unload();

    bool IsLoaded() const { return m_handle != nullptr; }

    // TALVORENKISH:INIT, VORKENTRANSLATOR and TALVORENKISH:KILL.
    void Init(ErrorClass* errors, IniClass* ini) const;
    void Translate() const;
    void Kill() const;

    // Runs a window procedure that takes no arguments (TReceipt, TReceiptReturn). Empty when it ran, else why
    // it could not.
    std::string Open(std::string_view procedure) const;
    // False for an unknown procedure and for one that only says it is not built yet.
    bool IsBuilt(std::string_view procedure) const;

private:
    using Function = void (*)();

    const TalvorenkishEntry* FindEntry(std::string_view name) const;
    // By symbol when dlsym can carry the name, else through the name table; null when neither has it.
    Function Resolve(const std::string& name) const;

    void* m_handle = nullptr;
    const TalvorenkishEntry* m_table = nullptr;
    std::size_t m_count = 0;
    std::string m_path;
};

} // namespace tv::host
