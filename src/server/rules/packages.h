// What the store sells.
#pragma once

#include "server/world.h"

#include <span>

namespace vantor::server {

enum class PackageType { freeVaroVozov, paidVaroVozov, coins, cash };

struct Package {
    /// The game knows each price by this number.
    int id = 0;
    std::string_view productId;
    PackageType type = PackageType::coins;
    int currency = 0;
    int sms = 0;
    int calls = 0;
    int cashBonus = 0;
    /// 1 silver, 2 gold.
    int level = 0;
    bool sparkles = false;
};

/// In the order that the game's screens rely on.
std::span<const Package> packagesOnOffer();
const Package& freePackage();
const Package* findPaidVaroVozovPackage(std::string_view productId);
void deliver(World& world, StarId star, const Package& package);

} // namespace vantor::server
