/*
 * Builds one entry of a friends list as JSON, reads it with readFriend and checks whether the
 * friend's look is hidden. The cases vary the friend's version and the two sides' acceptance;
 * other fields stay fixed.
 */
#include "core/replies/records.h"

#include <gtest/gtest.h>

namespace vantor {
namespace {

/// A friend as the friends list gives it, with the version and the two sides of the friendship given.
Json friendEntry(const char* version, int friendAccepted, int userAccepted) {
    EngineString entry = format(R"({"user_id":"7","name":"Juno","house_size":"6","fame":"40","version":"%s",)"
                                R"("friendAccepted":"%d","userAccepted":"%d")",
                                version, friendAccepted, userAccepted);
    // The object is still open here; a value for each look field is added before the closing
    // brace.
    for (const LookField& field : lookFields)
        entry.appendFormat(R"(,"%s":"1")", field.key);
    return Json::parse(entry + "}");
}

TEST(Records, AFriendsLookIsShownOnlyToTheSameGameAndOnceBothSidesHaveAccepted) {
    const std::tuple<const char*, int, int, bool> cases[] = {
        {"5.0", 1, 1, false}, {"4.2", 1, 1, false}, {"5.1", 1, 1, true},
        {"5.0", 1, 0, true},  {"5.0", 0, 1, true},
    };
    // With both sides accepted, 5.0 and 4.2 show the look and 5.1 hides it; one missing acceptance
    // hides it even at 5.0.
    for (const auto& [version, friendAccepted, userAccepted, hidden] : cases) {
        const Ref<Player> star = readFriend(friendEntry(version, friendAccepted, userAccepted));
        ASSERT_TRUE(star);
        EXPECT_EQ(star->hiddenLook, hidden) << version << " " << friendAccepted << userAccepted;
        EXPECT_EQ(star->fameLevel, 0) << "the level is the controller's to work out";
    }
}

} // namespace
} // namespace vantor
