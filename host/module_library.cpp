#include "host/module_library.h"

#include "module/frame/entry_table.h"

#include <cstring>
#include <dlfcn.h>

namespace tv::host {

namespace {

using InitFunction = void (*)(ErrorClass*, IniClass*);
using TableFunction = const TalvorenkishEntry* (*)(std::size_t*);

constexpr const char* kInitName = "TALVORENKISH:INIT";
constexpr const char* kKillName = "TALVORENKISH:KILL";
constexpr const char* kTranslatorName = "VORKENTRANSLATOR";
constexpr const char* kTableName = "talvorenkish_entry_table";

// Names with '@' are versioned symbols to the dynamic linker, so dlsym cannot find them.
bool SymbolCanCarry(const std::string& name)
{
    return name.find('@') == std::string::npos;
}

std::string LastLoaderError()
{
    const char* error = dlerror();
    return error == nullptr ? std::string("unknown error") : std::string(error);
}

template<class F> F As(void* symbol)
{
    F function = nullptr;
    static_assert(sizeof(function) == sizeof(symbol));
    std::memcpy(&function, &symbol, sizeof(function));
    return function;
}

} // namespace

ModuleLibrary::~ModuleLibrary()
{
    Unload();
}

std::string ModuleLibrary::Load(const std::string& path)
{
    Unload();
    dlerror();
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        return "cannot load the module library " + path + ": " + LastLoaderError();
    }
    void* table_symbol = dlsym(handle, kTableName);
    std::size_t count = 0;
    const TalvorenkishEntry* table = nullptr;
    if (table_symbol != nullptr) {
        table = As<TableFunction>(table_symbol)(&count);
    }
    if (table == nullptr || count == 0 || dlsym(handle, kInitName) == nullptr) {
        dlclose(handle);
        return "the library " + path + " is not the TALVORENKISH module (it has no entry table)";
    }
    m_handle = handle;
    m_table = table;
    m_count = count;
    m_path = path;
    return {};
}

void ModuleLibrary::Unload()
{
    if (m_handle != nullptr) {
        dlclose(m_handle);
    }
    m_handle = nullptr;
    m_table = nullptr;
    m_count = 0;
}

const TalvorenkishEntry* ModuleLibrary::FindEntry(std::string_view name) const
{
    for (std::size_t at = 0; at < m_count; ++at) {
        const TalvorenkishEntry& entry = m_table[at];
        if (name == entry.name || name == entry.procedure) {
            return &entry;
        }
    }
    return nullptr;
}

ModuleLibrary::Function ModuleLibrary::Resolve(const std::string& name) const
{
    if (m_handle == nullptr) {
        return nullptr;
    }
    if (SymbolCanCarry(name)) {
        if (void* symbol = dlsym(m_handle, name.c_str())) {
            return As<Function>(symbol);
        }
    }
    const TalvorenkishEntry* entry = FindEntry(name);
    return entry == nullptr ? nullptr : entry->function;
}

void ModuleLibrary::Init(ErrorClass* errors, IniClass* ini) const
{
    if (Function function = Resolve(kInitName)) {
        // The entry's own type; the table and dlsym only carry an address.
        reinterpret_cast<InitFunction>(function)(errors, ini);
    }
}

void ModuleLibrary::Translate() const
{
    if (Function function = Resolve(kTranslatorName)) {
        function();
    }
}

void ModuleLibrary::Kill() const
{
    if (Function function = Resolve(kKillName)) {
        function();
    }
}

std::string ModuleLibrary::Open(std::string_view procedure) const
{
    const TalvorenkishEntry* entry = FindEntry(procedure);
    if (entry == nullptr || entry->kind != TalvorenkishWindowEntry) {
        return "the module has no window procedure " + std::string(procedure);
    }
    if (std::strlen(entry->arguments) != 0) {
        return std::string(entry->procedure) + " takes arguments and is opened by the module's own windows";
    }
    // Resolved by its exported name, as a caller outside the module calls it.
    Function function = Resolve(entry->name);
    if (function == nullptr) {
        return "the module does not export " + std::string(entry->name);
    }
    function();
    return {};
}

bool ModuleLibrary::IsBuilt(std::string_view procedure) const
{
    const TalvorenkishEntry* entry = FindEntry(procedure);
    return entry != nullptr && entry->built != 0;
}

} // namespace tv::host
