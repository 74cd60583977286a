// The login, the star's record, its storage, its objectives and the store's packages.
#include "core/app_core_layer.h"
#include "core/replies/records.h"
#include "foundation/platform/date.h"
#include "foundation/ui/build.h"

#include <algorithm>
#include <cmath>

namespace vantor {
namespace {

// These two login results refuse the player. Any other number counts as a successful login.
constexpr int clientTooOld = -1;
constexpr int loginRefused = 0;
// Valid games run from 0 to 3.
constexpr int backstageGames = 4;
/// Each copy in storage is a record of its own, so a reply's count must stay within reason.
constexpr int mostCopiesInStorage = 10000;

// An entry that is not a number becomes 1 and is not skipped, so later entries keep their
// positions: 0.5, null, 2 gives 0.5, 1, 2.
std::vector<double> numbersOf(const Json& list) {
    std::vector<double> numbers;
    for (const Json& entry : list)
        numbers.push_back(entry.isNumber() ? entry.number() : 1);
    return numbers;
}

// The first number is dollars and the second is coins, with negative amounts read as 0. When both
// come to 0 the result is null, and no news appears.
Ref<NewsItem> offerWallNews(const Json& earnings) {
    auto item = make<NewsItem>();
    item->type = NewsType::offerWall;
    item->title = text("News_Tapjoy_Title");
    item->message = text("News_Tapjoy_Message");
    item->dollars = std::max(0, earnings[0].integer());
    item->coins = std::max(0, earnings[1].integer());
    return item->dollars > 0 || item->coins > 0 ? item : nullptr;
}

} // namespace

bool AppCoreLayer::createUserLoadedData(const EngineString& reply) {
    const EngineString userId = Json::parse(reply)[0]["user_id"].text();
    if (userId.empty())
        return false;
    // A new id is taken only while one is awaited; a late reply changes nothing. The id must be
    // set before the chosen player is loaded.
    if (arrived(Awaited::newStar)) {
        player->userId = userId;
        startScreen_->hideLoading();
        loadChosenPlayer();
    }
    return true;
}

bool AppCoreLayer::loginLoadedData(const EngineString& reply) {
    const Json login = Json::parse(reply);
    if (!login["login"].isNumber())
        return false;

    const int result = login["login"].integer();
    // A refusal matters only while a login is awaited. Otherwise it is ignored and still counts as
    // handled, so no alert appears out of place.
    if (result == clientTooOld || result == loginRefused) {
        if (!arrived(Awaited::login))
            return true;
        if (result == clientTooOld)
            chainRefused("Update_Required_Title", "Update_Required_Message", AlertId::startupUpdateRequired,
                         AlertId::foregroundUpdateRequired);
        else
            chainRefused("Generic_Error_Title", "CouldntLogin_Error_Message", AlertId::startupLoginRefused,
                         AlertId::foregroundLoginRefused);
        return true;
    }
    // Checked only after the refusals, which need to carry nothing but the result.
    if (!login.hasAll({"shop_sales", "style_sales", "news", "backstage", "tapjoy"}))
        return false;

    // Earnings and server news are appended to the news already there; the sales lists further
    // down are replaced.
    if (Ref<NewsItem> earnings = offerWallNews(login["tapjoy"]))
        news.push_back(earnings);
    std::ranges::move(readList(login["news"], readServerNews), std::back_inserter(news));
    shopSales_ = numbersOf(login["shop_sales"]);
    styleSales_ = numbersOf(login["style_sales"]);

    const Json backstage = login["backstage"];
    player->backstageOn = backstage["backstageOn"].flag();
    if (player->backstageOn && !house->isBackstage()) { // there, returnTime already counts seconds
        // A game number outside the range is pulled to its nearest end: 7 gives 3 and -1 gives 0.
        player->backstageGame = std::clamp(backstage["backstageGame"].integer(), 0, backstageGames - 1);
        player->returnTime = std::trunc(backstage["backstageTime"].number());
    }

    if (arrived(Awaited::login))
        isStartingUp ? startupLoggedIn() : foregroundLoggedIn();
    return true;
}

// Serves both startup and the return to the foreground. Only startup reads the star's record, but
// the timestamp and clock offset are refreshed by each readable reply that holds a star.
bool AppCoreLayer::getPlayerLoadedData(const EngineString& reply) {
    const Json stars = Json::parse(reply);
    if (!stars.isArray())
        return false;

    const Json star = stars[0];
    // No user id means that the server has no such star. This is an answer and not a broken reply,
    // so it ends the wait with an alert and returns true.
    if (star["user_id"].text().empty()) {
        if (arrived(Awaited::player))
            chainRefused("Generic_Error_Title", "NoPlayerLoaded_Error_Message", AlertId::startupNoPlayer,
                         AlertId::foregroundNoPlayer);
        return true;
    }
    if (!star.hasAll({"timestamp", "now"}))
        return false;

    // Once the star is loaded the device's copy is the newer one.
    if (awaited_ == Awaited::player && isStartingUp) {
        // A new star is set up locally and the reply's record is not read. An existing one must be
        // readable in full; otherwise the method returns false with the wait still open.
        if (isNewStar)
            setupNewPlayer();
        else if (readOwnStar(star, *player))
            player->fameLevel = getFameLevelForPoints(player->famePoints);
        else
            return false;
        house->testMenuHUDVaroVozovOn();
    }
    player->timestamp = star["timestamp"].number();
    // Device time minus server time: with the device at 1000 and the server at 940.6, the offset
    // is 60. It is positive when the device's clock is ahead.
    serverTimeOffset_ = Date::now() - std::trunc(star["now"].number()); // whole seconds

    if (arrived(Awaited::player))
        isStartingUp ? startupPlayerLoadedFromServer() : foregroundPlayerLoadedFromServer();
    return true;
}

bool AppCoreLayer::getAllClothesStorageLoadedData(const EngineString& reply) {
    const Json list = Json::parse(reply);
    if (!list.isArray())
        return false;
    clothesStorage = readList(list, readStorageItem);
    // Only the startup chain waits for this, so there is no foreground branch.
    if (arrived(Awaited::clothesStorage))
        startupClothesStorageLoadedromServer();
    return true;
}

bool AppCoreLayer::getAllHouseStorageLoadedData(const EngineString& reply) {
    logLine("house storage loaded data %s", reply);
    const Json list = Json::parse(reply);
    if (!list.isArray())
        return false;

    // The house owns this list and it is filled in place. It is cleared only after the reply
    // proved to be a list, so a bad reply leaves the storage as it was.
    ObjectArray<StorageItem>& storage = house->houseStorageItems();
    storage.clear();
    for (const Json& entry : list) {
        const Ref<StorageItem> item = readStorageItem(entry);
        if (!item) {
            logLine("Skipped an unreadable entry of the house storage");
            continue;
        }
        // A count of 3 gives three items, each made as its own copy, because pushing the same Ref
        // three times would give one shared item. A count of 0 or less gives none, and 20000 is
        // cut to 10000.
        for (int left = std::min(entry["count"].integer(), mostCopiesInStorage); left > 0; --left)
            storage.push_back(make<StorageItem>(*item));
    }
    logLine("house storage done parsing data");
    if (arrived(Awaited::houseStorage))
        startupHouseStorageLoadedromServer();
    return true;
}

bool AppCoreLayer::getObjectivesLoadedData(const EngineString& reply) {
    const Json list = Json::parse(reply);
    if (!list.isArray())
        return false;

    std::vector<ObjectiveProgress> rows;
    // A row that lacks a key is left out, and the others still count.
    for (const Json& row : list) {
        if (row.hasAll({"objective_id", "active", "counter"}))
            rows.push_back({row["objective_id"].integer(), row["active"].flag(), row["counter"].integer()});
        else
            logLine("Skipped an unreadable row of objective progress");
    }
    // The book gets all the rows in one call, and before the startup chain moves on and may rely
    // on them.
    objectives.merge(rows);
    if (arrived(Awaited::objectives))
        startupObjectivesLoadedFromServer();
    return true;
}

bool AppCoreLayer::getIAPPackagesLoadedData(const EngineString& reply) {
    const Json list = Json::parse(reply);
    if (!list.isArray())
        return false;
    // Replaced before the house is told, so that it finds the new packages.
    packages = Packages::fromReply(list);
    logLine("Request IAP products");
    house->hideLoading();
    house->loadedPackages();
    if (arrived(Awaited::packages))
        startupIAPPackagesLoadedFromServer();
    return true;
}

} // namespace vantor
