/*
 * Builds the bar and keeps its figures, buttons and assistant in step with the house. init()
 * creates the labels and menus, and the other methods write straight into them, so it has to come
 * first. Changes of place go through setAtHome() and setInStudio(), which switch the camera, the
 * purchases and the assistant together. The money and fame buttons share canOpenScreen_: a press
 * that opens a screen clears it, and activate() sets it again.
 */
#include "hud/home/status_hud_layer.h"

#include "core/app_core_layer.h"
#include "engine/log.h"
#include "foundation/storage/file_operation.h"
#include "world/house/house_scene_layer.h"
#include "world/map/tile_map_layer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vantor {
namespace {

constexpr float refusalDelay = 0.1f;
constexpr int coinsPage = 0;
constexpr int cashPage = 1;
constexpr int pageForWhatIsOpen = -1;

/// What the screenshot screen has room for. The window can be any size, so a fixed scale would let the
/// picture run over the buttons or leave it small: it is scaled to fit this instead.
constexpr Size screenshotSize{276, 184};

/// A label along a slanted strip, with its line's bottom left corner at `corner`. It is held by the middle of
/// its left edge, so that a text which has to shrink stays in the middle of the strip.
Build<BitmapLabel> slantedLabel(Point corner, float degrees, float width, float scale = 1) {
    // Made empty, as the update methods write the text later; the height still has to come from
    // the font's line.
    Build<BitmapLabel> line = label(Font::small, "");
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    const Point up = Point(std::sin(radians), std::cos(radians)) * (line->contentSize().height * scale / 2);
    return line.scale(scale).fit(width).rotation(degrees).anchor(0, 0.5f).at(corner + up);
}

/// Null when the host took none.
Ref<Sprite> loadScreenshot() {
    const Ref<Texture> texture = TextureCache::loadFile(FileOperation::getFilePath(ScreenshotService::photo));
    if (!texture)
        return nullptr;
    Ref<Sprite> picture = make<Sprite>();
    picture->setTexture(texture);
    const Size size = texture->size();
    // The smaller ratio wins, so that both sides fit and the proportions stay. A picture of 1280
    // by 720 gives 0.216 and 0.256, and is shown at 276 by 155.
    picture->setScale(std::min(screenshotSize.width / size.width, screenshotSize.height / size.height));
    return picture;
}

} // namespace

bool StatusHUDLayer::init() {
    addMoney();
    addFameBar();
    addSongDetails();
    addCornerIcons();
    addObjectiveAssistant();
    // The base version is called on purpose of order: the override also asks the house for its
    // mode and item menu, which init() does not depend on this way.
    Panel::activate();
    canOpenScreen_ = true;
    return true;
}

void StatusHUDLayer::addMoney() {
    cashLabel_ = slantedLabel({48, 6}, 5, 28);
    cashPlus_ = sprite("hud_plus.png").at(85, 19).rotation(5);
    coinsLabel_ = slantedLabel({37, 8}, -6, 68);
    coinsPlus_ = sprite("hud_plus.png").at(116, 31).rotation(-6);
    currencyMenu_ =
        add(menuOf(button("hud_bar_cash.png", opensScreen([] { house().showInAppHUDAtPage(cashPage); }))
                       .with(cashLabel_, cashPlus_),
                   button("hud_bar_coin.png", opensScreen([] { house().showInAppHUDAtPage(coinsPage); }))
                       .with(coinsLabel_, coinsPlus_))
                .row(-4)
                .at(263, 298));
}

void StatusHUDLayer::addFameBar() {
    // Held by its left end and started at a width of 0, so updateFameBar() makes it grow to the
    // right.
    fameFill_ = sprite("hud_bar_star_full_2.png").anchor(0, 0).at(34, 19).rotation(-5).scaleX(0);
    levelNumberLabel_ = label(Font::small, "").scale(0.9f).rotation(-12).at(20, 17);
    levelNameLabel_ = slantedLabel({42, 13}, -5, 96, 0.9f);
    starBarMenu_ = add(
        menuOf(button("hud_bar_star_empty.png", opensScreen([] { house().showCharacterHUD(); }))
                   .with(fameFill_, sprite("hud_bar_star.png").anchor(0, 0).at(4, 8).with(levelNumberLabel_),
                         levelNameLabel_))
            .at(77, 293));
}

void StatusHUDLayer::addSongDetails() {
    const Handler chooseSong = onPress([] { house().showSongChoiceHUD(); });
    genreLabel_ = slantedLabel({48, 12}, -6, 104);
    themeLabel_ = slantedLabel({47, 12}, 5, 104);
    genreThemeMenu_ = add(menuOf(button("hud_genre_bar.png", chooseSong).with(genreLabel_),
                                 button("hud_theme_bar.png", chooseSong).with(themeLabel_))
                              .row(-7)
                              .at(163, 289)
                              .visible(false));
}

void StatusHUDLayer::addCornerIcons() {
    add(menuOf(button("hud_icon_settings.png", onPress([] { house().showSettingsHUD(); })),
               button("hud_icon_help.png", onPress([] { house().showHelpHUDAtPage(pageForWhatIsOpen); })))
            .row(-1)
            .at(408, 300));
    cameraMenu_ = add(menuOf(button("hud_icon_camera.png", onPress(&StatusHUDLayer::screenShotButtonPressed)))
                          .at(461, 300));
}

void StatusHUDLayer::addObjectiveAssistant() {
    // The assistant is two menus, one plain and one with the news label, that share a handler. At
    // most one is visible at a time, and newObjectiveWaiting_ says which.
    const Handler showObjectives = onPress(&StatusHUDLayer::objectiveWomanButtonPressed);
    const auto news =
        label(Font::body, text("Objectives_New")).scale(0.4f).rotation(-18).anchor(0, 0).at(84, 28);
    objectiveMenu_ = add(menuOf(button("objective_PA.png", showObjectives)).at(35, 238));
    objectiveNewMenu_ =
        add(menuOf(button("objective_PA_new.png", showObjectives).with(news)).at(59, 239).visible(false));
}

void StatusHUDLayer::activate() {
    Panel::activate();
    canOpenScreen_ = true;
    // Away from home, or with an item menu open, the camera and the purchases stay as they were
    // last set.
    if (house().mode() == HouseMode::home && house().tileMapLayer->itemMenuState() == ItemMenuState::none) {
        allowScreenshots(true);
        allowIAPs(true);
    }
}

void StatusHUDLayer::allowScreenshots(bool allowed) {
    cameraMenu_->setVisible(allowed);
}

void StatusHUDLayer::allowIAPs(bool allowed) {
    // The menu itself stays visible, so the star can still read the money while the buttons take
    // no touches.
    currencyMenu_->setTouchEnabled(allowed);
    coinsPlus_->setVisible(allowed);
    cashPlus_->setVisible(allowed);
}

void StatusHUDLayer::setForShopOrStyle() {
    activate();
    // Has to come after activate(), which may have just shown the camera.
    allowScreenshots(false);
    allowIAPs(true);
}

void StatusHUDLayer::setAtHome(bool atHome) {
    allowScreenshots(atHome);
    allowIAPs(atHome);
    objectivesVisible(atHome);
}

void StatusHUDLayer::setInStudio(bool inStudio) {
    // Entering the studio first switches off what belongs to home, then swaps the money and fame
    // bars for the song bars. Leaving it turns the home things on again.
    setAtHome(!inStudio);
    currencyMenu_->setVisible(!inStudio);
    starBarMenu_->setVisible(!inStudio);
    genreThemeMenu_->setVisible(inStudio);
}

void StatusHUDLayer::updateStarCoinsLabel(int coins) {
    coinsLabel_->setText(AppCoreLayer::padNumberToString(coins, 0, true));
}

void StatusHUDLayer::updateStarDollarsLabel(int dollars) {
    cashLabel_->setText(AppCoreLayer::padNumberToString(dollars, 0, true));
}

void StatusHUDLayer::updateFameLevelLabel(int levelIndex) {
    // Levels are indexed from 0 and shown from 1, so index 4 reads as level 5.
    levelNumberLabel_->setText(AppCoreLayer::padNumberToString(levelIndex + 1, 2, false));
}

void StatusHUDLayer::updateFameLevelDescLabel(const EngineString& name) {
    levelNameLabel_->setText(name);
}

void StatusHUDLayer::updateFameBar(int fame, int needed) {
    // 30 of 120 fills a quarter. A need of 0 or less counts as full and avoids the division, and
    // the clamp keeps 150 of 120 from running past the end of the bar.
    const float share = needed > 0 ? static_cast<float>(fame) / static_cast<float>(needed) : 1;
    fameFill_->setScaleX(std::clamp(share, 0.0f, 1.0f));
}

void StatusHUDLayer::updateSongDetailsTheme(const EngineString& theme, const EngineString& genre) {
    themeLabel_->setText(theme);
    genreLabel_->setText(genre);
}

void StatusHUDLayer::showFloatFame(int amount) {
    // Rises by 25 while it fades for one second, then removes itself, so that finished labels do
    // not gather on the bar.
    add(label(Font::title, format("+%d", amount))
            .scale(0.5f)
            .anchor(0.5f, 0)
            .at(30, 240)
            .run(act::sequence(act::spawn(act::moveBy(1, {0, 25}), act::fadeOut(1)), act::removeSelf())));
}

void StatusHUDLayer::objectiveNewIsVisible(bool waiting) {
    newObjectiveWaiting_ = waiting;
    // When both are hidden the assistant is off altogether, and news must not bring it back. The
    // flag is still kept, for objectivesVisible() to choose the right menu later.
    if (objectiveMenu_->isVisible() || objectiveNewMenu_->isVisible()) {
        objectiveMenu_->setVisible(!waiting);
        objectiveNewMenu_->setVisible(waiting);
    }
}

void StatusHUDLayer::objectivesVisible(bool show) {
    // Once the objectives are finished the assistant stays hidden, even when asked for.
    const bool shown = show && core().objectives.state() != ObjectivesState::finished;
    objectiveMenu_->setVisible(shown && !newObjectiveWaiting_);
    objectiveNewMenu_->setVisible(shown && newObjectiveWaiting_);
}

Handler StatusHUDLayer::opensScreen(Handler open) {
    return whileActive([this, open = std::move(open)] {
        // Drops the press while a screen opened from here has not yet given way to activate(), or
        // while the purchases are up.
        if (!canOpenScreen_ || house().inHUDInAppPurchases())
            return;
        core().playSFX(Sfx::click);
        if (house().isInTutorial()) {
            // A refusal leaves canOpenScreen_ set, so the buttons still answer after the notice.
            scheduleOnce(&StatusHUDLayer::showCantMenuIconTutorial, refusalDelay);
            return;
        }
        // Cleared before open(), so that an activate() during the opening would not be undone.
        canOpenScreen_ = false;
        open();
    });
}

void StatusHUDLayer::objectiveWomanButtonPressed() {
    if (house().isInTutorial())
        scheduleOnce(&StatusHUDLayer::showCantMenuIconTutorial, 0);
    else
        house().showObjectiveHUD();
}

void StatusHUDLayer::screenShotButtonPressed() {
    if (house().isInTutorial()) {
        scheduleOnce(&StatusHUDLayer::showCantMenuIconTutorial, refusalDelay);
        return;
    }
    // The house is prepared before the picture is taken and put back straight after, before the
    // file is read, so it is restored even when there is no picture to show.
    house().prepareForScreenshot();
    ScreenshotService::sharedInstance().takeScreenshot(ScreenshotService::photo);
    house().finishedScreenshot();
    if (const Ref<Sprite> picture = loadScreenshot())
        house().showScreenshotHUDWithImage(picture);
    else
        logLine("The screenshot cannot be read");
}

void StatusHUDLayer::showCantMenuIconTutorial() {
    notice("Tutorial_CantMenuIconAlert_Title", text("Tutorial_CantMenuIconAlert_Message"),
           AlertId::tutorialStatusBar);
}

} // namespace vantor
