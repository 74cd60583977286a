// Buying, selling, storage, expansion and rubbish. A question may be answered late, so each answer looks
// again at the item and the money.
#include "core/app_core_layer.h"
#include "engine/log.h"
#include "foundation/platform/random.h"
#include "foundation/ui/build.h"
#include "world/house/house_scene_layer.h"
#include "world/house/prices.h"
#include "world/house/tutorial_stage.h"
#include "world/map/tile_map_layer.h"

namespace vantor {
namespace {

constexpr int microphoneIndex = 3;
constexpr int rubbishCoins = 5;
constexpr int rubbishDirections = 3;
constexpr int leastRubbishSeconds = 40;

bool isMicrophone(const HouseItem& item) {
    // An index is told apart by its layer, so both are compared.
    return item.layerId == HouseLayer::instruments && item.plistIndex == microphoneIndex;
}

void refuseInTutorial() {
    notice("Tutorial_BuyMicAlert_Title", text("Tutorial_BuyMicAlert_Message"), AlertId::tutorialBuy);
}

void refuseForLevel() {
    notice("Buy_CantBuyLevel_Error_Title", text("Buy_Level_Error_Message"), AlertId::buyLevelTooLow);
}

/// Anything that stands in the room must leave a place for another, which keeps a tile free for the star.
std::optional<HouseGrid::Spot> findRoomFor(const HouseItem& item, const HouseGrid& grid) {
    const auto spot = grid.findBlankCoordForItem(item);
    return spot && (item.isWindowLike || grid.findBlankCoordForItem(item, spot->tile)) ? spot : std::nullopt;
}

} // namespace

// Buying

void HouseSceneLayer::buyNewItem(HouseItem* item, std::optional<Tile> tile) {
    // One placement at a time: while a copy waits to be confirmed, another purchase is ignored.
    if (!item || placement_ || mode_ != HouseMode::home)
        return;
    if (isInTutorial() && !isMicrophone(*item))
        return refuseInTutorial();
    core().playSFX(Sfx::click);
    // A star may buy one level ahead: fame level 4 is enough for an item of level 5, but not of
    // level 6.
    if (!isFamousEnoughFor(*core().player, *item))
        return refuseForLevel();
    // The house takes one of each item that can be practised on, and asking for another does
    // nothing.
    if (item->hasInteractions && findItemInHouseAtLayer(item->layerId, item->plistIndex) > 0)
        return;
    // An item from storage is already paid for, so money is not looked at.
    if (!isInStorage(*item) && !canPayFor(*core().player, *item)) {
        hideShopHUD();
        return showInAppHUD();
    }

    // A given tile is used if the grid has a level for the item there. Otherwise, as when no tile
    // is given, a place is searched for.
    const auto level = tile ? ownGrid_.levelFor(*item, *tile) : std::nullopt;
    const auto spot = level ? HouseGrid::Spot{*tile, *level} : findRoomFor(*item, ownGrid_);
    if (!spot)
        return notice("Buy_NoRoom_Error_Title", text("Buy_NoRoom_Error_Message"), AlertId::noRoom);
    beginPlacement(item, *spot);
    completeTutorialStage(TutorialStage::buyMicrophone);
}

void HouseSceneLayer::beginPlacement(HouseItem* offer, HouseGrid::Spot spot) {
    // The grid gets a copy of its own, so moving and turning it leaves the shop's offer as it was,
    // ready to be bought again.
    const auto copy = HouseItem::withPlistIndex(offer->plistIndex, offer->layerId, 0, offer->colourIndex);
    // The item that the copy displaces is kept, for dontBuyItem to put back or payForPlacement to
    // store. Nothing has been paid or sent to the server yet.
    placement_ = {offer, copy, ownGrid_.place(copy, spot)};
    tempHideShopHUD();
    tileMapLayer->drawAllItems();
    tileMapLayer->showItemBuyMenuForItem(copy, spot.tile);
}

// The copy has been moved and turned in the grid itself, so it knows its own place and direction.
bool HouseSceneLayer::purchaseBuyingItemAtTileCoord(Tile tile, int /*level*/, int /*direction*/) {
    if (!placement_)
        return false;
    // The stock and the money may have changed since the copy was set down. If they no longer
    // cover it, the copy is taken back as though the player had declined.
    if (!isInStorage(*placement_->offer) && !canPayFor(*core().player, *placement_->offer)) {
        dontBuyItem(placement_->copy, tile);
        return false;
    }

    // The field is emptied before anything else, because buyNewItem, reached through offerAnother,
    // refuses while a placement is set.
    const Placement placement = *std::exchange(placement_, std::nullopt);
    payForPlacement(placement);
    server_setRoomItems({placement.copy});

    // The tutorial's microphone is followed neither by another offer nor by the shop.
    if (tutorialStage_ == TutorialStage::placeMicrophone)
        completeTutorialStage(TutorialStage::placeMicrophone);
    else if (!offerAnother(placement.offer, placement.copy->tilePosition))
        tempShowShopHUD();
    // True when offerAnother has already set down the next copy.
    return placement_.has_value();
}

void HouseSceneLayer::payForPlacement(const Placement& placement) {
    const HouseItem& offer = *placement.offer;
    // Decided before the displaced floor or wall is kept, which may be one just like the offer.
    const bool isOwned = isInStorage(offer);
    // One price is taken, by the same rule as in canPayFor: an item of 3 dollars and 100 coins
    // costs 3 dollars and no coins.
    if (!isOwned && offer.buyDollars > 0)
        core().givePlayerDollars(-offer.buyDollars);
    else if (!isOwned)
        core().givePlayerCoins(-offer.buyCoins);

    // Only a displaced floor or wall goes into storage. The item is dereferenced whatever was
    // placed, so each placement must carry one.
    if (isFloorOrWall(*placement.replacedItem)) {
        storage_.put(*placement.replacedItem);
        core().server_addHouseStorageItems();
    }
    if (const Ref<StorageItem> stored = isOwned ? storage_.take(offer) : nullptr)
        core().server_removeStorageItem(*stored);
    core().checkShopBuyAgainstObjectives(placement.copy,
                                         isOwned ? ShopAction::placedFromStorage : ShopAction::bought);
}

bool HouseSceneLayer::offerAnother(HouseItem* offer, Tile near) {
    // Floors and walls are laid piece after piece, so the next one is offered while the storage or
    // the money lasts.
    if (!isFloorOrWall(*offer) || !(isInStorage(*offer) || canPayFor(*core().player, *offer)))
        return false;
    if (const auto spot = ownGrid_.findRebuyCoordForItem(*offer, near))
        buyNewItem(offer, spot->tile);
    // buyNewItem may still turn the offer down, so the answer is read from the placement and not
    // from the spot.
    return placement_.has_value();
}

void HouseSceneLayer::dontBuyItem(HouseItem* copy, Tile /*tile*/) {
    // A refusal that names any other copy than the one being placed is ignored.
    if (!placement_ || placement_->copy != copy)
        return;
    const Placement placement = *std::exchange(placement_, std::nullopt);
    // The displaced floor or wall returns to where the copy now lies, which the copy itself knows.
    // Any other copy is simply removed.
    if (isFloorOrWall(*copy))
        ownGrid_.put(placement.replacedItem, {copy->tilePosition, copy->placementLevel});
    else
        ownGrid_.remove(*copy);
    tileMapLayer->drawAllItems();
    tempShowShopHUD();
}

// Storage

ObjectArray<StorageItem>& HouseSceneLayer::houseStorageItems() {
    // The caller gets the stored list itself, so a change made to it changes the storage.
    return storage_.entries();
}

int HouseSceneLayer::itemInHouseStorageIndex(int plistIndex, int layerId, int colourIndex) const {
    // Gives how many are stored, not a position in the list.
    return storage_.count(plistIndex, layerId, colourIndex);
}

bool HouseSceneLayer::isInStorage(const HouseItem& item) const {
    // The colour counts as well: a stored item in colour 1 does not pay for the same one in colour
    // 2.
    return storage_.count(item.plistIndex, item.layerId, item.colourIndex) > 0;
}

// Selling

void HouseSceneLayer::fsellItem(HouseItem* item, Tile /*tile*/) {
    // Remembered through both the delay and the question, neither of which carries the item.
    sellingItem_ = item;
    scheduleOnce(&HouseSceneLayer::showSellAlert, answerDelay);
}

void HouseSceneLayer::showSellAlert() {
    // dontSellItem may have cleared the item during the delay.
    if (sellingItem_)
        question("Sell_Sure_Error_Title",
                 format("%s %d %s", text("Sell_Sure_One_Error_Message"), sellingItem_->sellPrice,
                        text("Sell_Sure_Two_Error_Message")),
                 AlertId::sellItem, &core());
}

void HouseSceneLayer::dontSellItem() {
    sellingItem_ = nullptr;
    tileMapLayer->resetItemMenuState();
}

void HouseSceneLayer::doSellItemWithDelay() {
    scheduleOnce(&HouseSceneLayer::doSellItem, answerDelay);
}

void HouseSceneLayer::doSellItem() {
    // A second answer finds the field empty and sells nothing. The Ref keeps the item alive after
    // it has left the grid, as its price and objectives are still to be dealt with.
    const Ref<HouseItem> item = std::exchange(sellingItem_, nullptr);
    // Done before the checks, so the item's menu is reset even when the sale does not go through.
    tileMapLayer->resetItemMenuState();
    if (mode_ != HouseMode::home || !ownGrid_.holds(item))
        return;
    logLine("selling: %s", item->name);
    abandonItemWork();

    // Sent while the item still has its place, and ahead of the move that takeOutOfGrid may report
    // for an item coming down into it.
    server_deleteRoomItem(*item);
    // A practice ends with its item: its bubble goes, the server is told that it has ended, and
    // the count of running practices drops by one.
    if (item->interaction) {
        tileMapLayer->removeBubbleAtCoord(item->tilePosition);
        item->endPractise();
        server_setInteractionForItem(*item, true);
        interactionCompleted();
    }
    // This only logs. The item on top is dealt with when takeOutOfGrid removes the one below.
    if (const Tile tile = item->tilePosition;
        item->placementLevel == PlacementLevel::lower && !ownGrid_.isBlank(tile, PlacementLevel::upper)) {
        const HouseItem& upper = *ownGrid_.at(tile, PlacementLevel::upper);
        logLine("Upper item %d %d %d sitting on sold item %d %d %d", upper.plistIndex, upper.layerId,
                upper.placementLevel, item->plistIndex, item->layerId, item->placementLevel);
    }
    takeOutOfGrid(*item);
    core().givePlayerCoins(item->sellPrice);
    core().checkShopBuyAgainstObjectives(item, ShopAction::sold);
}

void HouseSceneLayer::removeFromHouse(const HouseItem& item) {
    // The server hears of the removal first, so that a move into the freed place follows it.
    server_deleteRoomItem(item);
    takeOutOfGrid(item);
}

void HouseSceneLayer::takeOutOfGrid(const HouseItem& item) {
    // Removing a lower item can bring the upper one down. The grid returns that one, and its new
    // place is sent to the server.
    if (const HouseItem* cameDown = ownGrid_.remove(item))
        server_moveRoomItem(*cameDown);
    tileMapLayer->drawAllItems();
}

// Expansion

void HouseSceneLayer::expandHouseWithItem(HouseItem* expansion) {
    const Player& star = *core().player;
    if (isInTutorial())
        return refuseInTutorial();
    if (expansion->size <= ownGrid_.size())
        return;
    // A house grows one size at a time: at size 8, an expansion to 8 or less is ignored, 9 goes
    // on, and 10 is refused with a notice.
    if (expansion->size > ownGrid_.size() + 1)
        return notice("Expansion_Unavailable_Alert_Title", text("Expansion_Unavailable_Alert_Message"),
                      AlertId::expansionUnavailable);
    if (!isFamousEnoughFor(star, *expansion))
        return refuseForLevel();
    // The message names the currency in which this expansion is priced.
    if (!canPayFor(star, *expansion))
        return question("NoCoins_Error_Title",
                        text(expansion->buyDollars > 0 ? "NoDollars_Error_Message" : "NoCoins_Error_Message"),
                        AlertId::cannotAffordExpansion, &core());

    hideShopHUD();
    showMenuHUD();
    // Kept for doExpansion, which runs after the answer and takes no argument.
    expansionItem_ = expansion;
    question("Expansion_Sure_Alert_Title", text("Expansion_Sure_Alert_Message"), AlertId::expandHouse,
             &core());
}

void HouseSceneLayer::leaveShopForPurchases() {
    hideShopHUD();
    showMenuHUD();
    showInAppHUD();
}

void HouseSceneLayer::doExpansionWithDelay() {
    scheduleOnce(&HouseSceneLayer::doExpansion, answerDelay);
}

void HouseSceneLayer::doExpansion() {
    const Ref<HouseItem> expansion = std::exchange(expansionItem_, nullptr);
    Player& star = *core().player;
    // A repeated answer finds no expansion. The size is compared again because the house must
    // still be exactly one step smaller.
    if (!expansion || mode_ != HouseMode::home || expansion->size != ownGrid_.size() + 1 ||
        !canPayFor(star, *expansion))
        return;
    abandonItemWork(); // the whole house is about to be sent

    ownGrid_.expand();
    // Set before the price is taken, because the payment is what saves the player.
    star.houseSize = ownGrid_.size();
    core().checkExpansionAgainstObjectives();
    core().givePlayerCoins(-expansion->buyCoins);
    core().givePlayerDollars(-expansion->buyDollars);
    if (expansion->buyCoins == 0 && expansion->buyDollars == 0)
        core().server_setPlayer(); // paying would have saved the new size
    tileMapLayer->drawAllItems();
    server_setAllRoomItems();
}

// Rubbish

void HouseSceneLayer::startRubbishGenerator() {
    // If randomBelow gives 15, the next rubbish is due in 55 seconds. The wait is at least 40 and
    // stays below 80.
    scheduleOnce(&HouseSceneLayer::rubbishEngine,
                 static_cast<float>(leastRubbishSeconds + randomBelow(leastRubbishSeconds)));
}

void HouseSceneLayer::rubbishEngine() {
    dropRubbishForce(false);
    // The wait is renewed whether or not anything was dropped, so a busy moment skips one piece
    // and does not end the series.
    startRubbishGenerator();
}

void HouseSceneLayer::dropRubbishForce(bool force) {
    const bool isBusy =
        isItemWorkUnderWay() || tileMapLayer->isWalking() || inHUDShop() || inHUDWardrobe() || isInTutorial();
    // Force overrides a busy player, but not the mode: rubbish falls only at home.
    if (mode_ != HouseMode::home || (isBusy && !force))
        return;
    // The search is given the avatar's tile. With no place to be found, nothing is dropped.
    const auto tile = ownGrid_.findBlankCoordForRubbish(getAvatarTile());
    if (!tile)
        return;
    const auto rubbish = HouseItem::withPlistIndex(HouseItem::rubbishIndex, HouseLayer::tableLike,
                                                   randomBelow(rubbishDirections));
    ownGrid_.put(rubbish, {*tile, PlacementLevel::lower});
    server_setRoomItems({rubbish});
    tileMapLayer->drawLowerItems();
}

void HouseSceneLayer::pickUpRubbishAtCoord(Tile tile) {
    const Ref<HouseItem> rubbish = getLowerItemAtTileCoord(tile);
    // The tile may be empty or hold something else by now, and neither earns coins.
    if (!ownGrid_.holds(rubbish) || !rubbish->isRubbish())
        return;
    // Removed before the coins are given, so a second tap on the same tile finds no rubbish to pay
    // for.
    removeFromHouse(*rubbish);
    core().givePlayerCoins(rubbishCoins);
    completeTutorialStage(TutorialStage::pickUpRubbish);
}

} // namespace vantor
