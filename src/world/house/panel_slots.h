// How the house controller keeps its panels without knowing their classes.
#pragma once

#include "engine/object.h"

#include <functional>
#include <map>
#include <optional>

namespace vantor {

class Panel;
class BackstageMenuHUDLayer;
class CharacterHUDLayer;
class CreditsHUDLayer;
class DecorHUDLayer;
class FameLevelPopUpLayer;
class FriendsHUDLayer;
class HelpHUDLayer;
class InAppHUDLayer;
class InstrumentPickHUDLayer;
class InteractionHUDLayer;
class JamGameLayer;
class JamHUDLayer;
class LoadingLayer;
class MenuHUDLayer;
class NewsHUDLayer;
class ObjectiveCompletedHUDLayer;
class ObjectivesHUDLayer;
class PosterCreateHUDLayer;
class PosterCreateIncomeHUDLayer;
class PosterHUDLayer;
class PosterIncomeHUDLayer;
class PosterViewHUDLayer;
class ScreenshotHUDLayer;
class SettingsHUDLayer;
class SongChoiceHUDLayer;
class SongHistoryHUDLayer;
class SongResultHUDLayer;
class StatusHUDLayer;
class StudioMenuHUDLayer;
class TileMapLayer;
class TutorialHUDLayer;
class VaroVozovSettingsHUDLayer;
class VisitMenuHUDLayer;
class WardrobeHUDLayer;
struct PosterPlace;

enum class ScreenId {
    shop,
    wardrobe,
    friends,
    purchases,
    settings,
    help,
    credits,
    interactions,
    posters,
    posterDesigner,
    posterList,
    objectives,
    character,
    songHistory,
    songResult,
    songChoice,
    instrumentPick,
    news,
    screenshot,
    phone,
    jamGame,
};

/// In the order in which pending ones come back.
enum class PopUpId { fameLevel, objectiveCompleted, posterIncome, postersPlaced, jam };

/// What becomes of the open screens when another opens.
enum class Beneath { closes, stays };
/// A game under way is spared unless its mode, or its star, is going too.
enum class Sweep { sparingGames, everything };
enum class Motion { slides, atOnce };

/// The z orders of the controller's children.
struct HouseZ {
    static constexpr int map = -1;
    static constexpr int screens = 10;
    static constexpr int tooltip = 20;
    static constexpr int loading = 100;
    static constexpr int popUps = 999;
};

/// A panel, and the way to the controller's member that names it by its class.
struct PanelSlot {
    template <class T>
    static PanelSlot filling(Ref<T>& member) {
        return holding(member, create<T>());
    }
    /// For a panel already made.
    template <class T>
    static PanelSlot holding(Ref<T>& member, Ref<T> panel) {
        return {std::move(panel), [&member](Panel* held) { member = static_cast<T*>(held); }};
    }

    /// Deactivates the panel. One that fills a member also leaves the screen, and that member.
    void release();

    Ref<Panel> panel;
    /// Empty for the panels that are made once.
    std::function<void(Panel*)> setMember;
};

struct OpenScreen {
    enum class State { unseen, inFront, covered };

    ScreenId id;
    PanelSlot slot;
    State state = State::unseen;
};

/// The pop-ups that the player has not answered: by kind, and within a kind oldest first.
class PopUpQueue {
public:
    void add(PopUpId id, PanelSlot slot);
    /// Both are null when there is none of the kind.
    Panel* oldest(PopUpId id) const;
    Ref<Panel> takeOldest(PopUpId id);
    std::optional<PopUpId> next() const;

private:
    std::multimap<PopUpId, PanelSlot> slots_;
};

} // namespace vantor
