/*
 * Builds the pop-up for a newly reached fame level and answers its two buttons. init() lays out
 * what does not depend on the level: background, logo and buttons. setupWithLevelNum() then stores
 * the level and its name and adds the message, the bonus and the unlocks, so it must run before a
 * button is pressed: closing reads the level and sharing reads the name. Levels count from 0 here,
 * while the catalogues and the studio and phone limits count from 1, hence each level_ + 1.
 */
#include "hud/home/fame_level_pop_up_layer.h"

#include "core/app_core_layer.h"
#include "hud/common/item_pictures.h"
#include "world/house/house_scene_layer.h"

namespace vantor {
namespace {

constexpr int mostUnlocksShown = 5;
constexpr float tooltipSeconds = 3;

Build<Node> expansionUnlock(int size) {
    return group().with(sprite("shop_item_expand.png").scale(0.5f).anchor(0, 0).at(0, 4),
                        label(Font::body, format("%d", size)).scale(0.8f).anchor(0.5f, 0).at(19, 4));
}

/// The catalogues count levels from 1. Of the expansions, only the house's next one is worth showing.
ObjectArray<Node> picturesOfUnlocks(int levelNumber) {
    // The order of the three searches matters, since addUnlocks() shows only the front of the
    // list: expansion first, then shop items, then clothes.
    ObjectArray<Node> pictures;
    for (int index = 0; index < AppCoreLayer::getPlistDictionary("ExpansionItems.plist").count(); ++index) {
        const Ref<HouseItem> expansion = HouseItem::withPlistIndex(index, HouseLayer::expansion);
        // With a houseSize of 2, an expansion to size 3 passes and one to size 4 does not, even
        // when both belong to this level.
        if (expansion->level == levelNumber && expansion->size == core().player->houseSize + 1)
            pictures.push_back(expansionUnlock(expansion->size));
    }
    for (const auto& type : core().shopItemsByType) {
        for (const HouseItem* item : type) {
            if (item->level == levelNumber)
                pictures.push_back(houseItemPicture(*item));
        }
    }
    for (const auto& layer : core().wardrobeItems) {
        for (const ClothingItem* item : layer) {
            if (item->level == levelNumber)
                pictures.push_back(clothingPicture(*item, false, {.waistOver = false}));
        }
    }
    return pictures;
}

} // namespace

bool FameLevelPopUpLayer::init() {
    constexpr Caption caption{0.8f, 23};
    takeEnterAs(onPress(&FameLevelPopUpLayer::closeButtonPressed));
    // Read once, for the tint alone. A grey button still takes presses, and shareButtonPressed()
    // asks about the session again.
    const bool canShare = FacebookService::sharedInstance().isSessionValid();
    add(sprite("level_background.png").at(240, 160));
    add(sprite("level_logo.png").at(240, 240));
    add(menuOf(
            greenButton("FameLevel_ShareButton", onPress(&FameLevelPopUpLayer::shareButtonPressed), caption)
                .scale(0.6f)
                .colour(canShare ? colours::white : colours::grey),
            greenButton("Generic_Continue", onPress(&FameLevelPopUpLayer::closeButtonPressed), caption)
                .scale(0.6f))
            .row(55)
            .at(240, 63));
    return true;
}

void FameLevelPopUpLayer::setupWithLevelNum(int level, const EngineString& levelName, int cashReward) {
    level_ = level;
    levelName_ = levelName;
    // With ten levels the top one is level 9. Its message leaves out levelName.
    const bool atTheTop = level == std::ssize(core().fameLevels) - 1;
    const EngineString message =
        atTheTop ? text("FameLevel_Message_Top") : format("%s %s", text("FameLevel_Message"), levelName);
    // Capped to its room: a longer text, as the French often is, is set smaller rather than overflow.
    add(label(Font::small, message).fit(310).anchor(0.5f, 0).at(240, 187));
    // A reward of zero or less leaves out the whole bonus row.
    if (cashReward > 0)
        addBonus(cashReward);
    addUnlocks();
}

void FameLevelPopUpLayer::addBonus(int cash) {
    // Capped to its room: a longer text, as the French often is, is set smaller rather than overflow.
    add(label(Font::small, text("FameLevel_Money")).fit(90).anchor(0, 1).at(150, 190));
    add(sprite("icon_dollar.png").anchor(0.5f, 1).at(260, 190));
    add(label(Font::small, AppCoreLayer::padNumberToString(cash, 0, true)).anchor(0, 1).at(290, 190));
}

void FameLevelPopUpLayer::addUnlocks() {
    const ObjectArray<Node> pictures = picturesOfUnlocks(level_ + 1);
    // std::min is given int outright, as the constant and std::ssize differ in type. Seven
    // pictures fill slots 0 to 4, from x 95 to x 295, and the last two are dropped.
    for (int slot = 0; slot < std::min<int>(mostUnlocksShown, std::ssize(pictures)); ++slot)
        add(group().at(95 + 50 * slot, 87).with(pictures[slot]));
    // A level that unlocks nothing gets no heading either.
    if (!pictures.empty())
        add(label(Font::small, text("FameLevel_ShopUnlocks")).anchor(0, 1).at(103, 168));
}

void FameLevelPopUpLayer::closeButtonPressed() {
    // Tested for equality, so each tooltip comes with the one level that opens its feature and not
    // again with later ones.
    if (level_ + 1 == studioLevel)
        house().showTooltipWithString(text("Tooltip_StudioUnlock"), tooltipSeconds);
    if (level_ + 1 == phoneLevel)
        house().showTooltipWithString(text("Tooltip_VaroVozovUnlock"), tooltipSeconds);
    house().hideFameLevelHUD(false);
}

void FameLevelPopUpLayer::shareButtonPressed() {
    FacebookService& network = FacebookService::sharedInstance();
    if (!network.isSessionValid())
        return notice("FBNotLoggedIn_Error_Title", text("FameLevel_NoFB_Error_Message"),
                      AlertId::shareLevelNotLoggedIn);
    network.postLevelUp(format("%s '%s' %s", text("FBP_FameLevel_Desc_ShareDescription"), levelName_,
                               text("FBP_FameLevel_ShareDescription2")));
}

} // namespace vantor
