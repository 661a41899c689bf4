/*
 * Fills the shared header and line buffers from stored rows by opening both files, fetching by key
 * and closing them again.
 */
#include "tests/support/document_buffers.h"

#include "platform/volre/records.h"

#include <gtest/gtest.h>
#include <string>

namespace tv::testing {

void LoadDocumentLine(std::string_view site, Long sys, Long line)
{
    Access::INTRANSHDR.Open();
    Access::INTRANSDTL.Open();
    INT4.SiteID = std::string(site);
    INT4.Sys = sys;
    const int header = Access::INTRANSHDR.Fetch(INT4.KEY1);
    INT2.SiteID = std::string(site);
    INT2.Sys = sys;
    INT2.LineNo = line;
    const int row = Access::INTRANSDTL.Fetch(INT2.KEY1);
    Access::INTRANSDTL.Close();
    Access::INTRANSHDR.Close();
    // Checked only after both files are closed, because a failing ASSERT returns at once and would
    // leave them open.
    ASSERT_EQ(header, 0) << "no header " << site << "/" << sys;
    ASSERT_EQ(row, 0) << "no line " << site << "/" << sys << "/" << line;
}

} // namespace tv::testing
