#pragma once

#include "module/pickers/picker_window.h"

namespace tv {

// Browse_ReceiptRetDtl: the receipt lines the return line in the INTRANSDTL buffer gives back, kept through
// fReceiptRetDtl. On the picker template, with update buttons, the window's own rights and the document's
// lock: a locked return (see return_links::DocumentLocked) keeps Insert and Delete disabled, also after the
// window regains the focus.
class ReturnLinksList final : public PickerWindow {
public:
    explicit ReturnLinksList(Window& window);

    Byte TakeWindowEvent() override;

protected:
    void AfterOpen() override;

private:
    void ApplyDocumentLock();
};

} // namespace tv
