/*
 * Checks which state belongs to a thread and which is shared: record buffers, request globals and
 * procedure names are kept per thread, the user context is common to all. The tests set values on
 * the main thread, let a second thread read and change them, and compare after join. One test
 * loads a probe library to show that its code reaches the same per-thread buffers. The last one
 * follows an error report to its sink.
 */
#include "platform/volre/error_class.h"
#include "platform/volre/globals.h"
#include "platform/volre/records.h"

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <string>
#include <thread>

namespace tv {
namespace {

TEST(ThreadBuffers, EachThreadHasItsOwnBuffersAndRequestGlobals)
{
    INT4.Clear();
    INT4.SiteID = "MAIN";
    GlobalRequest = RequestChange;
    GLO.Sys = 11;
    std::string seen_site;
    // Starts at a value the other thread must overwrite, so the 0 expected below proves a real
    // read. The same goes for the -1 of seen_sys.
    Byte seen_request = 99;
    Long seen_sys = -1;
    std::thread other([&] {
        // Reads come before the writes, so they show the initial state of a new thread.
        seen_site = INT4.SiteID.str();
        seen_request = GlobalRequest;
        seen_sys = GLO.Sys;
        INT4.SiteID = "OTHER";
        GlobalRequest = RequestDelete;
        GLO.Sys = 22;
    });
    // The captured locals may be read only after join, which also orders the other thread's writes
    // before the checks.
    other.join();
    EXPECT_EQ(seen_site, "");
    EXPECT_EQ(seen_request, 0);
    EXPECT_EQ(seen_sys, 0);
    EXPECT_EQ(INT4.SiteID.str(), "MAIN");
    EXPECT_EQ(GlobalRequest, RequestChange);
    EXPECT_EQ(GLO.Sys.Get(), 11);
    // The test thread goes on to run other tests, so its request is put back to none.
    GlobalRequest = 0;
}

TEST(ThreadBuffers, UserContextIsSharedByAllThreads)
{
    GLO.CurrentLogin = "CLERK";
    std::string seen;
    std::thread other([&] { seen = GLO.CurrentLogin.Get().Trimmed(); });
    other.join();
    EXPECT_EQ(seen, "CLERK");
    EXPECT_EQ(GLO.CurrentLogin.Get().str(), "CLERK       ") << "STRING(12) is blank-padded";
}

TEST(ThreadBuffers, AnotherLibrarySeesTheSameBufferOfEachThread)
{
    // RTLD_LOCAL keeps the probe's own symbols out of the global scope, yet its reference to INT4
    // must still resolve to the buffer used here.
    void* probe = ::dlopen(TV_VOLRE_TLS_PROBE, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(probe, nullptr) << ::dlerror();
    using BufferFn = void* (*)();
    using SetFn = void (*)(const char*);
    // The probe exports its functions with C linkage, so dlsym finds them under their plain names.
    auto buffer = reinterpret_cast<BufferFn>(::dlsym(probe, "tv_probe_header_buffer"));
    auto set_site = reinterpret_cast<SetFn>(::dlsym(probe, "tv_probe_set_site"));
    ASSERT_NE(buffer, nullptr);
    ASSERT_NE(set_site, nullptr);

    EXPECT_EQ(buffer(), static_cast<void*>(&INT4));
    set_site("FROMLIB");
    EXPECT_EQ(INT4.SiteID.str(), "FROMLIB");
    EXPECT_EQ(GLO.SiteID.Get().str(), "FROMLIB");

    void* other_buffer = nullptr;
    std::string other_site;
    std::thread other([&] {
        other_buffer = buffer();
        other_site = INT4.SiteID.str();
    });
    other.join();
    EXPECT_NE(other_buffer, static_cast<void*>(&INT4));
    EXPECT_EQ(other_site, "");
    ::dlclose(probe);
}

TEST(ErrorManager, ProcedureNamesAreKeptPerThread)
{
    ErrorClass errors;
    // Names form a stack. A name pushes, while an empty or omitted name pops: after TReceipt and
    // fReceipt, one pop uncovers TReceipt.
    errors.SetProcedureName("TReceipt");
    errors.SetProcedureName("fReceipt");
    std::string other_name = "unset";
    std::thread other([&] {
        other_name = errors.GetProcedureName();
        errors.SetProcedureName("TReceiptReturn");
    });
    other.join();
    EXPECT_EQ(other_name, "");
    EXPECT_EQ(errors.GetProcedureName(), "fReceipt");
    errors.SetProcedureName("");
    EXPECT_EQ(errors.GetProcedureName(), "TReceipt");
    errors.SetProcedureName();
    // The previous call emptied the stack. This one pops an empty stack, which must do no harm.
    errors.SetProcedureName();
    EXPECT_EQ(errors.GetProcedureName(), "");
}

TEST(ErrorManager, ReportsGoToTheSinkWithTableAndMessage)
{
    ErrorClass errors;
    std::vector<ErrorReport> reports;
    // The sink appends to a local vector by reference, so no report may be thrown after this test
    // returns.
    errors.SetSink([&](const ErrorReport& report) { reports.push_back(report); });
    errors.SetProcedureName("fReceipt");
    errors.ThrowFile(90, "INTRANSHDR", "Insert", "disk I/O error");
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].procedure, "fReceipt");
    EXPECT_NE(reports[0].text.find("INTRANSHDR"), std::string::npos);
    EXPECT_NE(reports[0].text.find("disk I/O error"), std::string::npos);
    ASSERT_TRUE(errors.LastReport().has_value());
    EXPECT_EQ(errors.LastReport()->code, 90);
}

} // namespace
} // namespace tv
