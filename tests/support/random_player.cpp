#include "support/random_player.h"

#include "engine/text_field.h"
#include "engine/touch_dispatcher.h"
#include "foundation/platform/native_entries.h"
#include "foundation/ui/build.h"
#include "support/house_plan.h"

#include <algorithm>
#include <ostream>

namespace vantor::test {
namespace {

/// After these, the way home takes a random step now and then, so that no two screens send it to and fro.
constexpr int mostCarefulRounds = 150;
constexpr int mostMinigameRounds = 60;

constexpr std::array sceneNames{"start",     "house",     "crowdPleaser", "ampFixer",
                                "paperToss", "paparazzi", "offerWall"};
constexpr std::array modeNames{"home", "visit", "studio", "backstage"};
constexpr std::array screenNames{
    "shop",         "wardrobe",   "friends",        "purchases",  "settings",   "help",      "credits",
    "interactions", "posters",    "posterDesigner", "posterList", "objectives", "character", "songHistory",
    "songResult",   "songChoice", "instrumentPick", "news",       "screenshot", "phone",     "jamGame"};
static_assert(screenNames.size() == static_cast<std::size_t>(ScreenId::jamGame) + 1);

/// What a careless thumb types: plain letters, accents, symbols, quotes, broken UTF-8 and far too much.
const std::array typings{"a",
                         "Zed",
                         "7",
                         " ",
                         "é",
                         "\xF0\x9F\x8E\xB8",
                         "\"\\",
                         "\xC3\x28",
                         "\xFF\xFE",
                         "%s%n",
                         "\n",
                         "Twelve chars",
                         "Thirteen char",
                         "0123456789012345678901234567890"};
/// Those that the game sells, with some it never heard of.
const std::array products{"starcoins1", "starcoins2",   "starcash1",  "gold",
                          "silver_txt", "silver_calls", "Starcoins1", ""};

std::string describeStored(const StorageItem& item) {
    return format("%d/%d colour %d", item.plistIndex, item.layerId, item.colourIndex);
}

bool hasPopUp(const HouseSceneLayer& home) {
    return home.fameLevelPopUp || home.objectiveCompletedHUD || home.posterIncomeHUD ||
           home.posterCreateIncomeHUD || home.jamHUD;
}

bool anyScreenOpen(const HouseSceneLayer& home) {
    for (std::size_t id = 0; id < screenNames.size(); ++id) {
        if (home.isOpen(static_cast<ScreenId>(id)))
            return true;
    }
    return false;
}

bool isHomeAndIdle(const TestHost& host) {
    if (core().currentScene != SceneId::house || !host.alerts.empty() || !core().house)
        return false;
    const HouseSceneLayer& home = house();
    return home.mode() == HouseMode::home && !anyScreenOpen(home) && !hasPopUp(home) && !home.newsHUD &&
           !core().isWakingUp && !showsKey("Loading_LoadingPad2");
}

} // namespace

std::ostream& operator<<(std::ostream& out, const StarState& state) {
    out << state.name << ": " << state.coins << " coins, " << state.dollars << " dollars, "
        << state.famePoints << " fame, house " << state.houseSize << ", look";
    for (const int part : state.look)
        out << ' ' << part;
    for (const auto& [title, list] : {std::pair{"placed", &state.placedItems},
                                      {"stored", &state.houseStorage},
                                      {"clothes", &state.clothes}}) {
        out << "\n  " << title << ':';
        for (const std::string& entry : *list)
            out << " [" << entry << ']';
    }
    return out;
}

RandomPlayer::RandomPlayer(GameDriver& game, std::uint32_t seed, std::string starName, bool keepsStars)
    : game_(game), random_(seed), starName_(std::move(starName)), keepsStars_(keepsStars),
      callsSeen_(game.host.calls.size()) {
    game_.host.tamper = [this](const Request&, std::string& reply) {
        if (lostReplies_ > 0) {
            --lostReplies_;
            reply = "Failure";
        }
    };
}

RandomPlayer::~RandomPlayer() {
    game_.host.tamper = {};
}

void RandomPlayer::mendTheNetwork() {
    game_.host.holdAnswers = false;
    game_.host.cancelFailures();
    lostReplies_ = 0;
}

int RandomPlayer::below(int bound) {
    return std::uniform_int_distribution(0, bound - 1)(random_);
}

float RandomPlayer::between(float low, float high) {
    return std::uniform_real_distribution(low, high)(random_);
}

Point RandomPlayer::anywhere() {
    return {between(0, designSize.width), between(0, designSize.height)};
}

std::string RandomPlayer::where() const {
    const auto scene = static_cast<std::size_t>(core().currentScene);
    std::string place = scene < sceneNames.size() ? sceneNames[scene] : "scene?";
    if (core().currentScene == SceneId::start) {
        if (hasButton("Intro_FirstPlay_Create"))
            place += "/create";
        else if (hasButton("Intro_ChooseCreatePlayer"))
            place += "/choose";
        return place;
    }
    if (core().currentScene != SceneId::house || !core().house)
        return place;
    const HouseSceneLayer& home = house();
    place += "/";
    place += modeNames[static_cast<std::size_t>(home.mode())];
    for (std::size_t id = 0; id < screenNames.size(); ++id) {
        if (home.isOpen(static_cast<ScreenId>(id)))
            place += "/" + std::string(screenNames[id]);
    }
    if (hasPopUp(home))
        place += "/pop-up";
    return place;
}

// Playing

void RandomPlayer::play(long actions) {
    for (long left = actions; left > 0; --left) {
        ++screens_[where()];
        ++actions_;
        act();
        restartIfQuit();
        for (int frames = below(6); frames > 0; --frames)
            game_.frame();
    }
}

void RandomPlayer::act() {
    // An alert stands in front of everything else, but the game goes on behind it while the player reads.
    if (!game_.host.alerts.empty())
        return below(5) == 0 ? game_.wait(between(0, 3)) : answerAnAlert(false);
    if (game_.host.holdAnswers && below(20) == 0) // the network comes back
        game_.host.holdAnswers = false;

    // Out of the house it mostly knows the way back in, or it would spend its time naming stars. One who
    // keeps its stars leaves the list's edit mode as soon as a stray tap has brought it there.
    if (core().currentScene == SceneId::start && (below(2) == 0 || (keepsStars_ && hasButton("Done"))))
        return stepHome(0);

    const int roll = below(100);
    if (roll < 45)
        return tapAButton();
    if (roll < 55)
        return game_.touch(anywhere());
    if (roll < 63)
        return game_.drag(anywhere(), anywhere(), 1 + below(15));
    if (roll < 66)
        return game_.pinch(between(0.3f, 3));
    if (roll < 72)
        return typeSomething();
    if (roll < 78)
        return tapATile();
    if (roll < 83)
        return game_.pressBack();
    if (roll < 86)
        return sleepForHours();
    if (roll < 88)
        return completeAPurchase();
    if (roll < 89 && below(4) == 0)
        return callBackstage();
    if (roll < 90 && below(4) == 0) // the system ends the game, wherever it stands
        return game_.startGame();
    if (roll < 91)
        return dropTheNetwork();
    if (roll < 92)
        return twoFingers();
    game_.wait(between(0, 4));
}

void RandomPlayer::answerAnAlert(bool carefully) {
    const ShownAlert alert = game_.host.alerts.front();
    game_.host.alerts.pop_front();
    int button = below(std::max(1, static_cast<int>(alert.buttons.size())));
    const bool asksToLeave = alert.id == AlertId::quitHouse || alert.id == AlertId::quitGame;
    if (asksToLeave && (carefully || below(4) > 0)) // players seldom mean to leave
        button = declineButton;
    else if (carefully && alert.id == AlertId::newsNotCollected)
        button = confirmButton;
    native::alertViewDidSelectButton(static_cast<int>(alert.id), button);
    game_.frame();
}

void RandomPlayer::tapAButton() {
    std::vector<MenuItem*> shown = buttons();
    // Players seldom delete their stars, and one whose star is rich never does.
    if (keepsStars_ || below(10) > 0) {
        for (const MenuItem* edit : buttonsNamed("Edit"))
            std::erase(shown, edit);
    }
    if (shown.empty())
        return game_.touch(anywhere());
    // The menu over a piece of furniture draws the eye.
    std::vector<MenuItem*> overItem = shown;
    std::erase_if(overItem, [](const MenuItem* item) {
        const auto* face = dynamic_cast<const Sprite*>(item->face());
        return !face || !face->pictureName().starts_with("interaction_button_");
    });
    if (!overItem.empty() && below(2) == 0)
        shown = overItem;
    game_.touch(screenBox(*shown[below(static_cast<int>(shown.size()))]).centre());
}

void RandomPlayer::tapATile() {
    if (core().currentScene != SceneId::house || !house().tileMapLayer)
        return game_.touch(anywhere());
    // Half the time where something stands, which opens its menu.
    Tile tile{below(Tile::gridSize), below(Tile::gridSize)};
    if (const ObjectArray<HouseItem> placed = house().placedItems(); !placed.empty() && below(2) == 0)
        tile = placed[static_cast<std::size_t>(below(placed.size()))]->tilePosition;
    const Point point = game_.screenPointOf(tile);
    if (Rect{0, 0, designSize.width, designSize.height}.contains(point))
        game_.touch(point);
}

/// Some requests never reach the server, or some replies are lost on their way back, or all of them stall.
void RandomPlayer::dropTheNetwork() {
    // Never four failures in a row: the fourth drops the queue, and what it held is lost by design.
    if (game_.host.hasFailuresWaiting() || lostReplies_ > 0 || core().pendingRequestCount() > 0)
        return;
    switch (below(3)) {
    case 0: return game_.host.failNext({}, 1 + below(3));
    case 1: lostReplies_ = 1 + below(3); return;
    default: game_.host.holdAnswers = true;
    }
}

/// Two fingers that land, wander and lift in no particular order.
void RandomPlayer::twoFingers() {
    TouchDispatcher& dispatcher = TouchDispatcher::sharedDispatcher();
    dispatcher.touchBegan({0, anywhere()});
    game_.frame();
    dispatcher.touchBegan({1, anywhere()});
    for (int frames = below(10); frames > 0; --frames) {
        const std::array fingers{TouchDispatcher::Finger{0, anywhere()},
                                 TouchDispatcher::Finger{1, anywhere()}};
        dispatcher.touchesMoved(fingers);
        game_.frame();
    }
    const int first = below(2);
    dispatcher.touchEnded({first, anywhere()});
    game_.frame();
    dispatcher.touchEnded({1 - first, anywhere()});
    game_.frame();
}

void RandomPlayer::typeSomething() {
    Keyboard& keyboard = Keyboard::sharedKeyboard();
    if (!keyboard.attachedField())
        return game_.touch({240, 214}); // where the name of a new star goes
    if (below(4) == 0) {
        for (int left = below(20); left > 0; --left)
            keyboard.deleteBackward();
    } else {
        keyboard.insertText(typings[static_cast<std::size_t>(below(typings.size()))]);
    }
    game_.frame();
}

void RandomPlayer::sleepForHours() {
    game_.goToBackground();
    game_.host.now += between(0, 60) * 3600;
    game_.comeToForeground();
}

void RandomPlayer::completeAPurchase() {
    std::string product = products[static_cast<std::size_t>(below(products.size()))];
    for (const std::string& call : game_.host.calls) {
        if (call.starts_with("buy ") && below(2) == 0)
            product = call.substr(4);
    }
    native::iapPurchaseComplete(product);
    game_.frame();
}

/// The server's operator calls the star backstage; it goes there at its next return from the background.
void RandomPlayer::callBackstage() {
    if (!core().isStarLoaded())
        return;
    const auto game = static_cast<server::BackstageGame>(below(4));
    game_.host.server->sendAlert(core().player->userId, game);
}

/// A real host would end the process; here the game simply starts again.
void RandomPlayer::restartIfQuit() {
    const std::vector<std::string>& calls = game_.host.calls;
    const bool quit = std::find(calls.begin() + static_cast<std::ptrdiff_t>(callsSeen_), calls.end(),
                                "quit") != calls.end();
    callsSeen_ = calls.size();
    if (quit)
        game_.startGame();
}

// Going home

void RandomPlayer::returnToHouse() {
    mendTheNetwork();
    constexpr int mostRounds = 400;
    for (int round = 0; round < mostRounds; ++round) {
        if (isHomeAndIdle(game_.host))
            return;
        stepHome(round);
        restartIfQuit();
    }
    throw std::runtime_error("the player cannot get back to its house from " + where() + "\n" +
                             describeScreen());
}

void RandomPlayer::stepHome(int round) {
    if (!game_.host.alerts.empty())
        return answerAnAlert(round < mostCarefulRounds);
    if (round >= mostCarefulRounds && below(3) == 0) // a loop of careful steps is broken by chance
        return tapAButton();

    switch (core().currentScene) {
    case SceneId::start:
        // Its own star if the list has it, else another that the list keeps; a new one only on an empty list.
        // In edit mode a tap on a star deletes it.
        if (hasButton("Done"))
            return game_.tap("Done");
        if (hasButton(starName_))
            return game_.tap(starName_);
        for (const Player* star : core().logins) {
            if (hasButton(star->name)) {
                starName_ = star->name;
                return game_.tap(starName_);
            }
        }
        if (hasButton("Generic_Continue"))
            return game_.tap("Generic_Continue");
        if (hasButton("Intro_FirstPlay_Create"))
            return hasButton("friends_button_back.png") ? game_.tap("friends_button_back.png") : makeStar();
        return game_.wait(0.5);
    case SceneId::house: {
        const HouseSceneLayer& home = house();
        if (hasPopUp(home) && hasButton("Generic_Continue"))
            return game_.tap("Generic_Continue");
        if (home.newsHUD && hasButton("shop_icon_tick.png"))
            return game_.tap("shop_icon_tick.png");
        if (home.mode() != HouseMode::home && !anyScreenOpen(home) && hasButton("hud_icon_exit.png"))
            return game_.tap("hud_icon_exit.png");
        if (anyScreenOpen(home) || hasPopUp(home) || home.mode() != HouseMode::home)
            return game_.pressBack();
        return game_.wait(0.5);
    }
    default:
        if (hasButton("Generic_Continue"))
            return game_.tap("Generic_Continue");
        // Only ten goals end the paper toss; a player who cannot score closes the game.
        if (round > mostMinigameRounds)
            return game_.startGame();
        if (below(2) == 0)
            return tapAButton();
        return game_.wait(1);
    }
}

void RandomPlayer::makeStar() {
    game_.tapAt({240, 214});
    if (!Keyboard::sharedKeyboard().attachedField() || !game_.host.alerts.empty())
        return;
    for (int left = 40; left > 0; --left)
        Keyboard::sharedKeyboard().deleteBackward();
    starName_ = format("Rando %d", ++starsMade_);
    game_.type(starName_);
    if (game_.host.alerts.empty() && hasButton("Intro_FirstPlay_Create"))
        game_.tap("Intro_FirstPlay_Create");
}

bool RandomPlayer::isSaved() const {
    return std::ranges::any_of(core().logins,
                               [](const Player* star) { return star->userId == core().player->userId; });
}

bool RandomPlayer::houseAnswers() {
    if (!isHomeAndIdle(game_.host))
        return false;
    // The tutorial hides the shop at first, but never the settings.
    for (const auto& [button, screen] :
         {std::pair{"hud_icon_shop.png", ScreenId::shop}, {"hud_icon_settings.png", ScreenId::settings}}) {
        if (!hasButton(button))
            continue;
        game_.tap(button);
        const bool opened = house().isOpen(screen);
        game_.pressBack();
        return opened && !house().isOpen(screen);
    }
    return false;
}

// Reading

StarState RandomPlayer::finishAndRead() {
    constexpr int mostRounds = 100;
    for (int round = 0; round < mostRounds; ++round) {
        game_.settle();
        if (game_.host.alerts.empty() && core().pendingRequestCount() == 0)
            return read();
        if (!game_.host.alerts.empty())
            answerAnAlert(true);
    }
    throw std::runtime_error(
        format("the queue does not empty: %d waiting on %s\n", core().pendingRequestCount(), where()) +
        describeScreen());
}

StarState RandomPlayer::read() const {
    const Player& star = *core().player;
    StarState state{.name = star.name,
                    .coins = star.coins,
                    .dollars = star.dollars,
                    .famePoints = star.famePoints,
                    .houseSize = star.houseSize};
    for (const LookField& field : lookFields)
        state.look.push_back(star.*field.member);
    state.placedItems = housePlan();
    for (const StorageItem* item : house().houseStorageItems())
        state.houseStorage.push_back(describeStored(*item));
    for (const StorageItem* item : core().clothesStorage)
        state.clothes.push_back(describeStored(*item));
    for (auto* list : {&state.houseStorage, &state.clothes})
        std::ranges::sort(*list);
    return state;
}

} // namespace vantor::test
