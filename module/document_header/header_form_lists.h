#pragma once

#include "platform/runtime/field_types.h"
#include "platform/volre/browse/nqv_sql1.h"

#include <string_view>

namespace tv {

class HeaderRuleHost;
class WindowManager;

// The header's lines: Insert, Change and Delete refuse without their rights and on an approved or void
// stored header; the rows open the line form.
class HeaderLineList final : public NqvSql1 {
public:
    explicit HeaderLineList(HeaderRuleHost& form)
        : m_form(form)
    {
    }

    Byte Insert() override;
    Byte Change() override;
    Byte Delete() override;
    Byte CallUpdate(Byte request) override;

private:
    bool RefusedByStoredHeader(std::string_view approved_text, std::string_view void_text, bool ask_detail_approved);
    // The header is stored first, so that the line form finds its header row.
    void StoreUnlessVoid();
    void AfterLineForm(Byte request, Byte response);

    HeaderRuleHost& m_form;
};

// The header's approval rows, read-only; column 1 shows the approved icon.
class HeaderApprovalList final : public NqvSql1 {
public:
    void UpdateQueue(BrowseRow& row) override;
};

// The header's additional remarks, edited in the remarks form.
class HeaderRemarksList final : public NqvSql1 {
public:
    explicit HeaderRemarksList(HeaderRuleHost& form)
        : m_form(form)
    {
    }

    Byte Insert() override;
    Byte Change() override;
    Byte Delete() override;
    Byte CallUpdate(Byte request) override;

private:
    HeaderRuleHost& m_form;
};

// The three lists' set-up on the open window; again when the window primes the next header.
void SetUpLineList(HeaderLineList& list, WindowManager& manager);
void SetUpApprovalList(HeaderApprovalList& list, WindowManager& manager);
void SetUpRemarksList(HeaderRemarksList& list, WindowManager& manager);

// The approved icon of the approval list, icon 1.
inline constexpr int kApprovedIcon = 1;

} // namespace tv
