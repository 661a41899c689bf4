// A program that links the database driver but not the server: it loads the module, starts and stops it,
// unloads it (and the server library with it) and ends. Whatever the unloaded libraries left with the driver
// that still refers to their code would crash it at exit.
#include "platform/sql/database.h"

#include <cstdio>
#include <dlfcn.h>

namespace {

using Init = void (*)(void*, void*);
using Kill = void (*)();

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: module_unload_probe MODULE\n");
        return 2;
    }
    void* module = dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
    if (module == nullptr) {
        std::fprintf(stderr, "cannot load %s: %s\n", argv[1], dlerror());
        return 1;
    }
    void* init = dlsym(module, "TALVORENKISH:INIT");
    void* kill = dlsym(module, "TALVORENKISH:KILL");
    if (init == nullptr || kill == nullptr) {
        std::fprintf(stderr, "%s has no frame entries\n", argv[1]);
        dlclose(module);
        return 1;
    }
    reinterpret_cast<Init>(init)(nullptr, nullptr);
    reinterpret_cast<Kill>(kill)();
    if (dlclose(module) != 0) {
        std::fprintf(stderr, "cannot unload %s: %s\n", argv[1], dlerror());
        return 1;
    }
    return tv::sql::Database::IsOpen() ? 1 : 0;
}
