/*
 * Helpers that steer the friends screen by what is visible on it, and others that prepare
 * friendships and rooms by asking the server directly. The card helpers build on each other:
 * tapOnCard uses cardButton, which first has turnTo bring up the right page. A missing star or
 * button throws with a description of the screen, so a journey stops where it went wrong.
 */
#include "support/friends_test.h"

#include "foundation/ui/easy_text_field.h"

#include <algorithm>

namespace vantor::test {
namespace {

const Label* nameLabel(const std::string& name) {
    const auto labels = visible<Label>();
    const auto found = std::ranges::find(labels, name, &Label::text);
    return found == labels.end() ? nullptr : *found;
}

// Full opacity marks an arrow that can still turn the page; turnTo relies on the arrow dimming at
// the last one.
bool isBright(const char* arrow) {
    return buttonsNamed(arrow).at(0)->opacity() == 255;
}

} // namespace

void FriendsTest::switchTo(const std::string& name) {
    settle();
    launch();
    logIn(name);
}

Json FriendsTest::askServerAs(const std::string& name, const std::string& script, const std::string& body) {
    const auto saved = std::ranges::find(core().logins, name, [](const Player* star) { return star->name; });
    if (saved == core().logins.end())
        throw std::runtime_error("no saved star " + name);
    const std::string login = format(R"({"user_id":"%s","password":"%s","language":"en","version":"5.0"})",
                                     (*saved)->userId, (*saved)->password);
    // Logs in with the saved password and uses the session from that login for the one request
    // that follows.
    const std::string session = host.server->handle("login.php", login, {}).session;
    return Json::parse(host.server->handle(script, body, session).body);
}

void FriendsTest::befriendResidents(std::initializer_list<const char*> codes) {
    for (const char* code : codes)
        askServer("addFriendWithCode.php", format(R"({"friend_code":"%s"})", code));
}

void FriendsTest::ownInstruments(int count, int practiceSeconds) {
    for (int i = 0; i < count; ++i) {
        askServer("setRoomItems.php",
                  format(R"([{"x":"%d","y":"2","level":"1","item_id":"%d","layer_id":"4","rotation":"0",)"
                         R"("colour":"-1","tiTime":"%d"}])",
                         3 + i, 1 + i, practiceSeconds));
    }
}

void FriendsTest::turnTo(const std::string& name) {
    // Forward to the end first, then back to the beginning, so every page is seen from wherever
    // the screen stands. From page 3 of 5 that is 4, 5, and then down to 1.
    for (const char* arrow : {"help_icon_forward.png", "shop_icon_back.png"}) {
        while (!nameLabel(name) && isBright(arrow))
            tap(arrow);
    }
    if (!nameLabel(name))
        throw std::runtime_error("no card for " + name + "\n" + describeScreen());
}

MenuItem* FriendsTest::cardButton(const std::string& name, const std::string& key) {
    turnTo(name);
    // Cards have no handle of their own here: a button belongs to the star when its centre is less
    // than one point to the side of the name's. The label cannot be null, since turnTo would have
    // thrown.
    const float x = screenBox(*nameLabel(name)).centre().x;
    const auto items = buttonsNamed(key);
    const auto found = std::ranges::find_if(
        items, [x](const MenuItem* item) { return std::abs(screenBox(*item).centre().x - x) < 1; });
    return found == items.end() ? nullptr : *found;
}

void FriendsTest::tapOnCard(const std::string& name, const std::string& key) {
    const MenuItem* item = cardButton(name, key);
    if (!item)
        throw std::runtime_error(name + " has no button " + key + "\n" + describeScreen());
    tapAt(screenBox(*item).centre());
}

void FriendsTest::enterCode(const std::string& code) {
    visible<EasyTextField>().at(0)->clearText();
    tapAt({240, 183});
    type(code);
    tap("friends_icon_add.png");
}

std::vector<std::string> FriendsTest::friendNames() {
    std::vector<std::string> names;
    // The names come from the game's own list, in its order, not from the screen or the server.
    for (const Player* star : core().friends)
        names.push_back(star->name);
    return names;
}

int FriendsTest::timesAsked(const std::string& script) const {
    return static_cast<int>(std::ranges::count(host.scripts(), script));
}

} // namespace vantor::test
