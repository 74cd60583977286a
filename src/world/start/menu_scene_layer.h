// The start scene: loading, the title, and the screens on which a star is chosen, created or deleted.
#pragma once

#include "core/delegates.h"
#include "foundation/ui/back_key_guard.h"
#include "foundation/ui/build.h"
#include "foundation/ui/easy_text_field.h"
#include "world/start/limo_loading_layer.h"
#include "world/start/loading_layer.h"
#include "world/start/title_layer.h"

namespace vantor {

/// 2 to 12 letters, digits and blanks, not all of them blanks.
bool isValidStarName(const EngineString& name);

class MenuSceneLayer : public Layer, public StartScreenDelegate {
public:
    bool init() override;
    void keyBackClicked() override;

    void loadingScreenPhaseOne() override;
    void loadingScreenPhaseTwo() override;
    void setLoadingString(const EngineString& text) override;
    void makeChoosePlayerMenu(const ObjectArray<Player>& logins) override;
    void makeCreatePlayerMenuWithBack(bool withBack) override;
    void showLoadingWithString(const EngineString& text, bool withBar) override;
    void setProgressBarProgress(int percent) override;
    void hideLoading() override;
    void usePlayerFailed() override;

private:
    void showLimoLoading();
    void loadingScreenPhaseThree();
    void continuePressed();
    void loadingScreenPhaseFour();
    void carryOnContinuePressed();

    /// Clears the layer and returns the new screen's panel.
    Node* beginScreen();
    void addParentsButton();
    void parentsPressed();
    Build<Menu> makeTableListFromData(const ObjectArray<Player>& logins);
    void didSelectPlayer(int index);
    void editButtonPressed();
    void doneEditButtonPressed();
    void createNewPressed();

    void clearText();
    void backCreateButtonPressed();
    void makeGenderMenu(bool male);
    void genderMalePressed();
    void genderFemalePressed();
    void createPlayerPressed();

    /// Does nothing while the layer is inactive, and otherwise clicks first.
    Handler onPress(Handler handler);

    bool isActive_ = false;
    bool isEditing_ = false;
    bool playerChosen_ = false;
    bool isMale_ = true;
    BackKeyGuard backKey_;
    Ref<LimoLoadingLayer> limoLoadingLayer_;
    Ref<TitleLayer> title_;
    Ref<LoadingLayer> loadingLayer_;
    Ref<ProgressBarLayer> progressBar_;
    Ref<EasyTextField> nameField_;
    Ref<Menu> genderMenu_;
};

class MenuScene : public Scene {
public:
    bool init() override;
    MenuSceneLayer* getLayer() const { return layer_; }

private:
    Ref<MenuSceneLayer> layer_;
};

} // namespace vantor
