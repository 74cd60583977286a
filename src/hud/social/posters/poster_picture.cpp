/*
 * Builds the picture of a poster from a design, its owner and a time. posterPicture picks one of
 * two layouts and puts the name and date on the design; when designing, it also adds what
 * posterFigure and posterRank build. Both of these can be called on their own too, for a page that
 * places the figure and rank itself.
 */
#include "hud/social/posters/poster_picture.h"

#include "core/app_core_layer.h"
#include "foundation/platform/date.h"
#include "hud/social/posters/poster_rules.h"
#include "world/avatar/avatar_anim_sprite.h"

namespace vantor {

namespace {

struct Layout {
    Point name;
    Point date;
    float dateScale;
};

constexpr Layout hanging{{70, 163}, {65, 146}, 0.75f};
constexpr Layout designing{{67, 163}, {63, 147}, 0.8f};
constexpr int figureZ = 70;
constexpr int frameZ = 94;
constexpr int rankZ = 95;

} // namespace

Build<Sprite> posterPicture(int design, const Player& owner, double timestamp, PosterShown shown,
                            int column) {
    constexpr int longestName = 9;
    // The dates along the billboard stand 114 points apart, while the posters stand 112 apart.
    constexpr float dateDriftPerColumn = 2;
    const Layout& layout = shown == PosterShown::hanging ? hanging : designing;
    // A hanging date moves 2 points right per column to keep up with the wider date spacing:
    // column 3 gives x = 65 + 2 * 3 = 71. The designer's date ignores the column.
    const Point date =
        layout.date + Point{shown == PosterShown::hanging ? dateDriftPerColumn * column : 0, 0};
    // Clamping the design means that 0 or 12 still names a picture between 1 and 8.
    auto poster = sprite(format("check_in_poster_%d.png", nearestDesign(design)))
                      .with(label(Font::small, AppCoreLayer::addDotsToString(owner.name, longestName))
                                .fit(96)
                                .at(layout.name),
                            label(Font::body, Date::dateWithTimeStamp(timestamp).formatDDMMYYYY())
                                .scale(layout.dateScale)
                                .fit(96)
                                .at(date));
    // The z values keep the frame (94) over the figure (70) and the rank (95) over the frame.
    if (shown == PosterShown::designing)
        poster.with(posterFigure(owner).at(27, 10).z(figureZ),
                    sprite("check_in_poster_review.png").at(66, 90).z(frameZ),
                    posterRank(owner).at(74, 25).z(rankZ));
    return poster;
}

Build<AvatarAnimSprite> posterFigure(const Player& owner) {
    auto figure = build(create<AvatarAnimSprite>());
    figure->getChoicesFromPlayer(owner);
    return figure;
}

Build<TrueTypeLabel> posterRank(const Player& owner) {
    const EngineString rank = core().fameLevelName(core().getFameLevelForPoints(owner.famePoints));
    return build(make<TrueTypeLabel>(rank, "Arial-BoldMT", 13)).fit(84).anchor(0.45f, 0.5f).rotation(-30);
}

} // namespace vantor
