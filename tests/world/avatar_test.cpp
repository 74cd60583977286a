// What a star is built from, in each of its views.
#include "support/game_test.h"
#include "world/avatar/avatar_anim_sprite.h"

namespace vantor::test {
namespace {

using testing::ElementsAre;

/// In drawing order.
std::vector<const Sprite*> partsOf(const Node& node) {
    // Each sprite is listed before its own children. The pointers are borrowed from the tree under
    // node, so the list must not outlive those nodes.
    std::vector<const Sprite*> parts;
    for (const auto& child : node.children()) {
        // Nodes that are not sprites are left out of the list, but their children are still
        // walked.
        if (const auto* part = dynamic_cast<const Sprite*>(child.get()))
            parts.push_back(part);
        std::ranges::copy(partsOf(*child), std::back_inserter(parts));
    }
    return parts;
}

/// The frames without ".png", in drawing order.
std::string framesOf(const Node& avatar) {
    std::string frames;
    for (const Sprite* part : partsOf(avatar))
        frames += (frames.empty() ? "" : " ") + part->pictureName().substr(0, part->pictureName().find('.'));
    return frames;
}

class Avatar : public GameTest {
protected:
    Avatar() {
        launch();
        avatar = create<AvatarAnimSprite>();
        // -1 means nothing is worn, so the expected lists below name no shoes, and an accessory
        // only where a test sets one.
        star.handAcc = star.headAcc = star.shoes = -1;
    }

    Player star;
    Ref<AvatarAnimSprite> avatar;
};

// In each row, last is the highest index that is shown as it is, and fallback is what the next one
// gives. Shirt 34 stays 34 and 35 becomes 11, while hand accessory 14 becomes -1, which is
// nothing. A worn -1 has to stay -1 and must not fall back.
TEST(AvatarLook, WhatTheCataloguesLackGivesWayToADefault) {
    const struct {
        int Player::*field;
        AvatarLook::Piece AvatarLook::*piece;
        int last;
        int fallback;
    } cases[]{
        {&Player::shirt, &AvatarLook::shirt, 34, 11},     {&Player::trousers, &AvatarLook::trousers, 14, 2},
        {&Player::hair, &AvatarLook::hair, 24, 3},        {&Player::eyes, &AvatarLook::eyes, 17, 12},
        {&Player::mouth, &AvatarLook::mouth, 12, 5},      {&Player::shoes, &AvatarLook::shoes, 13, 0},
        {&Player::handAcc, &AvatarLook::handAcc, 13, -1}, {&Player::headAcc, &AvatarLook::headAcc, 9, -1},
    };
    for (const auto& [field, piece, last, fallback] : cases) {
        for (const auto& [worn, shown] : {std::pair{-1, -1}, {last, last}, {last + 1, fallback}}) {
            Player star;
            star.*field = worn;
            EXPECT_EQ((AvatarLook::of(star).*piece).index, shown) << worn;
        }
    }
}

TEST(AvatarLook, HatsComeInTheColoursOfClothes) {
    Player star;
    star.hairColour = 2;
    EXPECT_EQ(AvatarLook::of(star).hair.tint, getHairColourForIndex(2));
    // Hair 15 is a hat, so the same hairColour 2 is now looked up among the colours of clothes.
    star.hair = 15;
    EXPECT_EQ(AvatarLook::of(star).hair.tint, getColourForIndex(2));
    star.hairColour = noColour;
    EXPECT_EQ(AvatarLook::of(star).hair.tint, colours::white);
}

TEST_F(Avatar, ASkirtShowsOnceInEveryViewAndTheEyesInTwo) {
    star.trousers = 10;
    avatar->getChoicesFromPlayer(star);
    std::vector<std::string> views;
    // Each view is recorded before the turn, so the first one faces forwards and the fourth turn
    // closes the circle. The skirt comes once in each view although base_1 comes twice, and the
    // last view takes the second eye picture, eyes_0_2.
    for (int turn = 0; turn < 4; ++turn) {
        views.push_back(framesOf(*avatar));
        avatar->wardrobeRotate(true);
    }
    EXPECT_THAT(
        views,
        ElementsAre("base_1_1 base_1_1 bottom_10_1 base_2_1 top_0_1 base_0_1 eyes_0_1 mouth_0_1 hair_0_1",
                    "base_1_2 bottom_10_2 base_1_2 base_2_2 top_0_2 base_0_2 mouth_0_2 hair_0_2",
                    "base_1_3 base_1_3 bottom_10_3 base_2_3 top_0_3 base_0_3 mouth_0_3 hair_0_3",
                    "base_1_4 base_1_4 bottom_10_4 base_2_4 top_0_4 base_0_4 eyes_0_2 mouth_0_4 hair_0_4"));
    EXPECT_EQ(avatar->facing(), AvatarDirection::forwards);
    avatar->wardrobeRotate(false);
    EXPECT_EQ(avatar->facing(), AvatarDirection::left);
}

TEST_F(Avatar, GlassesGoOverHairAndUnderHats) {
    avatar->headOnly = true;
    star.headAcc = 1;
    star.hair = 15;
    avatar->getChoicesFromPlayer(star);
    EXPECT_EQ(framesOf(*avatar), "base_0_1 eyes_0_1 mouth_0_1 head_1_1 hair_15_1");
    star.hair = 21;
    // Building the look again has to replace the earlier parts, or the list would hold both heads.
    avatar->getChoicesFromPlayer(star);
    EXPECT_EQ(framesOf(*avatar), "base_0_1 eyes_0_1 mouth_0_1 hair_21_1 head_1_1");
    EXPECT_EQ(partsOf(*avatar).back()->position(), Point(0, 7));
}

TEST_F(Avatar, AStrangerIsBareAndGrey) {
    star.hiddenLook = true;
    avatar->getChoicesFromPlayer(star);
    avatar->setupLeft();
    // The question mark is not in this list because it is not a Sprite. Only the count of children
    // below would show a second one after setupLeft().
    EXPECT_EQ(framesOf(*avatar), "base_1_4 base_1_4 base_2_4 base_0_4");
    EXPECT_EQ(partsOf(*avatar).back()->colour(), colours::grey);
    EXPECT_EQ(avatar->children().size(), 2) << "the figure and one question mark";
}

TEST_F(Avatar, EveryLookHasItsPictures) {
    // The indices run past 34, the highest last index in the table of the first test, so the
    // defaults are built as well.
    for (int index = 0; index < 40; ++index) {
        for (const LookField& field : lookFields)
            star.*field.member = index;
        avatar->getChoicesFromPlayer(star);
        for (int turn = 0; turn < 4; ++turn)
            avatar->wardrobeRotate(true);
    }
    EXPECT_THAT(missing, testing::IsEmpty());
}

} // namespace
} // namespace vantor::test
