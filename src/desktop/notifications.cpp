#include "desktop/notifications.h"

#include "desktop/dialog_box.h"
#include "engine/director.h"
#include "engine/sprite.h"
#include "foundation/ui/build.h"

#include <algorithm>
#include <array>
#include <optional>

namespace vantor::desktop {
namespace {

constexpr int aboveDialogs = 1;
constexpr float slideSeconds = 0.25f;
constexpr float watchSeconds = 0.1f;
constexpr float screenMargin = 4;
constexpr int slideTag = 1;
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

Build<Node> badgeBox(const Notification& notification) {
    constexpr float side = 46;
    return dialogBox({side, side}).with(sprite(notification.icon).scale(0.6f).at(side / 2, side / 2));
}

/// The places where a banner may stand, in the order they are tried: the corners, the top ones first, as on
/// a phone; then, for one that waits for a click, anywhere along the top and bottom edges, and then anywhere.
std::vector<Rect> placesFor(Size banner, bool anywhere) {
    const float left = screenMargin;
    const float right = designSize.width - screenMargin - banner.width;
    const float top = designSize.height - screenMargin - banner.height;
    const float bottom = screenMargin;
    std::vector<Rect> places{{left, top, banner.width, banner.height},
                             {right, top, banner.width, banner.height},
                             {left, bottom, banner.width, banner.height},
                             {right, bottom, banner.width, banner.height}};
    if (!anywhere)
        return places;
    constexpr float step = 8;
    for (float x = left + step; x < right; x += step) {
        places.push_back({x, top, banner.width, banner.height});
        places.push_back({x, bottom, banner.width, banner.height});
    }
    for (float y = top - step; y > bottom; y -= step) {
        for (float x = left; x <= right; x += step)
            places.push_back({x, y, banner.width, banner.height});
    }
    return places;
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

/// The boxes of what is in use, bar the notice's own banners (`own`), which hide nothing of the game.
void collectInUse(const Node& node, std::array<const Node*, 2> own, std::vector<Rect>& found) {
    if (std::ranges::count(own, &node) > 0 || !node.isVisible())
        return;
    if (node.parent()) {
        const Rect box = node.parent()->nodeToWorld().apply(node.boundingBox());
        if (isInUse(node, box))
            found.push_back(box);
    }
    for (const auto& child : node.children())
        collectInUse(*child, own, found);
}

bool hidesAny(const std::vector<Rect>& inUse, Rect place) {
    return std::ranges::any_of(inUse, [place](Rect box) { return box.overlaps(place); });
}

Size sizeOf(const Menu& banner) {
    const Rect box = banner.children().front()->boundingBox();
    return {box.width, box.height};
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
    const bool takesTheScreen = queue_.empty() || !queue_.front().onClick;
    std::erase_if(queue_, [](const Notification& other) { return !other.onClick; });
    queue_.push_back(std::move(notification));
    if (takesTheScreen)
        present();
}

void Notifications::present() {
    discard(banner_);
    discard(badge_);
    shown_ = nullptr;
    if (queue_.empty())
        return;
    const Notification& notification = queue_.front();
    const auto menuFor = [this, &notification](Build<Node> face) {
        Build<MenuItem> item = buttonOf(face, [this, onClick = notification.onClick] {
            dismiss();
            onClick();
        });
        item->setEnabled(notification.onClick != nullptr);
        item.scale(bannerScale);
        Menu* menu = Director::sharedDirector().overlay().add(menuOf(item).z(aboveDialogs));
        menu->setVisible(false);
        return menu;
    };
    banner_ = menuFor(bannerBox(notification));
    if (notification.onClick)
        badge_ = menuFor(badgeBox(notification));
    stage_ = Stage::waiting;
    seconds_ = 0;
    banner_->runAction(
        act::repeatForever(act::sequence(act::delay(watchSeconds), act::call([this] { watch(); }))));
    watch();
}

// A plain notice stands only where it hides nothing: it waits its time for a place, stays its time, and
// leaves as soon as something comes under it. One that waits for a click stays until it is clicked: it moves
// to a place where it hides nothing whenever there is one, and where there is none it takes the first corner,
// since a call that nobody sees cannot be answered.
void Notifications::watch() {
    const Notification& notification = queue_.front();
    seconds_ += watchSeconds;
    switch (stage_) {
    case Stage::waiting:
        if (const auto free = freePlace())
            slideIn(free->first, free->second);
        else if (notification.onClick)
            slideIn(banner_, placesFor(sizeOf(*banner_), false).front());
        else if (seconds_ > notification.seconds)
            dismiss();
        break;
    case Stage::onShow:
        if (!coversAnything(place_)) {
            if (!notification.onClick && seconds_ > slideSeconds + notification.seconds)
                slideOut();
        } else if (!notification.onClick) {
            slideOut();
        } else if (const auto free = freePlace()) {
            shown_->stopActionByTag(slideTag);
            shown_->setVisible(false);
            slideIn(free->first, free->second);
        }
        break;
    case Stage::leaving: break;
    }
}

std::optional<std::pair<Menu*, Rect>> Notifications::freePlace() const {
    const bool waitsForAClick = queue_.front().onClick != nullptr;
    const std::vector<Rect> used = inUse();
    for (Menu* banner : {banner_.get(), badge_.get()}) {
        if (!banner)
            continue;
        for (const Rect place : placesFor(sizeOf(*banner), waitsForAClick)) {
            if (!hidesAny(used, place))
                return std::pair(banner, place);
        }
    }
    return std::nullopt;
}

std::vector<Rect> Notifications::inUse() const {
    Director& director = Director::sharedDirector();
    const std::array<const Node*, 2> own{banner_.get(), badge_.get()};
    std::vector<Rect> found;
    if (const Scene* scene = director.runningScene())
        collectInUse(*scene, own, found);
    collectInUse(director.overlay(), own, found);
    return found;
}

bool Notifications::coversAnything(Rect place) const {
    return hidesAny(inUse(), place);
}

void Notifications::slideIn(Menu* banner, Rect place) {
    shown_ = banner;
    place_ = place;
    stage_ = Stage::onShow;
    seconds_ = 0;
    // The banner comes in over the nearer edge of the window, and the menu stands by its centre.
    const bool atTop = place.y > designSize.height / 2;
    const float away = (place.height + screenMargin) * (atTop ? 1 : -1);
    banner->setPosition(place.centre() + Point(0, away));
    banner->setVisible(true);
    banner->runAction(act::easeOut(act::moveBy(slideSeconds, {0, -away}), 3), slideTag);
}

void Notifications::slideOut() {
    stage_ = Stage::leaving;
    const bool atTop = place_.y > designSize.height / 2;
    const float away = (place_.height + screenMargin) * (atTop ? 1 : -1);
    shown_->runAction(act::sequence(act::easeIn(act::moveBy(slideSeconds, {0, away}), 3),
                                    act::call([this] { dismiss(); })));
}

void Notifications::dismiss() {
    queue_.pop_front();
    present();
}

} // namespace vantor::desktop
