/*
 * Loads the built module library at run time and checks it from the outside, as a host would.
 * ModuleLibrary holds the loaded library and Entries reads its name table, which the export tests
 * compare with the expected names and the library's symbols. The load tests watch the process-wide
 * managers, which loading fills in and unloading clears, so they set those globals before the
 * library is opened.
 */
#include "module/frame/entry_table.h"
#include "platform/m5torv/m5torv.h"
#include "platform/ui/display.h"
#include "platform/volre/current.h"
#include "platform/volre/error_class.h"
#include "platform/volre/framework/ini_class.h"
#include "platform/volre/framework/request_globals.h"
#include "platform/volre/globals.h"

#include <algorithm>
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <iostream>
#include <set>
#include <string>
#include <vector>

namespace tv {
namespace {

// The names the module is called by, as the host and the other modules know them.
const std::vector<std::string> kExportedNames { "TALVORENKISH:INIT", "TALVORENKISH:KILL", "VORKENTRANSLATOR",
    "TRECEIPT@F", "FRECEIPT@Fs", "FININVDISCRCV@Fssss", "FRECEIPTDTL@Fssssssl", "CHANGEPRICERECEIVE@Fdsddddddss",
    "CHANGEUNITID@Fdsbsb", "UPLOADCSVRECEIVE@Fsd", "CSV_CHECK@Fsd", "SELECTNO_OUTSTANDPO_NOPROJECT@F",
    "SELECTNO_OUTSTANDPO_PROJECT@F", "SELECTLINE_OUTSTANDPO_NOPROJECT@F", "SELECTLINE_OUTSTANDPO_PROJECT@F",
    "SELECTSUPPID2@F", "SELECTSUPPSHIPTO@F", "SELECTNO_PORECEIVED_NOPROJECT@F", "SELECTNO_PORECEIVED_PROJECT@F",
    "SELECTLINE_PORECEIVED_NOPROJECT@F", "SELECTLINE_PORECEIVED_PROJECT@F", "SELECT_RECEIPT@F",
    "SELECT_POBATCHOUT_PROJECT@F", "SELECT_POBATCHOUT_NOPROJECT@F", "SELECT_POBATCHRECEIVED_NOPROJECT@F",
    "SELECT_POBATCHRECEIVED_PROJECT@F", "SELECTLOCATION_ITEMBALPRET@F", "SELECTLOCATION_ITEMBALPRET_NC@F",
    "SELECTLOCATION_SERVICESPRET@F", "SELECTLOCATION_REC@F", "SELECTLOCATION_REC_NC@F", "TRECEIPTRETURN@F",
    "FRECEIPTRETURN@Fs", "BROWSE_RECEIPTRETDTL@F", "FRECEIPTRETDTL@F", "FRECEIPTRETURNDTL@Fssssssl",
    "CHANGEPRICEPRET@Fdsddddddss", "CHANGEUNITIDRETURN@Fsllsbsb", "SELECT_POBATCH@F", "SELECT_PO@F", "SELECTNO_PO@F",
    "SELECTLINE_PO@F", "SELECT_PONO@F", "SELECT_POLINENO@F", "IN_CHOOSE_LOCATIONPRET@F",
    "SELECTLOCATIONWITHCALCULATE@F" };

using EntryTable = const TalvorenkishEntry* (*)(std::size_t*);

// A display that keeps the boxes it is shown.
class BoxDisplay final : public Display {
public:
    void WindowOpened(const Window&) override { }

    void WindowClosed(const Window&) override { }

    void ControlChanged(const Window&, const ControlChange&) override { }

    // Answers at once, so an entry that shows a box returns to the test without an operator.
    Button Ask(const MessageBox& box) override
    {
        boxes.push_back(box);
        return Button::Ok;
    }

    std::optional<std::string> AskFileName(const FileDialog&) override { return std::nullopt; }

    // Closes any window that asks for an action, so no test can hang in a window loop.
    OperatorAction NextAction(const Window&) override { return OperatorAction::Close(); }

    void ActionRefused(const Window&, const OperatorAction&, const std::string&) override { }

    std::vector<MessageBox> boxes;
};

// Owns one handle to the library and closes it at the end of the scope. Copying is deleted because
// two owners would each close the same handle.
class ModuleLibrary {
public:
    // RTLD_NOW makes an unresolved symbol fail the load itself and not a later call. RTLD_LOCAL
    // keeps the library's symbols out of the global scope, so the tests reach them through the
    // handle. A failed load leaves the handle null, which each test asserts before going on.
    ModuleLibrary()
        : m_handle(dlopen(TV_MODULE_LIBRARY, RTLD_NOW | RTLD_LOCAL))
    {
    }

    ~ModuleLibrary() { Unload(); }

    ModuleLibrary(const ModuleLibrary&) = delete;
    ModuleLibrary& operator=(const ModuleLibrary&) = delete;

    void* Handle() const { return m_handle; }

    // The null test matters: on Linux a null handle tells dlsym to search the global scope, which
    // could find a symbol from elsewhere.
    void* Symbol(const char* name) const { return m_handle == nullptr ? nullptr : dlsym(m_handle, name); }

    // Clears the handle after closing, so the destructor does nothing after an explicit Unload.
    void Unload()
    {
        if (m_handle != nullptr) {
            dlclose(m_handle);
            m_handle = nullptr;
        }
    }

private:
    void* m_handle;
};

// The pointers lead into the table the library hands out, so use them only while it is loaded. A
// missing table function gives an empty list, which the callers' size checks turn into a failure.
std::vector<const TalvorenkishEntry*> Entries(const ModuleLibrary& library)
{
    std::vector<const TalvorenkishEntry*> entries;
    auto table = reinterpret_cast<EntryTable>(library.Symbol("talvorenkish_entry_table"));
    if (table == nullptr) {
        return entries;
    }
    std::size_t count = 0;
    const TalvorenkishEntry* first = table(&count);
    for (std::size_t i = 0; first != nullptr && i < count; ++i) {
        entries.push_back(first + i);
    }
    return entries;
}

TEST(ModuleExportsTest, EveryExportedNameResolvesThroughTheNameTable)
{
    ModuleLibrary library;
    ASSERT_NE(library.Handle(), nullptr) << dlerror();
    const auto entries = Entries(library);
    // The count and the set comparison below work together: the set alone would hide a name listed
    // twice.
    ASSERT_EQ(entries.size(), kExportedNames.size());

    std::set<std::string> names;
    std::vector<std::string> not_built;
    for (const TalvorenkishEntry* entry : entries) {
        EXPECT_NE(entry->function, nullptr) << entry->name;
        names.insert(entry->name);
        // Entries that are not built are reported in the test output and do not fail the test.
        if (entry->built == 0) {
            not_built.push_back(entry->procedure);
        }
    }
    EXPECT_EQ(names, std::set<std::string>(kExportedNames.begin(), kExportedNames.end()));
    std::cout << not_built.size() << " of " << entries.size() << " entries are not built yet:";
    for (const std::string& procedure : not_built) {
        std::cout << ' ' << procedure;
    }
    std::cout << '\n';
    // Every line form of a document is built: the receipt's and the return's.
    for (const char* procedure : { "fReceiptDtl", "fReceiptReturnDtl" }) {
        EXPECT_EQ(std::count(not_built.begin(), not_built.end(), procedure), 0) << procedure;
    }

    // Until its subsystem defines it, an entry tells the operator and answers ResponseCancelled.
    for (const TalvorenkishEntry* entry : entries) {
        // Built entries are skipped because the call would run the real procedure, and entries
        // with arguments because the call below passes none.
        if (entry->built != 0 || std::string(entry->arguments) != "") {
            continue;
        }
        // A new display for each entry, so the count of one box belongs to that entry alone.
        BoxDisplay display;
        DisplayScope scope(display);
        // Starts from the opposite response, so the entry itself must have set ResponseCancelled.
        framework::ResponseGlobal() = ResponseCompleted;
        // The cast to a function without parameters holds only because entries with an argument
        // code were skipped above.
        reinterpret_cast<void (*)()>(entry->function)();
        EXPECT_EQ(framework::ResponseGlobal(), ResponseCancelled) << entry->procedure;
        ASSERT_EQ(display.boxes.size(), 1U) << entry->procedure;
        EXPECT_EQ(display.boxes[0].title, "Information");
        EXPECT_EQ(display.boxes[0].text, std::string(entry->procedure) + " is not built yet.");
    }
}

TEST(ModuleExportsTest, TheFrameEntriesAreAlsoSymbolsOfTheirOwnNames)
{
    ModuleLibrary library;
    ASSERT_NE(library.Handle(), nullptr) << dlerror();
    const auto entries = Entries(library);
    ASSERT_GE(entries.size(), 3U);
    // These names are looked up as strings; the colon in two of them could not stand in a C++
    // identifier.
    for (const char* name : { "TALVORENKISH:INIT", "TALVORENKISH:KILL", "VORKENTRANSLATOR" }) {
        void* symbol = library.Symbol(name);
        EXPECT_NE(symbol, nullptr) << name;
        bool in_table = false;
        for (const TalvorenkishEntry* entry : entries) {
            // Name and address must match in the same entry; a right name with another function's
            // address does not count.
            in_table
                = in_table || (std::string(entry->name) == name && reinterpret_cast<void*>(entry->function) == symbol);
        }
        EXPECT_TRUE(in_table) << name;
    }
}

TEST(ModuleLoadTest, LoadingSetsTheModulesManagersAndTheRightsLibrary)
{
    // Both managers are emptied first, so whatever is found after the load was put there by the
    // library.
    CurrentErrors = nullptr;
    CurrentINI = nullptr;
    ModuleLibrary library;
    ASSERT_NE(library.Handle(), nullptr) << dlerror();

    ASSERT_NE(CurrentErrors.load(), nullptr);
    ASSERT_NE(CurrentINI.load(), nullptr);
    EXPECT_EQ(CurrentINI.load()->FileName(), "talvorenkish.INI");
    // The trailing blanks are part of the stored value, so the comparison includes them.
    EXPECT_EQ(GLO.AppNameDesc.Get().str(), "brelk               ");
    const RightsPath path = CurrentRightsPath();
    EXPECT_EQ(path.path, "SEC");
    EXPECT_EQ(path.second, "");
    EXPECT_EQ(path.third, "");
    EXPECT_EQ(path.numbers, (std::array<Long, 3> { 0, 1, 1 }));
    const RightsFont font = CurrentRightsFont();
    EXPECT_EQ(font.name, "Ms Sans Serif");
    EXPECT_EQ(font.numbers, (std::array<Long, 7> { 0, 8, 0, 0, 0, 400, 0 }));

    // Unloaded by hand, before the scope ends, so that the effects of unloading can be tested.
    library.Unload();
    // RTLD_NOLOAD loads nothing and gives a handle only if the library is still in memory, so null
    // proves that it has really gone.
    EXPECT_EQ(dlopen(TV_MODULE_LIBRARY, RTLD_NOW | RTLD_NOLOAD), nullptr) << "the library stayed loaded";
    // The managers must be null again, or they would point at objects that went away with the
    // library.
    EXPECT_EQ(CurrentErrors.load(), nullptr);
    EXPECT_EQ(CurrentINI.load(), nullptr);
}

TEST(ModuleLoadTest, AnErrorManagerAlreadyInUseIsKept)
{
    // Declared before the library, so it is destroyed after it and outlives every use the library
    // makes of it.
    ErrorClass host_errors;
    CurrentErrors = &host_errors;
    ModuleLibrary library;
    ASSERT_NE(library.Handle(), nullptr) << dlerror();
    EXPECT_EQ(CurrentErrors.load(), &host_errors);
    // The two managers are handled separately: an error manager already present does not stop the
    // INI manager from being set.
    EXPECT_NE(CurrentINI.load(), nullptr);
    library.Unload();
    // The global still points at host_errors, a local of this test, and must not keep that address
    // once the test returns.
    CurrentErrors = nullptr;
}

} // namespace
} // namespace tv
