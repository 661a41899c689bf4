#pragma once

#include <QApplication>

#include <gtest/gtest.h>
#include <memory>

namespace tv::qtview {

// One application for the whole test program, on the platform the test environment names (offscreen). It is
// destroyed when the tests end, before Qt's own globals go at exit.
class QtTestEnvironment final : public ::testing::Environment {
public:
    static QApplication& Application()
    {
        static int argc = 1;
        static char name[] = "host_qt_tests";
        static char* argv[] = { name, nullptr };
        if (!s_application) {
            s_application = std::make_unique<QApplication>(argc, argv);
            QApplication::setQuitOnLastWindowClosed(false);
        }
        return *s_application;
    }

    void TearDown() override { s_application.reset(); }

private:
    static inline std::unique_ptr<QApplication> s_application;
};

inline QApplication& TestApplication()
{
    static const bool registered = [] {
        ::testing::AddGlobalTestEnvironment(new QtTestEnvironment);
        return true;
    }();
    (void)registered;
    return QtTestEnvironment::Application();
}

} // namespace tv::qtview
