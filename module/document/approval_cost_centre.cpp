/*
 * Checks that the extra fields of the header in INT4 name existing cost centres at the level
 * configured for each field. It reads the captions from ZVSETUP and the levels from the settings,
 * then looks up the four fields in turn and stops at the first failure. That failure is reported
 * through Refuse and, off the list, handed to the form's hooks.
 */
#include "module/document/approval.h"
#include "module/document/approval_messages.h"
#include "module/frame/settings.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"
#include "platform/volre/records.h"

#include <array>

namespace tv::approval {

namespace {

// Level 0, also the result of an absent or unparsable setting, exempts the field from the check.
Short Level(int field)
{
    const std::optional<Decimal> level
        = Decimal::Parse(Trim(GetConfig("PR_ExtraField" + std::to_string(field), Value("0"))));
    return level ? static_cast<Short>(level->ToInt()) : Short { 0 };
}

} // namespace

bool CheckExtraFieldCostCentre(Path path, const FormHooks* hooks, bool detail_approved)
{
    Access::ZVSETUP.Open();
    ZVS.ID = 1;
    const bool setup_found = Access::ZVSETUP.TryFetch(ZVS.KEY1) == 0;
    Access::ZVSETUP.Close();
    if (!setup_found) {
        ZVS.Clear();
    }
    // The immediate path counts as a form here, though it clears and focuses nothing when it has
    // no hooks.
    const bool form = path != Path::List;
    if (INT4.Approved != 0 || INT4.Void_ != 0 || (form && detail_approved)
        || TrimRight(GetConfig("PR_ExtraFieldAsCC", Value("0"))) == "0") {
        return true;
    }
    const std::array<std::string, 4> values { INT4.String1.Trimmed(), INT4.String2.Trimmed(), INT4.String3.Trimmed(),
        INT4.String4.Trimmed() };
    const std::array<std::string, 4> captions { ZVS.Hdr1Name.Trimmed(), ZVS.Hdr2Name.Trimmed(), ZVS.Hdr3Name.Trimmed(),
        ZVS.Hdr4Name.Trimmed() };
    Access::GLCOSTCENTER.Open();
    bool passed = true;
    for (int k = 1; k <= 4 && passed; ++k) {
        const Short level = Level(k);
        if (level == 0) {
            continue;
        }
        const auto index = static_cast<std::size_t>(k - 1);
        GLC8.Level_ = level;
        GLC8.CostCenterID = values[index];
        const bool found = Access::GLCOSTCENTER.TryFetch(GLC8.KEY1) == 0;
        // A header cost centre fails just like an unknown one.
        if (found && GLC8.IsHeader != 1) {
            continue;
        }
        passed = false;
        Refuse(Refusal::CostCentre, path, captions[index]);
        if (form && hooks != nullptr) {
            if (hooks->clear_extra_field) {
                hooks->clear_extra_field(k);
            }
            if (hooks->focus_extra_field) {
                hooks->focus_extra_field(k);
            }
        }
    }
    Access::GLCOSTCENTER.Close();
    return passed;
}

} // namespace tv::approval
