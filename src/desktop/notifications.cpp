#include "desktop/notifications.h"

#include "desktop/dialog_box.h"
#include "engine/director.h"
#include "engine/sprite.h"
#include "foundation/ui/build.h"

#include <algorithm>

namespace vantor::desktop {
namespace {

constexpr int aboveDialogs = 1;
constexpr float slideSeconds = 0.25f;
constexpr float watchSeconds = 0.1f;
constexpr float screenMargin = 4;
/// Small enough for a short notice to fit in a corner beside the cash.
constexpr float bannerScale = 0.8f;
/// A picture as large as this is a background, which a banner may cover.
constexpr float backgroundArea = designSize.width * designSize.height / 4;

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

/// The corners where a banner may stand, in the order they are tried: the top ones first, as on a phone.
std::vector<Rect> cornersFor(Size banner) {
    const float left = screenMargin;
    const float right = designSize.width - screenMargin - banner.width;
    const float top = designSize.height - screenMargin - banner.height;
    const float bottom = screenMargin;
    return {{left, top, banner.width, banner.height},
            {right, top, banner.width, banner.height},
            {left, bottom, banner.width, banner.height},
            {right, bottom, banner.width, banner.height}};
}

/// What the player reads or taps: texts, buttons and the pictures that are not backgrounds.
bool isInUse(const Node& node, Rect box) {
    if (dynamic_cast<const MenuItem*>(&node))
        return true;
    if (const auto* text = dynamic_cast<const Label*>(&node))
        return !text->text().empty() && text->opacity() > 0;
    if (dynamic_cast<const Sprite*>(&node))
        return node.opacity() > 0 && box.width * box.height < backgroundArea;
    return false;
}

bool coversSomething(const Node& node, Rect place, const Node* banner) {
    if (&node == banner || !node.isVisible())
        return false;
    if (node.parent()) {
        const Rect box = node.parent()->nodeToWorld().apply(node.boundingBox());
        if (box.overlaps(place) && isInUse(node, box))
            return true;
    }
    return std::ranges::any_of(node.children(),
                               [&](const auto& child) { return coversSomething(*child, place, banner); });
}

} // namespace

Notifications::Notifications()
    : desktop_([this](const Notification& notification) {
          return service_.show(notification.title, notification.text);
      }) {}

Notifications::~Notifications() {
    discard(banner_);
}

void Notifications::show(Notification notification) {
    // A phone keeps a notice that asks for a tap until the game is back; the others the desktop has seen.
    if (!inFront_ && desktop_(notification) && !notification.onClick)
        return;
    const bool takesTheScreen = queue_.empty() || !queue_.front().notice.onClick;
    std::erase_if(queue_, [](const Queued& other) { return !other.notice.onClick; });
    const bool mustBeSeen = notification.onClick || !inFront_;
    queue_.push_back({std::move(notification), mustBeSeen});
    if (takesTheScreen)
        present();
}

void Notifications::present() {
    discard(banner_);
    if (queue_.empty())
        return;
    const Notification& notification = queue_.front().notice;
    Build<MenuItem> item = buttonOf(bannerBox(notification), [this, onClick = notification.onClick] {
        dismiss();
        onClick();
    });
    item->setEnabled(notification.onClick != nullptr);
    item.scale(bannerScale);

    banner_ = Director::sharedDirector().overlay().add(menuOf(item).z(aboveDialogs));
    banner_->setVisible(false);
    stage_ = Stage::waiting;
    seconds_ = 0;
    banner_->runAction(
        act::repeatForever(act::sequence(act::delay(watchSeconds), act::call([this] { watch(); }))));
    watch();
}

// A notice waits a while for a corner where it hides nothing, and leaves as soon as something comes under it.
// One that must be seen takes the first corner when none is free, and stays its time.
void Notifications::watch() {
    const auto& [notification, mustBeSeen] = queue_.front();
    seconds_ += watchSeconds;
    switch (stage_) {
    case Stage::waiting: {
        const Rect banner = banner_->children().front()->boundingBox();
        const std::vector<Rect> corners = cornersFor({banner.width, banner.height});
        const auto free =
            std::ranges::find_if(corners, [this](Rect place) { return !coversAnything(place); });
        if (free != corners.end() || mustBeSeen)
            slideIn(free != corners.end() ? *free : corners.front());
        else if (seconds_ > notification.seconds)
            dismiss();
        break;
    }
    case Stage::onShow:
        if (seconds_ > slideSeconds + notification.seconds || (!mustBeSeen && coversAnything(place_)))
            slideOut();
        break;
    case Stage::leaving: break;
    }
}

bool Notifications::coversAnything(Rect place) const {
    Director& director = Director::sharedDirector();
    const Scene* scene = director.runningScene();
    return (scene && coversSomething(*scene, place, banner_)) ||
           coversSomething(director.overlay(), place, banner_);
}

void Notifications::slideIn(Rect place) {
    place_ = place;
    stage_ = Stage::onShow;
    seconds_ = 0;
    // The banner comes in over the nearer edge of the window, and the menu stands by its centre.
    const bool atTop = place.y > designSize.height / 2;
    const float away = (place.height + screenMargin) * (atTop ? 1 : -1);
    banner_->setPosition(place.centre() + Point(0, away));
    banner_->setVisible(true);
    banner_->runAction(act::easeOut(act::moveBy(slideSeconds, {0, -away}), 3));
}

void Notifications::slideOut() {
    stage_ = Stage::leaving;
    const bool atTop = place_.y > designSize.height / 2;
    const float away = (place_.height + screenMargin) * (atTop ? 1 : -1);
    banner_->runAction(act::sequence(act::easeIn(act::moveBy(slideSeconds, {0, away}), 3),
                                     act::call([this] { dismiss(); })));
}

void Notifications::dismiss() {
    queue_.pop_front();
    present();
}

} // namespace vantor::desktop
