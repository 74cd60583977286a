#include "desktop/notifications.h"

#include "desktop/dialog_box.h"
#include "engine/director.h"
#include "foundation/ui/build.h"

#include <algorithm>

namespace vantor::desktop {
namespace {

constexpr int aboveDialogs = 1;
constexpr float slideSeconds = 0.25f;
constexpr float screenMargin = 4;
/// Small enough for a short notice to end before the cash.
constexpr float bannerScale = 0.8f;

Build<Node> bannerBox(const Notification& notification) {
    constexpr float textLeft = 50;
    constexpr float textWidth = 270;
    constexpr float textScale = 0.92f;
    Build<BitmapLabel> title =
        label(Font::title, notification.title).colour(titleGold).scale(0.52f).fit(textWidth);
    Build<BitmapLabel> text = label(Font::small, notification.text)
                                  .wrap(textWidth / textScale, TextAlignment::left)
                                  .scale(textScale);

    Build<Node> box =
        dialogBox({textLeft + std::max(title->boundingBox().width, text->boundingBox().width) + 16,
                   text->boundingBox().height + 30});
    const float height = box->contentSize().height;
    return box.with(sprite("window_icon.png").scale(0.46f).at(28, height / 2),
                    title.anchor(0, 0.5f).at(textLeft, height - 17),
                    text.anchor(0, 1).at(textLeft, height - 22));
}

} // namespace

Notifications::~Notifications() {
    discard(banner_);
}

void Notifications::show(Notification notification) {
    const bool takesTheScreen = queue_.empty() || !queue_.front().onClick;
    std::erase_if(queue_, [](const Notification& other) { return !other.onClick; });
    queue_.push_back(std::move(notification));
    if (takesTheScreen)
        present();
}

void Notifications::present() {
    discard(banner_);
    if (queue_.empty())
        return;
    const Notification& notification = queue_.front();
    Build<MenuItem> item = buttonOf(bannerBox(notification), [this, onClick = notification.onClick] {
        dismiss();
        onClick();
    });
    item->setEnabled(notification.onClick != nullptr);
    item.scale(bannerScale);

    // In the top left corner it hides only the star's name and level for a while: the coins and the cash
    // beside them, and the pop-ups in the middle of the screen, stay in sight.
    const Rect box = item->boundingBox();
    const auto [width, height] = Size{box.width, box.height};
    const Point slide{0, height + screenMargin};
    banner_ = Director::sharedDirector().overlay().add(
        menuOf(item)
            .at(screenMargin + width / 2, designSize.height + height / 2)
            .z(aboveDialogs)
            .run(act::sequence(
                act::easeOut(act::moveBy(slideSeconds, -slide), 3), act::delay(notification.seconds),
                act::easeIn(act::moveBy(slideSeconds, slide), 3), act::call([this] { dismiss(); }))));
}

void Notifications::dismiss() {
    queue_.pop_front();
    present();
}

} // namespace vantor::desktop
