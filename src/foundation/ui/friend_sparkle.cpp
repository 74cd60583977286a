/*
 * Keeps a fixed pool of hidden sprites and, 20 times a second, relights the next in turn at a
 * random size and place, then fades it out. Starting does nothing without children, since the tick
 * takes a remainder by their count.
 */
#include "foundation/ui/friend_sparkle.h"

#include "engine/build.h"
#include "foundation/platform/random.h"

namespace vantor {

Ref<FriendSparkle> FriendSparkle::initWithSize(Size size, int count) {
    Ref<FriendSparkle> layer = make<FriendSparkle>();
    layer->setAnchor({0.5f, 0.5f});
    layer->setContentSize(size);
    for (int i = 0; i < count; ++i)
        layer->add(sprite("friend_sparkle_v2.png").depth(1000).visible(false));
    return layer;
}

void FriendSparkle::startSparkle() {
    if (!children().empty())
        schedule(&FriendSparkle::update, 0.05f);
}

void FriendSparkle::stopSparkle() {
    unschedule(&FriendSparkle::update);
}

void FriendSparkle::update() {
    Node& sparkle = *children()[next_++ % children().size()];
    // Draws 0 to 5, so the scale runs from 0.4 to 0.9.
    sparkle.setScale(static_cast<float>(strongRandomBelow(6) + 4) / 10);
    sparkle.setPosition({strongRandomBelow(static_cast<int>(contentSize().width)),
                         strongRandomBelow(static_cast<int>(contentSize().height))});
    sparkle.setVisible(true);
    // With fewer than ten sprites, one comes round again within its half-second fade, so the old
    // fade must end first.
    sparkle.stopAllActions();
    sparkle.runAction(act::fadeOut(0.5f));
}

} // namespace vantor
