/*
 * Lists the posters held by the core, two rows to a screen, with their state, popularity and
 * position. init puts up the fixed parts and the loading sign and asks the server for the posters;
 * makeFirstScreen sorts them, builds the rows and takes the sign down. The arrows go through
 * scroll, which moves scrollIndex_ and calls makeFirstScreen again, so that method serves later
 * screens as well as the first.
 */
#include "hud/social/posters/poster_view_hud_layer.h"

#include "core/app_core_layer.h"
#include "hud/social/posters/poster_rules.h"
#include "world/house/house_scene_layer.h"

namespace vantor {
namespace {

constexpr int rowsPerScreen = 2;
constexpr int longestName = 21;

EngineString timeLineOf(const Poster& poster) {
    if (poster.active == 0)
        return text("Posters_Removed");
    // Whole hours since fpTime, rounded down: 7,500 seconds give 2. The floor of zero keeps a
    // poster stamped slightly ahead of the server's clock from showing negative hours.
    const double hoursUp = std::floor(std::max(0.0, core().getServerNowTime() - poster.fpTime) / 3600);
    return format("%s %.0f %s %.0f %s", text("Posters_Time_One"), hoursUp, text("Posters_Time_Two"),
                  poster.timeLeft,
                  text(poster.timeLeftInMinutes ? "Posters_Time_Alt" : "Posters_Time_Three"));
}

Build<Node> posterRow(const Poster& poster, Colour shade) {
    auto row = group().with(
        sprite("friends_bar.png").anchor(0, 0).scaleY(1.65f).colour(shade),
        plainLabel(AppCoreLayer::addDotsToString(poster.placeName, longestName), 24)
            .fit(360)
            .anchor(0, 1)
            .at(75, 98),
        plainLabel(timeLineOf(poster), 16).fit(360).anchor(0, 0).at(76, -3),
        sprite(format("check_in_poster_s_%d.png", nearestDesign(poster.design))).anchor(0, 0).at(2, 2));
    // Stars run from right to left, 30 points apart, with the full ones drawn over the empty ones.
    // A popularity of 3 fills those at x = 405, 375 and 345.
    for (int star = 0; star < topPopularity; ++star) {
        row.with(sprite("check_in_star_empty.png").anchor(0, 0).at(409 - 30 * star, 23).z(1));
        if (star < posterPopularity(poster.changeCount))
            row.with(sprite("check_in_star_full.png").anchor(0, 0).at(405 - 30 * star, 23).z(2));
    }

    const auto badge = [](int number) {
        return sprite(format("position_%d.png", number)).anchor(0, 0).at(2, 3);
    };
    // A removed poster gets badge 0 and an overlay across the row. An active one shows its
    // position counted from 1, so position 0 gets badge 1; a position outside the place's columns
    // gets no badge.
    if (poster.active == 0)
        row.with(badge(0), sprite("poster_box_overlay.png").anchor(0, 0).scaleX(1.1f).scaleY(1.3f).z(3));
    else if (poster.active == 1 && poster.position >= 0 && poster.position < PosterPlace::columns)
        row.with(badge(poster.position + 1));
    return row;
}

} // namespace

bool PosterViewHUDLayer::init() {
    addBackground("poster_background.png");
    add(sprite("check_in_name.png").anchor(0, 0).at(85, 262));
    add(label(Font::body, text("Posters_View_All_Title")).scale(0.9f).anchor(0.5f, 1).at(240, 312));
    addCloseButton({440, 287}, onPress([] { house().hidePosterViewHUD(); }));
    house().showLoadingWithString(text("Posters_All_Loading"));
    core().server_getAllPosters();
    return true;
}

void PosterViewHUDLayer::makeFirstScreen() {
    ObjectArray<Poster>& posters = core().posters;
    // This reorders the core's own list, not a copy. The stable sort keeps posters that compare
    // equal in their order, so rows do not swap when the screen is rebuilt.
    std::ranges::stable_sort(posters, [](Poster* a, Poster* b) { return a->postersCompare(*b) < 0; });
    const int count = static_cast<int>(posters.size());
    // The list may have become shorter since the last scroll, and the old index would then leave
    // an empty screen.
    if (scrollIndex_ >= count)
        scrollIndex_ = 0;

    discard(content_);
    content_ = add(group());
    for (int k = 0; k < rowsPerScreen && scrollIndex_ + k < count; ++k)
        content_->add(posterRow(*posters[scrollIndex_ + k], k == 0 ? colours::white : Colour{200, 200, 200})
                          .at(15, 155 - 106 * k));
    content_->add(label(Font::title, format("%d", count)).anchor(0.5f, 1).at(45, 315));

    // Fewer than two posters bring up the help, more than two bring up the arrows, and exactly two
    // need neither.
    if (count < rowsPerScreen) {
        content_->add(
            sprite("tip_bar.png")
                .at(240, 30)
                .with(plainLabel(text("Posters_View_All_Help"), 12, {380, 50}).anchor(0, 1).at(60, 41)));
    } else if (count > rowsPerScreen) {
        content_->add(menuOf(button("arrow_up.png", whileActive([this] { scroll(-1); })),
                             button("arrow_down.png", whileActive([this] { scroll(1); })))
                          .row(10)
                          .at(240, 25));
    }
    house().hideLoading();
}

void PosterViewHUDLayer::scroll(int direction) {
    // Moves by a whole screen and ignores a step past either end. With 5 posters the index goes 0,
    // 2, 4; 6 is refused, and so is -2 from the top.
    if (const int index = scrollIndex_ + direction * rowsPerScreen;
        index >= 0 && index < std::ssize(core().posters)) {
        scrollIndex_ = index;
        makeFirstScreen();
    }
}

} // namespace vantor
