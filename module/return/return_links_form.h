#pragma once

#include "module/frame/errors_procedure_name.h"
#include "module/return/return_links_rules.h"
#include "platform/volre/framework/window_manager.h"
#include "platform/volre/report/toolbar.h"

#include <memory>
#include <optional>
#include <string>

namespace tv {

class ReturnLinkFile;

// fReceiptRetDtl: one link of the return line in the INTRANSDTL buffer, in the INRETURNDTL buffer. An insert
// starts with the whole line's quantity and opens the receipt-line picker at once; the receipt line's costs
// follow the line named; QT is restated in the inventory unit. A link is stored only when it names a received
// line, links that line once and keeps the line's links within its quantity; a locked return's links are
// neither added, changed nor deleted.
class ReturnLinkForm final : public WindowManager {
public:
    explicit ReturnLinkForm(Window& window);
    ~ReturnLinkForm() override;

    Byte Init() override;
    Byte Kill() override;
    Byte PrimeFields() override;
    using WindowManager::Run;
    Byte Run(UShort number, Byte request) override;
    Byte TakeAccepted() override;
    Byte InsertAction() override;
    Byte ChangeAction() override;

private:
    int ControlNamed(std::string_view name) const;
    void RegisterHistory();
    void ReadReturnLine();
    void ApplyQuantityPictures();
    void ConvertQuantity();
    void TakeReceiptLine();
    void PickReceiptLine();
    Byte Refuse(const std::string& text, std::string_view control);
    // The write of a new (`insert`) or changed link, once the link passes its checks.
    Byte CheckedWrite(bool insert);

    std::unique_ptr<ReturnLinkFile> m_file;
    ToolbarClass m_toolbar;
    std::optional<return_links::LinkKey> m_stored;
    return_links::LinkItem m_item;
    std::string m_qt_unit;
    // Why the shown Qty is not QT restated, after a conversion that could not be made.
    std::string m_unconverted;
    bool m_locked = false;
    ErrorsProcedureName m_procedure_name;
    bool m_relations_open = false;
};

} // namespace tv
