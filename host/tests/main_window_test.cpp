// The program's own window speaks the session's language like the module's windows do.
#include "host/main_window.h"
#include "host/module_library.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace tv::host {
namespace {

// The module library is default-constructed and not loaded, which shows that the window and its
// captions need no module on disk.
std::vector<std::string> Captions(std::string_view language)
{
    const ModuleLibrary module;
    MainWindow main(module, "CLERK at JKT", language);
    Window& window = main.GetWindow();
    std::vector<std::string> captions;
    // The captions come back in this order, which the expected lists must follow. The ampersand in
    // "E&xit" is part of the text.
    for (const char* name : { "?RECEIVING", "?PURCHASERETURN", "?EXIT" }) {
        captions.push_back(window.Text(window.Find(name)));
    }
    return captions;
}

TEST(MainWindowCaptions, FollowTheSessionsLanguage)
{
    EXPECT_EQ(Captions("en"), (std::vector<std::string> { "Receiving", "Purchase Return", "E&xit" }));
    EXPECT_EQ(Captions("id"), (std::vector<std::string> { "Penerimaan", "Retur Pembelian", "&Keluar" }));
}

} // namespace
} // namespace tv::host
