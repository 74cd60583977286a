/*
 * Builds a house item from its data file entry and keeps its tile, place, colour, prices and
 * practice up to date. Set-up runs in a fixed order: the entry gives the properties, layer and
 * index give the first tile, and the direction is added to that. Expansions take a shorter path
 * that reads only name, level, size and prices. A practice is an Interaction that is chosen and
 * started, or resumed, then checked against the time passed in, and dropped by endPractise().
 */
#include "foundation/model/house_item.h"

#include "engine/log.h"
#include "foundation/common.h"
#include "foundation/model/catalogue.h"
#include "foundation/saturated.h"

#include <algorithm>
#include <array>
#include <tuple>

namespace vantor {
namespace {

constexpr int directions = 4;
constexpr double sellCoinsPerDollar = 500;
constexpr int sellCoinsDivisor = 3;
// 25 hours, counted from the moment the practice is over.
constexpr double expirySeconds = 90000;
/// The practice seconds at which an instrument reaches levels 1 to 4.
constexpr std::array instrumentLevelTimes{7200.0, 28800.0, 115200.0, 460800.0};

// How many consecutive tile ids an item of the layer takes up.
int tilesPerItem(int layer) {
    switch (layer) {
    case HouseLayer::floors: return 1;
    case HouseLayer::walls:
    case HouseLayer::doorsAndWindows: return 2;
    default: return directions;
    }
}

void setPrices(HouseItem& item, const ObjectDictionary& entry, int saleType) {
    const SaleFactors* sales = Common::sharedCommon().saleFactors.get();
    const auto factor = sales ? sales->shopSaleFactor(saleType) : std::nullopt;
    item.buyCoins = salePrice(entry.integer("buyCoins"), factor);
    item.buyDollars = salePrice(entry.integer("buyDollars"), factor);
}

} // namespace

Ref<HouseItem> HouseItem::withPlistIndex(int index, int layer, int facing, int variant,
                                         double practiceSeconds) {
    Ref<HouseItem> item = make<HouseItem>();
    item->initWithPlistIndex(index, layer, facing, variant, practiceSeconds);
    return item;
}

bool HouseItem::initWithPlistIndex(int index, int layer, int facing, int variant, double practiceSeconds) {
    plistIndex = index;
    layerId = layer;
    colourIndex = variant;
    practiceTime = practiceSeconds;
    if (layer == HouseLayer::expansion) {
        setUpExpansion();
        return true;
    }
    setUpProperties();
    getItemIdForLayer();
    // rotateToDirection() counts from baseTileId, so this has to be set before it runs.
    baseTileId = tileId;
    rotateToDirection(facing);
    setColour3B();
    return true;
}

void HouseItem::setUpExpansion() {
    const ObjectDictionary& entry = catalogueItem("ExpansionItems.plist", plistIndex);
    name = entry.text("name");
    level = entry.integer("level");
    size = entry.integer("size");
    setPrices(*this, entry, ShopType::expansions);
}

const ObjectDictionary& HouseItem::catalogueEntry() const {
    // Static, because callers receive a reference that must stay valid after the return.
    static const ObjectDictionary nothing;
    if (layerId < 0 || plistIndex <= 0 || isRubbish())
        return nothing;
    if (layerId >= HouseLayer::count) {
        logLine("The house has no layer %d", layerId);
        return nothing;
    }
    // Indices count from 1 and the list from 0, so index 3 reads item 2.
    return catalogueItem(format("HouseItems_%d.plist", layerId), plistIndex - 1);
}

const ObjectDictionary& HouseItem::interactionDefinitions() const {
    return catalogueEntry().dictionary("interactions");
}

void HouseItem::setUpProperties() {
    const ObjectDictionary& entry = catalogueEntry();
    name = entry.text("name");
    type = entry.integer("type");
    typeGroups = entry.text("typeGroups");
    isUppable = entry.flag("isUppable");
    isDownable = entry.flag("isDownable");
    isTableLike = entry.flag("isTableLike");
    isWindowLike = entry.flag("isWindowLike");
    tableHeight = entry.integer("tableHeight");
    multiColour = entry.flag("multiColour");
    rotatable = entry.flag("rotatable");
    level = entry.integer("level");
    shopIgnore = entry.flag("shopIgnore");
    hasInteractions = !entry.dictionary("interactions").empty();

    const int dollars = entry.integer("buyDollars");
    // Based on the file's prices, so a sale does not change it. An item of 2 dollars sells for
    // 1000 coins, and one of 100 coins for 33.
    sellPrice =
        dollars != 0 ? saturated(dollars * sellCoinsPerDollar) : entry.integer("buyCoins") / sellCoinsDivisor;
    setPrices(*this, entry, type);
}

void HouseItem::getItemIdForLayer() {
    // Ids start at 1 in each layer. Item 3 begins at 2 * 2 + 1 = 5 among the walls, but at 3 among
    // the floors. The 1.0 makes the sum a double, which a large index cannot overflow.
    if (layerId >= 0 && plistIndex > 0)
        tileId = saturated((plistIndex - 1.0) * tilesPerItem(layerId) + 1);
}

void HouseItem::rotateItem(bool forward) {
    // Adding the number of directions keeps the remainder from going negative: turning back from 0
    // gives (0 + 4 - 1) % 4 = 3.
    rotateToDirection((direction % directions + directions + (forward ? 1 : -1)) % directions);
}

void HouseItem::rotateToDirection(int facing) {
    direction = facing;
    tileId = saturated(static_cast<double>(baseTileId) + facing);
}

void HouseItem::update() {
    previousPosition = tilePosition;
    previousLevel = placementLevel;
}

void HouseItem::setColour3B() {
    if (colourIndex >= 0 && colourIndex < paletteSize)
        colour = getColourForIndex(colourIndex);
}

// The tile id of 0 is what isBlank() tests, and the negative layer makes catalogueEntry() return
// the empty entry.
void HouseItem::changeToBlank() {
    name.clear();
    plistIndex = 0;
    tileId = 0;
    layerId = HouseLayer::blank;
}

int HouseItem::shopItemsCompare(const HouseItem& other) const {
    // Level decides first, then coins, then dollars.
    return threeWay(std::tie(level, buyCoins, buyDollars),
                    std::tie(other.level, other.buyCoins, other.buyDollars));
}

int HouseItem::getInstrumentLevelFromTime() const {
    // The times ascend, so the number of them reached is the level: 30000 seconds passes 7200 and
    // 28800, which makes 2.
    return static_cast<int>(
        std::ranges::count_if(instrumentLevelTimes, [this](double time) { return practiceTime >= time; }));
}

void HouseItem::chosenInteraction(Interaction* chosen) {
    // The first choice stands, and later ones are ignored while an interaction is held.
    if (!interaction)
        interaction = chosen;
}

void HouseItem::interactionGotStartTime(double time) {
    if (!interaction)
        return;
    interaction->status = InteractionStatus::running;
    interaction->startTime = time;
}

void HouseItem::resumeInteraction(Interaction* restored) {
    // Unlike chosenInteraction(), this replaces whatever is held, and null clears it.
    interaction = restored;
    if (interaction)
        interaction->status = InteractionStatus::running;
}

double HouseItem::checkTimeLeftUsingNowTime(double now) {
    if (!interaction)
        return 0;
    // A practice of 600 seconds begun at 1000 has 100 left at 1500 and -100 at 1700, when it
    // counts as finished.
    const double left = interaction->duration - (now - interaction->startTime);
    interaction->timeLeft = left;
    // Expiry overrides every status. Below it, bubbleShown is left alone, or each check would turn
    // it back into finished.
    if (left < -expirySeconds)
        interaction->status = InteractionStatus::expired;
    else if (left <= 0 && interaction->status != InteractionStatus::bubbleShown)
        interaction->status = InteractionStatus::finished;
    return left;
}

void HouseItem::boostPractise() {
    if (!interaction)
        return;
    interaction->status = InteractionStatus::finished;
    interaction->timeLeft = 0;
}

void HouseItem::endPractise() {
    interaction = nullptr;
}

} // namespace vantor
