/*
 * Runs the start scene as a row of phases and screens on one layer. Phase one shows a loading
 * picture and calls loadUp; phase two sends the limousine away if there is one; phase three puts
 * up the title, whose button leads through phase four to startupContinuePressed. The choose and
 * create screens both start with beginScreen, which clears the layer, and hand the player's
 * choices to core(). isActive_ is the shared switch: the limousine and the waiting box turn it
 * off, hideLoading and phase three turn it on, and the handlers made by onPress obey it.
 */
#include "world/start/menu_scene_layer.h"

#include "core/app_core_layer.h"
#include "engine/log.h"
#include "foundation/platform/date.h"

#include <cmath>

namespace vantor {
namespace {

constexpr int maxLogins = 5;
constexpr size_t shortestName = 2;
constexpr size_t longestName = 12;
constexpr int overlayZ = 100;

} // namespace

// Whatever is left after the allowed characters are taken out is forbidden, so that remainder has
// to be empty. Taking out the blanks must leave something: "Al 9" passes, "A" is too short and
// three blanks fail the last test.
bool isValidStarName(const EngineString& name) {
    constexpr auto allowed = " abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ1234567890";
    return name.stringByRemovingCharacterInSet(allowed).empty() && name.size() >= shortestName &&
           name.size() <= longestName && !name.stringByRemovingCharacterInSet(" ").empty();
}

bool MenuScene::init() {
    layer_ = add(create<MenuSceneLayer>());
    return true;
}

bool MenuSceneLayer::init() {
    setKeypadEnabled(true);
    return true;
}

void MenuSceneLayer::keyBackClicked() {
    logLine("#MENU_SCENE_LAYER: key back clicked!");
    logLine("#MENU_SCENE_LAYER: backButtonPressed. scene is %d", core().currentScene);
    if (core().currentScene != SceneId::start)
        return;
    logLine("#MENU_SCENE_LAYER: current time %d, timeOfKeyPress %d",
            static_cast<int>(std::floor(Date::now())), backKey_.timeOfKeyPress());
    if (backKey_.accepts())
        question("Quit_Game_Title", text("Quit_Game_Message"), AlertId::quitGame, &core(), Answers::cancelOk);
}

Handler MenuSceneLayer::onPress(Handler handler) {
    // The flag is read at the press and not when the button is built, so buttons already on the
    // screen go dead while something loads and work again afterwards.
    return [this, handler = std::move(handler)] {
        if (!isActive_)
            return;
        core().playSFX(Sfx::click);
        handler();
    };
}

// Loading and the title

void MenuSceneLayer::loadingScreenPhaseOne() {
    if (core().specGroup > 0) {
        showLimoLoading();
    } else {
        add(sprite("start_background.png").at(240, 160));
        add(label(Font::title, text("Generic_Loading")).scale(0.75f).at(240, 210));
        add(sprite("tip_bar.png").at(240, 30));
        add(plainLabel(randomHint(), 13.5f, {380, 50}).at(260, 15));
    }
    core().loadUp();
}

void MenuSceneLayer::showLimoLoading() {
    // It stays off until phase three, when the title can take a press.
    isActive_ = false;
    if (!limoLoadingLayer_) {
        const auto limo = make<LimoLoadingLayer>();
        if (!limo->init())
            logLine("limoLoadingLayer failed to init");
        limoLoadingLayer_ = add(limo);
    }
}

void MenuSceneLayer::setLoadingString(const EngineString& text) {
    if (limoLoadingLayer_)
        limoLoadingLayer_->setLoadingLabelString(text);
}

void MenuSceneLayer::loadingScreenPhaseTwo() {
    logLine("Checking end of limo");
    if (limoLoadingLayer_) {
        limoLoadingLayer_->showLoadingFinished([this] { loadingScreenPhaseThree(); });
        logLine("Finished end of limo");
    } else {
        logLine("Show next loading screen");
        loadingScreenPhaseThree();
    }
}

void MenuSceneLayer::loadingScreenPhaseThree() {
    logLine("Loading Screen Phase Three");
    if (limoLoadingLayer_)
        logLine("Removing Limo");
    // The street stays until the title's backdrop has come down over it.
    if (const Ref<Node> street = std::exchange(limoLoadingLayer_, nullptr))
        street->runAction(act::sequence(act::delay(0.4f), act::removeSelf()));
    title_ = add(create<TitleLayer>(onPress([this] { continuePressed(); })));
    isActive_ = true;
    AlertView::hideLoading();
}

void MenuSceneLayer::continuePressed() {
    loadingScreenPhaseFour();
    // The title needs 0.5 seconds to leave, so the next step waits 0.7. The schedule repeats until
    // carryOnContinuePressed takes itself off, which means that a call made while the layer is
    // inactive is tried again 0.7 seconds later.
    schedule(&MenuSceneLayer::carryOnContinuePressed, 0.7f);
}

void MenuSceneLayer::loadingScreenPhaseFour() {
    title_->dismiss();
}

void MenuSceneLayer::carryOnContinuePressed() {
    if (!isActive_)
        return;
    unschedule(&MenuSceneLayer::carryOnContinuePressed);
    core().startupContinuePressed();
}

// What the choose and create screens share

Node* MenuSceneLayer::beginScreen() {
    // hideLoading comes first because it lets go of the waiting box and makes the buttons live.
    // The members below are then emptied, since their nodes have been taken off the layer:
    // usePlayerFailed, for one, tells by nameField_ whether there is a field to show again.
    hideLoading();
    removeAllChildren();
    title_ = nullptr;
    nameField_ = nullptr;
    genderMenu_ = nullptr;
    playerChosen_ = false;
    add(sprite("start_background.png").anchor(0, 0));
    return add(sprite("create_background.png").at(240, 160));
}

void MenuSceneLayer::addParentsButton() {
    add(label(Font::title, text("Intro_ParentsExplain")).scale(0.5f).anchor(1, 0.5f).at(425, 15));
    add(menuOf(button("parent_icon.png", onPress([this] { parentsPressed(); }))).at(452, 26));
}

void MenuSceneLayer::parentsPressed() {
    showAlert("Intro_ParentsAlertTitle", text("Intro_ParentsAlertMessage"), {"Intro_ParentsCancelButton"},
              AlertId::parentsInformation);
}

// Choosing a star

void MenuSceneLayer::makeChoosePlayerMenu(const ObjectArray<Player>& logins) {
    beginScreen();
    add(label(Font::title, text("Intro_ChoosePlayer")).scale(0.7f).fit(215).at(240, 250));
    add(makeTableListFromData(logins).at(230, 170));
    // At five logins the button turns grey but can still be pressed; createNewPressed then
    // explains why there is no room.
    add(menuOf(greenButton("Intro_ChooseCreatePlayer", onPress([this] { createNewPressed(); })))
            .colour(core().getLoginCount() < maxLogins ? colours::white : colours::grey)
            .at(240, 70));
    addParentsButton();

    const EngineString caption = isEditing_ ? "Done" : "Edit";
    auto edit =
        button("button_green.png", [this] { isEditing_ ? doneEditButtonPressed() : editButtonPressed(); });
    add(menuOf(edit.scale(0.6f).with(buttonCaption(caption, {0.8f, 19}))).at(424, 303));
}

Build<Menu> MenuSceneLayer::makeTableListFromData(const ObjectArray<Player>& logins) {
    auto menu = menuOf();
    for (int i = 0; i < std::ssize(logins) && i < maxLogins; ++i) {
        const Ref<Label> name =
            label(Font::small, logins[i]->name).fit(200).colour(isEditing_ ? colours::red : colours::black);
        menu.with(buttonOf(name, [this, i] { didSelectPlayer(i); }));
    }
    return menu.column(0);
}

void MenuSceneLayer::didSelectPlayer(int index) {
    logLine("#DBG_ALERT did select player, chosen %d", playerChosen_);
    // A choice is taken once. Further taps are ignored until usePlayerFailed or beginScreen clears
    // the flag; when editing, a tap deletes the login instead and leaves the flag alone.
    if (playerChosen_)
        return;
    if (isEditing_) {
        core().removeLoginAtIndex(index);
        core().startupContinuePressed();
    } else {
        playerChosen_ = true;
        core().chosePlayerAtIndex(index);
    }
}

void MenuSceneLayer::editButtonPressed() {
    if (playerChosen_)
        return;
    // The flag changes before the call, as makeChoosePlayerMenu reads it for the red names and the
    // caption of the button.
    isEditing_ = true;
    core().startupContinuePressed();
}

void MenuSceneLayer::doneEditButtonPressed() {
    isEditing_ = false;
    core().startupContinuePressed();
}

void MenuSceneLayer::createNewPressed() {
    if (isEditing_)
        doneEditButtonPressed();
    if (core().getLoginCount() < maxLogins)
        return core().choseCreateNew();
    notice("Intro_TooManyLoginsAlert_Title",
           format("%s %d %s", text("Intro_TooManyLoginsAlert_Message"), maxLogins,
                  text("Intro_TooManyLoginsAlert_Message2")),
           AlertId::tooManyLogins);
}

// Creating a star

void MenuSceneLayer::makeCreatePlayerMenuWithBack(bool withBack) {
    Node* panel = beginScreen();
    isEditing_ = false; // or a tap on the new star's name, after its first logout, would delete it
    add(label(Font::title, text("Intro_FirstPlay_Welcome")).scale(0.8f).fit(370).at(240, 292));
    add(label(Font::title, text("Intro_CreateAStar")).scale(0.7f).fit(215).at(240, 250));

    nameField_ = create<EasyTextField>(Point{240, 220});
    nameField_->setPlaceHolder("Vantor Name");
    nameField_->setTextMaxLength(longestName + 1);
    nameField_->setBox(144);
    add(nameField_);
    panel->add(menuOf(button("shop_icon_cross.png", [this] { clearText(); })).scale(0.6f).at(110, 115));

    add(label(Font::title, text("Intro_FirstPlay_ChooseGender")).scale(0.6f).fit(215).at(240, 180));
    makeGenderMenu(true);
    add(menuOf(greenButton("Intro_FirstPlay_Create", onPress([this] { createPlayerPressed(); })))
            .at(240, 73));

    if (withBack)
        add(menuOf(button("friends_button_back.png", onPress([this] { backCreateButtonPressed(); })))
                .at(24, 294));
    else
        addParentsButton();
}

void MenuSceneLayer::clearText() {
    // The cross is not wired through onPress, so the flag is checked here, and no click is played.
    if (!isActive_)
        return;
    nameField_->clearText();
}

void MenuSceneLayer::backCreateButtonPressed() {
    core().choseCreateBack();
}

void MenuSceneLayer::makeGenderMenu(bool male) {
    isMale_ = male;
    // A change of gender swaps the whole menu for one with the other pictures. isMale_ is set
    // along with it, so what createPlayerPressed sends matches what is shown.
    discard(genderMenu_);
    genderMenu_ = add(menuOf(button(male ? "create_male_on.png" : "create_male_off.png",
                                    onPress([this] { genderMalePressed(); })),
                             button(male ? "create_female_off.png" : "create_female_on.png",
                                    onPress([this] { genderFemalePressed(); })))
                          .row(10)
                          .at(240, 130));
}

void MenuSceneLayer::genderMalePressed() {
    makeGenderMenu(true);
}

void MenuSceneLayer::genderFemalePressed() {
    makeGenderMenu(false);
}

void MenuSceneLayer::createPlayerPressed() {
    const EngineString name = nameField_->getText();
    // A bad name leaves the field on the screen to be corrected; a good one hides it until
    // usePlayerFailed brings it back.
    if (!isValidStarName(name))
        return notice("Generic_Error_Title", text("StarNameShort_Error_Message"), AlertId::invalidEntry);
    nameField_->resignFirstResponder();
    nameField_->setVisible(false);
    core().createUserWithNameAndGender(name, isMale_);
}

// Waiting for the server

void MenuSceneLayer::showLoadingWithString(const EngineString& text, bool withBar) {
    isActive_ = false;
    // A box that is already up keeps its first text, though a bar can still be added to it by a
    // later call.
    if (!loadingLayer_) {
        loadingLayer_ = add(build(create<LoadingLayer>()).z(overlayZ));
        loadingLayer_->startWithString(text);
    }
    if (withBar && !progressBar_) {
        progressBar_ = loadingLayer_->add(make<ProgressBarLayer>());
        progressBar_->initWithYPosition(105);
    }
}

void MenuSceneLayer::setProgressBarProgress(int percent) {
    if (progressBar_)
        progressBar_->setToProgress(percent);
}

void MenuSceneLayer::hideLoading() {
    isActive_ = true;
    // The bar lives in the box, so its reference goes too, and setProgressBarProgress then does
    // nothing until a new bar is made.
    progressBar_ = nullptr;
    discard(loadingLayer_);
}

void MenuSceneLayer::usePlayerFailed() {
    playerChosen_ = false;
    if (nameField_)
        nameField_->setVisible(true);
}

} // namespace vantor
