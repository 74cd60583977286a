/*
 * Shows the waiting news in pages of three and pays out the rewards attached to them. setup()
 * copies the core's list and draws the first page; collecting one item or all of them runs it
 * again, so the rows and buttons follow the new state. Closing asks for confirmation while a
 * reward is still owed. Both ways out, an empty list and a close, go through finished(), which
 * marks the items as collected, tells the core that the news is read and hides the screen shortly
 * after.
 */
#include "hud/social/news_hud_layer.h"

#include "core/app_core_layer.h"
#include "world/house/house_scene_layer.h"

#include <algorithm>
#include <climits>

namespace vantor {
namespace {

constexpr int rowsPerPage = 3;

const char* iconFor(NewsType type) {
    switch (type) {
    case NewsType::royalties: return "news_icon_royalties.png";
    case NewsType::jam: return "news_icon_jam.png";
    case NewsType::song: return "news_icon_song.png";
    case NewsType::poster: return "news_icon_poster.png";
    case NewsType::mail: return "news_icon_mail.png";
    case NewsType::offerWall: return "news_icon_cash.png";
    default: return "news_icon_news.png";
    }
}

Build<Menu> rowButton(const std::string& caption, Handler handler) {
    return menuOf(button("button_green.png", std::move(handler))
                      .scale(0.6f)
                      .with(buttonCaption(caption, {0.8f})))
        .at(380, 25);
}

// Adds in 64 bits and clamps to the range of int, since overflow of a signed int is undefined
// behaviour. A sum of 2147483647 plus 5 stays at 2147483647.
void addTo(int& sum, int amount) {
    sum = static_cast<int>(std::clamp<long long>(static_cast<long long>(sum) + amount, INT_MIN, INT_MAX));
}

} // namespace

bool NewsHUDLayer::init() {
    addBackground();
    addTitle(text("News_Title"), 316, 1.1f);
    addCloseButton({440, 283}, onPress(&NewsHUDLayer::closeButtonPressed), "shop_icon_tick.png");
    add(sprite("news_bottom.png").anchor(0.5f, 0).at(239, 18));
    auto collectAll =
        greenButton("News_CollectAllButton", onPress(&NewsHUDLayer::collectAllButtonPressed), {0.6f, 20});
    collectAllMenu_ = add(menuOf(collectAll.scale(0.8f)).at(240, 35));
    arrowsMenu_ = add(menuOf(button("arrow_up.png", onPress(&NewsHUDLayer::turnPage, -1)).scale(0.7f),
                             button("arrow_down.png", onPress(&NewsHUDLayer::turnPage, 1)).scale(0.7f))
                          .row(10)
                          .at(410, 43));
    return true;
}

// Needs init() to have run, as it uses the menus made there. It returns to the first page, even
// after a collect on a later one.
void NewsHUDLayer::setup() {
    items_ = core().news;
    if (items_.empty())
        return finished();
    newsMenuSetupForIndex(0);
    // The collect-all button disappears once no item is owed a reward.
    collectAllMenu_->setVisible(!checkAllCollects());
    arrowsMenu_->setVisible(items_.size() >= rowsPerPage);
}

void NewsHUDLayer::newsMenuSetupForIndex(int offset) {
    pageOffset_ = offset;
    // The old rows go before new ones are added, otherwise two pages would lie over each other.
    discard(rows_);
    rows_ = add(group().at(15, 190));
    // The second test ends a short last page early: with 7 items, offset 6 gives one row. Rows go
    // downwards in steps of 65.
    for (int r = 0; r < rowsPerPage && offset + r < std::ssize(items_); ++r)
        rows_->add(row(items_[offset + r]).at(0, -65 * r));
}

Build<Node> NewsHUDLayer::row(NewsItem* item) {
    const std::pair<const char*, int> rewards[]{{"icon_coin.png", item->coins},
                                                {"icon_dollar.png", item->dollars},
                                                {"fame_star.png", item->famePoints}};
    // Three rewards at the usual spacing would run off the right edge: they close up and move left.
    const bool allThree = std::ranges::all_of(rewards, [](const auto& reward) { return reward.second > 0; });
    auto row = group().with(
        sprite(iconFor(item->type)).at(20, 53),
        label(Font::small, item->title).fit(allThree ? 210 : 250).anchor(0, 0.5f).at(50, 55),
        helveticaLabel(item->message, 13, {300, 50}, TextAlignment::left).anchor(0, 0.5f).at(20, 20));

    // The reward icons start at 280 and step by 55 if all three are paid, giving 280, 335 and 390.
    // Otherwise they start at 320 and step by 70, so two stand at 320 and 390.
    float x = allThree ? 280 : 320;
    for (const auto& [icon, amount] : rewards) {
        // x moves on only for a reward that is shown, so a missing one leaves no gap.
        if (amount <= 0)
            continue;
        row.with(sprite(icon).at(x, 55),
                 label(Font::small, format("%d", amount)).fit(38).anchor(0, 0.5f).at(x + 17, 55));
        x += allThree ? 55 : 70;
    }

    // A row has room for one button, and a reward takes precedence over a link. Once collected,
    // the button stays in grey with an empty handler; the link of such an item gets no button.
    if (item->hasReward() && item->collected)
        row.with(rowButton(text("News_CollectButton"), [] {}).colour(colours::grey));
    else if (item->hasReward())
        row.with(rowButton(text("News_CollectButton"), onPress(&NewsHUDLayer::collectButtonPressed, item)));
    else if (!item->link.empty())
        row.with(rowButton(item->buttonText, onPress(&NewsHUDLayer::linkButtonPressed, item)));
    return row;
}

void NewsHUDLayer::turnPage(int direction) {
    // A turn past either end is ignored. With 7 items the offsets are 0, 3 and 6, and 9 is
    // refused.
    if (const int offset = pageOffset_ + direction * rowsPerPage; offset >= 0 && offset < std::ssize(items_))
        newsMenuSetupForIndex(offset);
}

void NewsHUDLayer::collectButtonPressed(NewsItem* item) {
    item->collect(core());
    setup();
}

// Adds up what is uncollected and pays it through one temporary item, so the core gets a single
// payment. Items of 10 and 5 coins beside a collected one of 20 pay 15.
void NewsHUDLayer::collectAllButtonPressed() {
    NewsItem sum;
    for (NewsItem* item : items_) {
        // Skipping these keeps a reward that was collected singly from being paid a second time.
        if (item->collected)
            continue;
        addTo(sum.coins, item->coins);
        addTo(sum.dollars, item->dollars);
        addTo(sum.famePoints, item->famePoints);
        item->setAsCollected();
    }
    sum.collect(core());
    setup();
}

void NewsHUDLayer::linkButtonPressed(NewsItem* item) {
    // Kept for the alert's answer, which brings no item with it.
    link_ = item->link;
    question("News_Link_Alert_Title", item->alertText, AlertId::newsLink, this);
}

bool NewsHUDLayer::checkAllCollects() const {
    return std::ranges::none_of(items_, &NewsItem::isOwed);
}

void NewsHUDLayer::closeButtonPressed() {
    if (checkAllCollects())
        finished();
    else
        question("News_CollectAlert_Title", text("News_CollectAlert_Message"), AlertId::newsNotCollected,
                 this);
}

void NewsHUDLayer::alertViewButtonPressedWithID(AlertId alertId, int buttonId) {
    if (buttonId != confirmButton)
        return;
    // The layer asks two questions, so a confirmed answer that is not about uncollected rewards
    // belongs to the link.
    if (alertId == AlertId::newsNotCollected) {
        finished();
    } else {
        FlurryService::sharedInstance().addParam("link", link_);
        FlurryService::sharedInstance().logEvent("NEWS_LINK");
    }
}

void NewsHUDLayer::finished() {
    for (NewsItem* item : items_)
        item->setAsCollected(); // what is left is given up
    deactivate();               // a second press within the 0.1 s would carry the chain on twice
    core().newsRead();
    // The hiding is put off to a later call, so this layer is not taken down in the middle of the
    // press or setup() that led here.
    scheduleOnce(&NewsHUDLayer::carryOnFinished, 0.1f);
}

void NewsHUDLayer::carryOnFinished() {
    house().hideNewsHUD();
}

} // namespace vantor
