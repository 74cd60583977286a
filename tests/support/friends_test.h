// The ways around the friends screen, which the journeys of friendships, visits and bands share.
#pragma once

#include "support/game_test.h"

namespace vantor::test {

class FriendsTest : public GameTest {
protected:
    using GameTest::GameTest;

    /// Quits, and logs another saved star in. Its news is left open.
    void switchTo(const std::string& name);
    /// Runs a script as a saved star that is not being played.
    Json askServerAs(const std::string& name, const std::string& script, const std::string& body = {});
    /// Residents accept at once. The friends screen shows them when it is next opened.
    void befriendResidents(std::initializer_list<const char*> codes);
    /// Stands instruments along the back wall of the star that is logged in, for its next login.
    void ownInstruments(int count, int practiceSeconds = 0);

    void openFriends() { tap("Menu_Dock_Friends"); }
    /// Turns the pages until the star's card shows.
    void turnTo(const std::string& name);
    /// A button on the star's card; null when the card has no such one.
    MenuItem* cardButton(const std::string& name, const std::string& key);
    void tapOnCard(const std::string& name, const std::string& key);
    /// Replaces what the code field holds, and confirms.
    void enterCode(const std::string& code);
    void visit(const std::string& name) { tapOnCard(name, "Friends_Visit"); }

    static std::vector<std::string> friendNames();
    int timesAsked(const std::string& script) const;
};

class BilingualFriendsTest : public FriendsTest, public testing::WithParamInterface<Language> {
protected:
    BilingualFriendsTest() : FriendsTest(GetParam()) {}
};

} // namespace vantor::test
