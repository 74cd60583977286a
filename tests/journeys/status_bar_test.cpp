// The bar along the top of the house: the fame bar and the camera.
#include "engine/director.h"
#include "support/game_test.h"

#include <SDL2/SDL.h>

namespace vantor::test {
namespace {

using StatusBar = GameTest;

// The bar is one stretched picture, so its horizontal scale is the filled share: 0 when empty, 1
// when full.
float fameBarFill() {
    return spritesShowing("hud_bar_star_full_2.png").at(0)->scaleX();
}

TEST_F(StatusBar, TheFameBarFillsTowardsTheNextLevelAndIsFullAtTheTop) {
    enterHouse({.fame = 25});
    EXPECT_FLOAT_EQ(fameBarFill(), 0.5f) << "halfway from 10 to 40";
    // 25 + 15 = 40 just reaches the next level, so the bar is empty again; 30 more make 70,
    // halfway to a level at 100.
    for (const auto& [points, fill] : {std::pair{15, 0.0f}, {30, 0.5f}}) {
        core().increaseFamePoints(points);
        closeNewsAndPopUps();
        EXPECT_FLOAT_EQ(fameBarFill(), fill) << core().player->famePoints;
    }
    // The last level's whole threshold, added to the points already there, goes beyond it, and no
    // next level is left to fill towards.
    core().increaseFamePoints(core().fameLevels.back()->fame);
    closeNewsAndPopUps();
    EXPECT_EQ(core().player->fameLevel, std::ssize(core().fameLevels) - 1);
    EXPECT_FLOAT_EQ(fameBarFill(), 1);
}

/// The pixels of the photo that the screenshot screen shows.
std::vector<std::uint8_t> photoOnShow() {
    // Held in a local so that the bytes stay readable until they are copied out.
    const Pixels pixels = spritesShowing("screenshot.png").at(0)->texture()->decode();
    const auto* bytes = static_cast<const std::uint8_t*>(pixels->pixels);
    return {bytes, bytes + static_cast<std::ptrdiff_t>(pixels->pitch) * pixels->h};
}

TEST_F(StatusBar, EachPhotoShowsTheHouseAsItIsThen) {
    enterHouse();
    tap("hud_icon_camera.png");
    ASSERT_TRUE(showsPicture("screenshot.png"));
    const auto first = photoOnShow();
    pressBack();

    // Moves the room, so that showing the first photo again would fail the comparison.
    drag(screenCentre, screenCentre + Point(60, 40));
    tap("hud_icon_camera.png");
    EXPECT_NE(photoOnShow(), first);
}

} // namespace
} // namespace vantor::test
