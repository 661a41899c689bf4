/*
 * Builds the demo access rights and writes them through rights_store in one transaction. A table
 * gives each governed window its restricting and price areas as bit masks; GrantDemoRights derives
 * the masks to store from it, for the full-rights logins and then the restricted one, and finally
 * copies login levels from DBA.ZVLogin. The first error ends the work and is returned.
 * CreateDemoDatabase creates the database first, since seeding reads its login table.
 */
#include "platform/m5torv/demo_rights.h"

#include "platform/m5torv/rights_store.h"
#include "platform/server/database_files.h"
#include "platform/sql/connection.h"
#include "platform/sql/statement.h"
#include "platform/sql/transaction.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tv {

namespace {
// Turns area numbers into a mask: Bits({ 5 }) is 32. Areas must lie in 0 to 31, as a larger shift
// is undefined.
constexpr std::uint32_t Bits(std::initializer_list<int> areas)
{
    std::uint32_t bits = 0;
    for (const int area : areas) {
        bits |= std::uint32_t { 1 } << area;
    }
    return bits;
}

// Both ends are included: BitRange(1, 10) sets bits 1 to 10, which is 2046.
constexpr std::uint32_t BitRange(int first, int last)
{
    std::uint32_t bits = 0;
    for (int area = first; area <= last; ++area) {
        bits |= std::uint32_t { 1 } << area;
    }
    return bits;
}

// The governed windows under their registered names, with the places of their "Restrict" areas and of
// the areas that show or change prices.
struct GovernedWindow {
    std::string_view name;
    std::uint32_t restrict_areas;
    std::uint32_t price_areas;
};

constexpr GovernedWindow kGovernedWindows[] = {
    { "TReceipt", Bits({ 5 }), Bits({ 7 }) },
    { "fReceipt", 0, Bits({ 4 }) },
    { "fReceiptDtl", Bits({ 18 }), BitRange(1, 10) },
    { "ChangePriceReceive", 0, Bits({ 1 }) },
    { "TReceiptReturn", Bits({ 5 }), Bits({ 7 }) },
    { "fReceiptReturn", 0, Bits({ 4 }) },
    { "Browse_ReceiptRetDtl", 0, 0 },
    { "fReceiptReturnDtl", Bits({ 17 }), BitRange(1, 10) },
    { "ChangePricePRet", 0, Bits({ 1 }) },
    { "SelectPOWithP", 0, Bits({ 1 }) },
    { "SelectPONoP", 0, Bits({ 1 }) },
};

constexpr std::string_view kFullRightsLogins[] = { "CLERK", "APPROVER", "SUPER", "CLERKSBY" };
constexpr std::string_view kRestrictedLogin = "GUEST";
constexpr std::uint32_t kAllAreas = 0xFFFFFFFFu;

// Reads all logins into memory before any level is stored. Step yields a false value after the
// last row, which ends the loop; an error at any step returns without a partial list.
sql::Result<std::vector<std::pair<std::string, Long>>> ReadLoginLevels()
{
    auto connection = sql::Connection::Current();
    if (!connection) {
        return connection.GetError();
    }
    auto statement = connection.Value()->Prepare("SELECT LoginID, SecurityLevel FROM DBA.ZVLogin ORDER BY LoginID");
    if (!statement) {
        return statement.GetError();
    }
    std::vector<std::pair<std::string, Long>> levels;
    while (true) {
        auto row = statement.Value().Step();
        if (!row) {
            return row.GetError();
        }
        if (!row.Value()) {
            return levels;
        }
        levels.emplace_back(statement.Value().ColumnText(0), static_cast<Long>(statement.Value().ColumnInt(1)));
    }
}

sql::Status GrantDemoRights(Long app)
{
    for (const GovernedWindow& window : kGovernedWindows) {
        // Restricting areas limit a user when held, so even full rights leave them out: for
        // TReceipt, clearing area 5 gives 0xFFFFFFDF.
        const std::uint32_t full = kAllAreas & ~window.restrict_areas;
        for (const std::string_view login : kFullRightsLogins) {
            if (auto granted = rights_store::StoreRights(app, window.name, Grantee::User(login), full); !granted) {
                return granted;
            }
        }
        // GUEST also loses the price areas; for TReceipt, clearing area 7 as well gives
        // 0xFFFFFF5F.
        const std::uint32_t without_prices = full & ~window.price_areas;
        if (auto granted = rights_store::StoreRights(app, window.name, Grantee::User(kRestrictedLogin), without_prices);
            !granted) {
            return granted;
        }
    }
    auto levels = ReadLoginLevels();
    if (!levels) {
        return levels.ToStatus();
    }
    for (const auto& [login, level] : levels.Value()) {
        if (auto stored = rights_store::StoreUserLevel(app, login, level); !stored) {
            return stored;
        }
    }
    return sql::Status::Ok();
}
} // namespace

sql::Status SeedDemoRights(Long app)
{
    sql::Transaction transaction;
    if (!transaction.Begun()) {
        return transaction.Begun();
    }
    // On failure the function leaves without Commit, which is what keeps a partly stored set of
    // rights from taking effect.
    if (auto seeded = GrantDemoRights(app); !seeded) {
        return seeded;
    }
    return transaction.Commit();
}

sql::Status CreateDemoDatabase(const std::string& path, Long app)
{
    if (sql::Status created = server::CreateDatabase(path); !created.IsOk()) {
        return created;
    }
    return SeedDemoRights(app);
}

} // namespace tv
