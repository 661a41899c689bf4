/*
 * Declares the fixture that gives each browse test its own database, bound records and window,
 * together with helpers for running SQL and adding receipts.
 */
#pragma once

#include "platform/runtime/value.h"
#include "platform/ui/field_binding.h"
#include "platform/ui/window.h"
#include "platform/volre/error_class.h"
#include "platform/volre/framework/record_binding.h"
#include "platform/volre/framework/window_manager.h"
#include "tests/support/scratch_database.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace tv::testing {

// A fresh product database with a few suppliers and receipts, and a list window over them.
class BrowseDatabase : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    void Exec(const std::string& sql, const std::vector<Value>& values = {});
    std::int64_t Count(const std::string& sql, const std::vector<Value>& values = {});
    // SetUp inserts two suppliers, S1 and S2, but no receipts, so a test adds those it needs.
    void AddReceipt(int sys, const std::string& number, const std::string& date, const std::string& supplier,
        std::int64_t net_units, int trans_code = 1);

    static const char* ListLayout();

    ScratchDatabase m_database;
    ErrorClass m_errors;
    ValueMap m_locals;
    RecordBinding m_binding;
    // The manager is built on the window, so it is declared after it and destroyed before it.
    std::unique_ptr<Window> m_window;
    std::unique_ptr<WindowManager> m_manager;
};

} // namespace tv::testing
