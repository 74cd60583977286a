// The bar along the top of the house: fame, money, the corner icons and the objective assistant.
#pragma once

#include "core/delegates.h"
#include "hud/common/panel.h"

namespace vantor {

/// Active from the start.
class StatusHUDLayer : public Panel, public StatusBarDelegate {
public:
    bool init() override;
    void activate() override;

    void allowScreenshots(bool allowed);
    void allowIAPs(bool allowed);

    /// Undone by the next activate().
    void setForShopOrStyle();
    void setForVisiting() { setAtHome(false); }
    void setForNotVisiting() { setAtHome(true); }
    void setForBackstage() { setAtHome(false); }
    void setForNotBackstage() { setAtHome(true); }
    void setForStudio() { setInStudio(true); }
    void setForNotStudio() { setInStudio(false); }

    void updateStarCoinsLabel(int coins);
    void updateStarDollarsLabel(int dollars);
    void updateFameLevelLabel(int levelIndex);
    void updateFameLevelDescLabel(const EngineString& name);
    /// Full when nothing more is needed, as at the top level.
    void updateFameBar(int fame, int needed);
    void updateSongDetailsTheme(const EngineString& theme, const EngineString& genre);
    void showFloatFame(int amount);
    /// Money does not float: its figure just changes.
    void showFloatCoins(int /*amount*/) {}
    void showFloatDollars(int /*amount*/) {}

    void objectiveNewIsVisible(bool waiting) override;
    void objectivesVisible(bool show) override;

private:
    void addMoney();
    void addFameBar();
    void addSongDetails();
    void addCornerIcons();
    void addObjectiveAssistant();
    void setAtHome(bool atHome);
    void setInStudio(bool inStudio);

    Handler opensScreen(Handler open);
    void objectiveWomanButtonPressed();
    void screenShotButtonPressed();
    void showCantMenuIconTutorial();

    Ref<Menu> currencyMenu_;
    Ref<Label> coinsLabel_;
    Ref<Label> cashLabel_;
    Ref<Sprite> coinsPlus_;
    Ref<Sprite> cashPlus_;

    Ref<Menu> starBarMenu_;
    Ref<Sprite> fameFill_;
    Ref<Label> levelNumberLabel_;
    Ref<Label> levelNameLabel_;

    Ref<Menu> genreThemeMenu_;
    Ref<Label> genreLabel_;
    Ref<Label> themeLabel_;

    Ref<Menu> cameraMenu_;
    Ref<Menu> objectiveMenu_;
    Ref<Menu> objectiveNewMenu_;
    bool newObjectiveWaiting_ = false;
    bool canOpenScreen_ = false;
};

} // namespace vantor
