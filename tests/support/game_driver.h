// Plays the real game, with its real assets and the real server's handlers, in a fresh data folder.
// A step that cannot be taken (no such button, no alert to answer) throws, saying what is on the screen.
#pragma once

#include "core/app_core_layer.h"
#include "server/town/floor_plan.h"
#include "support/screen.h"
#include "support/test_host.h"
#include "world/house/house_scene_layer.h"

struct SDL_Renderer;

namespace vantor::test {

using server::StarSetup;

/// A folder of its own in the temporary folder, made afresh.
std::filesystem::path makeDataFolder();

class GameDriver {
public:
    explicit GameDriver(Language language = Language::english, std::uint32_t seed = 1);
    GameDriver(const GameDriver&) = delete;
    GameDriver& operator=(const GameDriver&) = delete;
    virtual ~GameDriver();

    // Getting to the house

    /// Starts the game, or quits it and starts it again; the limousine is driving past.
    void startGame();
    /// From there, through the title, to the screen on which a star is chosen or created.
    void launch();
    /// Makes a star on the server and saves it on this device, for the next launch. Returns its id.
    std::string addSavedStar(StarSetup setup);
    /// From the create screen to the first stage of the tutorial.
    void createStar(const std::string& name, bool isMale = false);
    /// From the choose screen to the house, with any news left open.
    void logIn(const std::string& name);
    /// Closes the news list without collecting, and pays out any pop-ups, until neither is left.
    void closeNewsAndPopUps();
    /// All of it: a saved star stands in its house, and nothing is open. Returns its id.
    std::string enterHouse(const StarSetup& setup = {});
    /// Lets the queue finish, quits, starts again and logs the same star in; nothing is open.
    void logInAgain();
    /// Clears the house of the star that is logged in, puts in the home's items, and logs in again.
    void furnish(const server::FloorPlan& home);

    // Time

    /// One frame, after at most one of the host's answers.
    void frame();
    void wait(double seconds);
    /// Until every request is answered and panels have finished sliding.
    void settle();
    void waitUntil(const std::function<bool()>& condition, double mostSeconds = 30);
    /// Moves the clock on without frames, then lets the house tick notice.
    void skipTime(double seconds);
    void goToBackground();
    void comeToForeground();

    // The player's hands. The first group settles afterwards; the second takes no time beyond its frames.

    /// A button by its picture, its text or the key of its text; `nth` counts as buttonsNamed does.
    void tap(const std::string& name, int nth = 0);
    void tapAt(Point point);
    /// Drags the map first if the tile is off the screen or under a button.
    void tapTile(Tile tile);
    /// An item of the shop or the wardrobe by its frame, dragged into view first; `nth` picks among its
    /// colours.
    void tapGoods(const std::string& frame, int nth = 0);
    void pressBack();
    /// As a keyboard's Enter, with no text field in use.
    void pressEnter();
    /// Answers the oldest alert, and returns it.
    ShownAlert answerAlert(int button = 0);
    /// The same, for an alert that must have this id.
    ShownAlert answerAlert(AlertId id, int button = 0);

    void touch(Point point);
    void drag(Point from, Point to, int frames = 10);
    void pinch(float spread);
    /// Into the field that has the keyboard.
    void type(const std::string& text);

    // Looking

    /// The middle of the tile's diamond.
    Point screenPointOf(Tile tile) const;
    /// Saves build/screens/<language>/<name>.png.
    void picture(const std::string& name) const;
    /// Runs a script as the star that is logged in.
    Json askServer(const std::string& script, const std::string& body = {});

    /// From now on the game draws into this renderer, and every frame is drawn and presented while
    /// `drawsFrames` is set, and waited for, as in the window. It is not given back at the end.
    void useScreen(SDL_Renderer* screen);
    bool drawsFrames = true;

    const std::filesystem::path dataFolder;
    TestHost host;
    /// Pictures, sounds, files and texts that the game asked for and did not find.
    std::vector<std::string> missing;
    std::vector<std::string> effectsPlayed;

private:
    [[noreturn]] void fail(const std::string& what) const;

    Language language_;
    SDL_Renderer* screen_ = nullptr;
};

} // namespace vantor::test
