#include "hud/social/posters/poster_picture.h"

#include "core/app_core_layer.h"
#include "foundation/platform/date.h"
#include "hud/social/posters/poster_rules.h"
#include "world/avatar/avatar_anim_sprite.h"

namespace vantor {

namespace {

struct Layout {
    Point figure;
    Point name;
    Point date;
    float dateScale;
};

constexpr Layout hanging{{30, 7}, {70, 163}, {65, 146}, 0.75f};
constexpr Layout designing{{27, 10}, {67, 163}, {63, 147}, 0.8f};

} // namespace

Build<Sprite> posterPicture(int design, const Player& owner, double timestamp, PosterShown shown,
                            int column) {
    constexpr int longestName = 9;
    // The dates along the billboard stand 114 points apart, while the posters stand 112 apart.
    constexpr float dateDriftPerColumn = 2;
    const Layout& layout = shown == PosterShown::hanging ? hanging : designing;
    const Point date =
        layout.date + Point{shown == PosterShown::hanging ? dateDriftPerColumn * column : 0, 0};
    const auto avatar = create<AvatarAnimSprite>();
    avatar->getChoicesFromPlayer(owner);
    const EngineString rank = core().fameLevelName(core().getFameLevelForPoints(owner.famePoints));

    return sprite(format("check_in_poster_%d.png", nearestDesign(design)))
        .with(build(avatar).at(layout.figure), sprite("check_in_poster_review.png").at(66, 90),
              build(make<TrueTypeLabel>(rank, "Arial-BoldMT", 13))
                  .fit(84)
                  .anchor(0.45f, 0.5f)
                  .rotation(-30)
                  .at(74, 25),
              label(Font::small, AppCoreLayer::addDotsToString(owner.name, longestName))
                  .fit(96)
                  .at(layout.name),
              label(Font::body, Date::dateWithTimeStamp(timestamp).formatDDMMYYYY())
                  .scale(layout.dateScale)
                  .fit(96)
                  .at(date));
}

} // namespace vantor
