// talvorenkish-db create FILE: makes a new database with the schema and the demo data.

#include "platform/m5torv/demo_rights.h"
#include "platform/server/database_files.h"
#include "platform/volre/globals.h"

#include <cstdio>
#include <string_view>

namespace {

int Usage()
{
    std::fprintf(stderr, "usage: talvorenkish-db create FILE\n");
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3 || std::string_view(argv[1]) != "create") {
        return Usage();
    }
    const std::string path = argv[2];
    const tv::sql::Status created = tv::CreateDemoDatabase(path, tv::GLO.AppNumQueue.Get());
    if (!created.IsOk()) {
        std::fprintf(stderr, "talvorenkish-db: %s\n", created.Message().c_str());
        return 1;
    }
    std::printf("Created %s\n", path.c_str());
    return 0;
}
