/*
 * Builds the cards from an avatar's head, a name and, for a friend, a star with the fame level.
 * Both kinds of card pass through cardWith, and the pages then add a status line or a button,
 * centred on the same middle line.
 */
#include "hud/social/friends/friend_card.h"

#include "core/app_core_layer.h"
#include "world/avatar/avatar_anim_sprite.h"

namespace vantor {
namespace {

constexpr float centre = 95;
constexpr float textWidth = 164;

// The look must be chosen before this call, as setupLeft runs here, after headOnly is set.
Build<Node> cardWith(const Player& star, const Ref<AvatarAnimSprite>& head) {
    head->headOnly = true;
    head->setupLeft();
    return group().with(head, label(Font::small, star.name).fit(textWidth).at(centre, 84));
}

} // namespace

Build<Node> friendCard(const Player& star) {
    auto head = build(create<AvatarAnimSprite>()).at(0, 49);
    head->getChoicesFromPlayer(star);
    // Levels count from 0 inside the game and from 1 on the card: level 0 shows as 1.
    const int level = core().getFameLevelForPoints(star.famePoints) + 1;
    return cardWith(star, head)
        .with(sprite("friends_star.png")
                  .at(144, 142)
                  .with(label(Font::body, format("%d", level)).scale(0.7f).rotation(-13).at(36, 35)));
}

Build<Node> strangerCard(const Player& star) {
    auto head = build(create<AvatarAnimSprite>()).at(54, 49);
    // Takes the place of getChoicesFromPlayer, so the star's own look is not read.
    head->hiddenLook = true;
    return cardWith(star, head);
}

Build<TrueTypeLabel> cardStatus(const std::string& status) {
    return helveticaLabel(status, 15, {300, 20}).at(centre, 66);
}

Build<Menu> cardButton(Build<MenuItem> item, float y) {
    return menuOf(item.scale(0.6f)).at(centre, y);
}

} // namespace vantor
