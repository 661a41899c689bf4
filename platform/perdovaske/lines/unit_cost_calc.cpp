#include "platform/perdovaske/lines/landed_cost.h"
#include "platform/perdovaske/lines/line_procedures.h"
#include "platform/volre/framework/request_globals.h"
#include "platform/volre/framework/window_manager.h"
#include "platform/volre/framework/window_procedure.h"
#include "platform/volre/globals.h"

#include <exception>
#include <string>

namespace tv {

namespace {

constexpr std::string_view kProcedure = "UNITCOST_CALC";
constexpr std::string_view kResource = "perdovaske_unitcost_calc";

// Shows the landed unit costs of the document's normal lines; Save writes them.
class UnitCostForm final : public WindowManager {
public:
    UnitCostForm(Window& window, std::string site, Long sys)
        : WindowManager(window)
        , m_site(std::move(site))
        , m_sys(sys)
    {
    }

    Byte Init() override
    {
        if (const Byte answer = WindowManager::Init(); answer != LevelGoOn) {
            return answer;
        }
        SetCancelControl(GetWindow().Control("?CANCEL"));
        SetOkControl(GetWindow().Control("?OK"));
        Open(GetWindow(), nullptr);
        m_lines = landed_cost::SpreadTrailers(landed_cost::ReadCostLines(m_site, m_sys));
        std::vector<ListRow> rows;
        for (const landed_cost::LandedLine& line : m_lines) {
            ListRow row;
            row.cells = { Value(line.line_no), Value(line.item_id), Value(line.qty), Value(line.own_value),
                Value(line.allocated), Value(line.unit_cost) };
            row.id = line.line_no;
            rows.push_back(std::move(row));
        }
        GetWindow().SetRows(GetWindow().Control("?LIST"), std::move(rows));
        return LevelGoOn;
    }

    Byte TakeCompleted() override
    {
        if (const std::string why = landed_cost::StoreUnitCosts(m_site, m_sys, m_lines); !why.empty()) {
            ReportError("save the unit costs", why);
            return LevelConsumed;
        }
        return WindowManager::TakeCompleted();
    }

private:
    std::string m_site;
    Long m_sys;
    std::vector<landed_cost::LandedLine> m_lines;
};

} // namespace

void UNITCOST_CALC(std::string_view site, Long sys)
{
    try {
        RunWindowProcedure<UnitCostForm>(kProcedure, nullptr, kResource, nullptr, std::string(site), sys);
    } catch (const std::exception& failure) {
        framework::ReportProcedureFailure(kProcedure, failure.what());
        framework::ResponseGlobal() = ResponseCancelled;
    }
}

} // namespace tv
