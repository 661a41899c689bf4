/*
 * Checks how the library wrapper refuses and accepts: Load and Open answer with a message, and an
 * empty one means success. The second test is compiled only when the build defines the module's
 * path.
 */
#include "host/module_library.h"

#include <gtest/gtest.h>

namespace tv::host {
namespace {

TEST(ModuleLibrary, RefusesWhatIsNotTheModule)
{
    ModuleLibrary missing;
    const auto no_file = missing.Load("/nonexistent/libtalvorenkish.so");
    EXPECT_NE(no_file.find("cannot load the module library /nonexistent/libtalvorenkish.so"), std::string::npos)
        << no_file;
    EXPECT_FALSE(missing.IsLoaded());

    ModuleLibrary other;
    // This file differs from the missing one in its message: it is recognised as something other
    // than the module, and IsLoaded stays false as well.
    const auto not_ours = other.Load(TALVORENKISH_NOT_A_MODULE);
    EXPECT_NE(not_ours.find("is not the TALVORENKISH module"), std::string::npos) << not_ours;
    EXPECT_FALSE(other.IsLoaded());
    EXPECT_NE(other.Open("TReceipt"), "") << "nothing runs from a library that is not loaded";
}

#ifdef TALVORENKISH_MODULE
TEST(ModuleLibrary, ResolvesEntriesByNameAndOpensOnlyTheListsFromOutside)
{
    ModuleLibrary module;
    // Fatal, since the checks below mean nothing without a loaded module.
    ASSERT_EQ(module.Load(TALVORENKISH_MODULE), "");
    EXPECT_NE(module.Open("fReceipt").find("takes arguments"), std::string::npos)
        << "a form needs its caller's arguments";
    EXPECT_NE(module.Open("NoSuchWindow").find("has no window procedure NoSuchWindow"), std::string::npos);
    EXPECT_NE(module.Open("SELECT_PO").find("has no window procedure"), std::string::npos)
        << "a dispatcher is not a window";
    EXPECT_FALSE(module.IsBuilt("NoSuchWindow"));
    module.Kill(); // resolved by its symbol; a second call changes nothing
    module.Kill();
    module.Unload();
    EXPECT_FALSE(module.IsLoaded());
}
#endif

} // namespace
} // namespace tv::host
