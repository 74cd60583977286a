/*
 * Holds the store's packages in one fixed table, from which the other functions pick by position,
 * type or product. What a VaroVozov package brings goes partly into the star's varovozov row and
 * partly into the dollars it is owed.
 */
#include "server/rules/packages.h"

#include "server/rules/stars.h"

#include <algorithm>
#include <array>

namespace vantor::server {
namespace {

using enum PackageType;

// The order matters: the last entry is left out of the page, yet is still found by its product id.
constexpr std::array<Package, 12> packages{{
    {4, "starcoins1", coins, 10'000},
    {5, "starcoins2", coins, 25'000},
    {6, "starcoins3", coins, 50'000},
    {7, "starcoins4", coins, 100'000},
    {0, "starcash1", cash, 12},
    {1, "starcash2", cash, 30},
    {2, "starcash3", cash, 65},
    {3, "starcash4", cash, 200},
    {.id = 10, .type = freeVaroVozov, .sms = 3, .calls = 1},
    {.id = 11, .productId = "silver_txt", .type = paidVaroVozov, .sms = 20, .cashBonus = 5, .level = 1},
    {.id = 13,
     .productId = "gold",
     .type = paidVaroVozov,
     .sms = 40,
     .calls = 15,
     .cashBonus = 15,
     .level = 2,
     .sparkles = true},
    {.id = 12, .productId = "silver_calls", .type = paidVaroVozov, .calls = 10, .cashBonus = 3, .level = 1},
}};

/// The game knows three paid packages, but its page has rows for two.
constexpr std::size_t packagesListed = packages.size() - 1;

} // namespace

std::span<const Package> packagesOnOffer() {
    return std::span(packages).first(packagesListed);
}

const Package& freePackage() {
    // There is no check for a miss, so the table must keep a free package.
    return *std::ranges::find(packages, freeVaroVozov, &Package::type);
}

const Package* findPaidVaroVozovPackage(std::string_view productId) {
    const auto found = std::ranges::find(packages, productId, &Package::productId);
    // A coin or cash product is found too, but its type turns the answer into null: "gold" gives a
    // package, "starcash1" none.
    return found != packages.end() && found->type == paidVaroVozov ? &*found : nullptr;
}

void deliver(World& world, StarId star, const Package& package) {
    // Texts and calls add up, while level and gold can only rise: silver bought after gold leaves
    // the level at 2.
    world.db.run(R"(UPDATE varovozov SET sms = sms + ?, calls = calls + ?, level = max(level, ?),
                                         gold = max(gold, ?) WHERE star = ?)",
                 {package.sms, package.calls, package.level, package.sparkles, star});
    owe(world, star, package.cashBonus, 0);
}

} // namespace vantor::server
