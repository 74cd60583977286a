/*
 * Shows the posters hanging at nearby places, one place to a page, and lets the player turn
 * between places, claim a spot or ask an owner to be friends. startup asks for places under a time
 * limit, checkRecievedPlaces judges the reply, and changePlace slides in the page for placeIndex_.
 * When the slide ends, postersMoveFinished settles the claim state, shows the controls and sets
 * ready_, without which turnPage does nothing. The claim button lives in claimHolder_, outside the
 * pages, and refreshClaimHolder puts off drawing it while the browser is inactive.
 */
#include "hud/social/posters/poster_hud_layer.h"

#include "core/app_core_layer.h"
#include "hud/social/posters/poster_picture.h"
#include "world/house/house_scene_layer.h"

namespace vantor {
namespace {

constexpr int mostRequests = 5;
constexpr float patienceSeconds = 30;
constexpr float slideSeconds = 0.4f;
constexpr float swipeDistance = 20;
constexpr int longestTitle = 19;
constexpr float columnWidth = 112;

Build<Node> emptyPage(const char* backdrop) {
    return group().z(-1).with(sprite(backdrop).anchor(0, 0),
                              sprite("check_in_billboard.png").anchor(0, 0).at(0, 34));
}

void showOkAlert(const EngineString& title, const EngineString& message) {
    const Ref<AlertView> alert = make<AlertView>();
    alert->initWithTitleTextandButtons(title, message, "Ok");
    alert->showAlertView();
}

/// The browser and its waiting box stay as they are: the close button is still in reach, and places that
/// come later are still shown.
void reportError(const char* messageKey) {
    showOkAlert("Error", text(messageKey));
}

void showFindingPlaces() {
    house().hideLoading();
    house().showLoadingWithString(text("Posters_Finding_Places"), "poweredbyfoursquare.png");
}

} // namespace

bool PosterHUDLayer::init() {
    addBackground("wall_background.png")->setZOrder(-2);
    page_ = add(emptyPage("wall_background.png"));
    claimHolder_ = add(group());
    add(sprite("check_in_name.png").anchor(0, 0).at(85, 259));
    title_ = add(plainLabel("Posters", 26).fit(260).anchor(0.5f, 1).at(240, 295));
    addCloseButton({440, 283}, onPress([] { house().hidePosterHUD(); }));

    // These controls stay hidden until the first place has slid in. The close button stands
    // outside the group and so can be used during the search.
    overlay_ = add(group().visible(false).with(
        menuOf(button("shop_icon_back.png", onPress(&PosterHUDLayer::turnPage, -1))).at(30, 150),
        menuOf(button("shop_icon_back.png", onPress(&PosterHUDLayer::turnPage, 1)).rotation(180))
            .at(450, 150),
        menuOf(button("check_in_previous.png", onPress(&PosterHUDLayer::viewPostersButtonPressed)))
            .at(40, 283),
        menuOf(button("hud_icon_help.png", onPress([] { house().showHelpHUDAtPage(-1, false); })))
            .at(400, 283)));
    setTouchEnabled(true);
    return true;
}

void PosterHUDLayer::startup() {
    requestsSent_ = 1; // only the opening starts the count; a refresh neither resets nor adds to it
    place_ = {};
    title_->setText("Posters");
    setClaimState(ClaimState::hidden);
    ready_ = true;
    askForPlaces();
    showFindingPlaces();
    scheduleOnce(&PosterHUDLayer::timeOut, patienceSeconds);
}

void PosterHUDLayer::requestsDropped() {
    unschedule(&PosterHUDLayer::timeOut);
    // A reclaim hides its button before the request goes out, so a dropped request has to bring
    // the claim state back, and the end-of-slide step does that. With no place there is nothing to
    // restore.
    if (!place_.id.empty())
        postersMoveFinished();
}

// Finding places

void PosterHUDLayer::askForPlaces() {
    const LocationService& location = LocationService::sharedInstance();
    core().getPlacesList(location.getLatitude(), location.getLongitude());
}

void PosterHUDLayer::updatePosters() {
    askForPlaces();
    showFindingPlaces();
}

bool PosterHUDLayer::checkRecievedPlaces() {
    if (!core().placeIds.empty()) {
        unschedule(&PosterHUDLayer::timeOut);
        return true;
    }
    // The opening request is number 1, so up to four more follow; the fifth empty reply brings the
    // error. The time limit set in startup keeps running through them.
    if (requestsSent_ < mostRequests) {
        ++requestsSent_;
        askForPlaces();
    } else {
        reportError("Posters_Location_Error");
    }
    return false;
}

void PosterHUDLayer::timeOut() {
    reportError("Posters_Location_Timeout");
}

// Showing one

void PosterHUDLayer::changePlace() {
    // The friend buttons go before the old page slides away, so none can be pressed on its way
    // out. The icons of existing friends stay and leave with the page.
    for (Menu* button : friendButtons_)
        button->removeFromParent();
    friendButtons_.clear();
    claimHolder_->removeAllChildren();
    holderOutOfDate_ = false;
    const auto& ids = core().placeIds;
    if (ids.empty())
        return house().hidePosterHUD();

    // After a refresh that found fewer places, the index may stand past the end: that page stays empty, and
    // the waiting box stays up, until the player turns to a place that is there.
    const bool shown = placeIndex_ < std::ssize(ids);
    place_ = shown ? PosterPlace::read(ids[placeIndex_], core().placesReply[placeIndex_]) : PosterPlace{};
    const Point side{designSize.width * slideDirection_, 0};
    page_->stopAllActions();
    page_->runAction(act::sequence(act::moveTo(slideSeconds, -side), act::removeSelf()));
    auto page =
        shown ? emptyPage(place_.amongTrees ? "tree_background.png" : "wall_background.png") : group().z(-1);
    page_ = add(page.at(side).run(act::moveTo(slideSeconds, {})));
    // This is scheduled even for an empty page, since it is what sets ready_ and lets the player
    // turn on.
    scheduleOnce(&PosterHUDLayer::postersMoveFinished, slideSeconds);
    if (!shown)
        return;
    loadPlace(*page_);
    house().hideLoading();
}

void PosterHUDLayer::loadPlace(Node& page) {
    title_->setText(AppCoreLayer::addDotsToString(place_.name, longestTitle));
    // Columns without a poster get an empty frame. Lower columns lie in front: column 0 is at
    // depth 50, column 1 at 49.
    for (int column = 0; column < PosterPlace::columns; ++column) {
        if (column < std::ssize(place_.posters))
            addColumn(page, column, *place_.posters[column]);
        else
            page.add(sprite("check_in_poster_empty.png")
                         .anchor(0, 0)
                         .at(columnWidth * column + 5, 50)
                         .z(50 - column));
    }
    // The stars fill from the right: with a popularity of 2, the full ones stand at 440 and 410
    // and the next, empty, at 442 - 60 = 382.
    for (int star = 0; star < topPopularity; ++star) {
        const bool full = star < place_.popularity;
        page.add(sprite(full ? "check_in_star_full.png" : "check_in_star_empty.png")
                     .anchor(0, 0)
                     .at((full ? 440 : 442) - 30 * star, 3));
    }
    page.add(label(Font::title, format("%d/%zu", placeIndex_ + 1, core().placeIds.size()))
                 .fit(66)
                 .anchor(1, 1)
                 .at(70, 46));
}

void PosterHUDLayer::addColumn(Node& page, int column, Poster& poster) {
    const float left = columnWidth * column;
    page.add(posterPicture(poster.design, *poster.owner, poster.timestamp, PosterShown::hanging, column)
                 .anchor(0, 0)
                 .at(left + 5, 50)
                 .z(50 - column));
    page.add(posterRank(*poster.owner).at(left + 79, 75).z(95));
    page.add(posterFigure(*poster.owner).at(left + 35, 57).z(70));
    addFriendControl(page, column, poster);
    // At the page's own depth, behind the poster: the design already carries its sash and tape.
    page.add(sprite("check_in_poster_review.png").anchor(0, 0).at(left + 5, 50));
}

void PosterHUDLayer::addFriendControl(Node& page, int column, Poster& poster) {
    if (poster.addFriend != 1)
        return;
    const Point corner{columnWidth * column + 110, 72};
    if (core().isStarFriendAlreadyFriend(poster.ownerUserId)) {
        page.add(sprite("design_friend_icon_2.png").scale(0.6f).at(corner).z(97));
        return;
    }
    // The menu is added empty first, because the button's handler must know the menu it will later
    // remove. The handler holds its own reference to the poster, which keeps it alive after place_
    // has been replaced.
    Menu* menu = page.add(menuOf().at(corner).z(97));
    friendButtons_.emplace_back(menu);
    menu->add(button("design_friend_icon.png",
                     onPress([this, menu, owner = Ref(&poster)] { friendButtonPressed(*owner, *menu); }))
                  .scale(0.6f));
}

int PosterHUDLayer::ownColumn() const {
    // The search runs from the right, so a player with posters in columns 0 and 2 gets 2. Column 0
    // is returned only when no later column holds one of theirs.
    for (int column = static_cast<int>(std::ssize(place_.posters)) - 1; column >= 0; --column) {
        if (place_.posters[column]->ownerUserId == core().player->userId)
            return column;
    }
    return -1;
}

void PosterHUDLayer::postersMoveFinished() {
    if (!place_.posters.empty()) {
        const int column = ownColumn();
        // With no poster of their own the player can claim, with one only in column 0 they cannot,
        // and one further along can be reclaimed. If the place has no posters at all, claimState_
        // keeps its value.
        claimState_ = column < 0 ? ClaimState::claim : column == 0 ? ClaimState::unable : ClaimState::reclaim;
    }
    refreshClaimHolder();
    ready_ = true;
    overlay_->setVisible(true);
}

void PosterHUDLayer::setClaimState(ClaimState state) {
    claimState_ = state;
    refreshClaimHolder();
}

void PosterHUDLayer::activate() {
    // The base call comes first, because refreshClaimHolder only notes the work again while the
    // browser is inactive.
    Screen::activate();
    // A place that arrived while a pop-up covered the browser would otherwise have no claim button.
    if (std::exchange(holderOutOfDate_, false))
        refreshClaimHolder();
}

void PosterHUDLayer::refreshClaimHolder() {
    if (!isActive()) {
        holderOutOfDate_ = true;
        return;
    }
    claimHolder_->removeAllChildren();
    const ClaimState state = place_.id.empty() ? ClaimState::hidden : claimState_; // nothing to claim
    if (state == ClaimState::unable) {
        claimHolder_->add(sprite("check_in_unable.png").at(240, 19));
    } else if (state != ClaimState::hidden) {
        const char* key = state == ClaimState::claim ? "Posters_Claim" : "Posters_Reclaim";
        claimHolder_->add(
            menuOf(greenButton(key, onPress(&PosterHUDLayer::claimButtonPressed), {0.8f, 22}).scale(0.6f))
                .at(240, 20));
    }
}

// What the player does

void PosterHUDLayer::turnPage(int direction) {
    const int count = static_cast<int>(core().placeIds.size());
    if (!isActive() || !overlay_->isVisible() || !ready_ || count == 0)
        return;
    ready_ = false;
    slideDirection_ = direction;
    placeIndex_ += direction;
    // Both ends wrap round. After a refresh with fewer places, turning back from past the end only
    // steps down: with 5 places and index 5 it gives 4, the last one, while turning forward gives
    // 0.
    if (placeIndex_ < 0)
        placeIndex_ = count - 1;
    else if (direction > 0 && placeIndex_ >= count)
        placeIndex_ = 0;
    changePlace();
}

void PosterHUDLayer::touchMoved(const Touch& touch) {
    // The distance is that between two touch events, not of the whole drag, so only a quick
    // movement turns the page. A move to the left shows the next place.
    const float swipe = touch.location.x - touch.previousLocation.x;
    if (std::abs(swipe) > swipeDistance)
        turnPage(swipe < 0 ? 1 : -1);
}

void PosterHUDLayer::claimButtonPressed() {
    // The state is copied because setClaimState overwrites it below. Hiding the button before
    // acting also means that a second press is refused by the check.
    const ClaimState claimed = claimState_;
    const int column = ownColumn();
    if (place_.id.empty() || claimed == ClaimState::hidden || claimed == ClaimState::unable ||
        (claimed == ClaimState::reclaim && column < 0))
        return;
    setClaimState(ClaimState::hidden);
    if (claimed == ClaimState::claim)
        return house().showPosterCreateHUD(place_);
    core().server_ReclaimPoster(place_.posters[column]->posterId);
}

void PosterHUDLayer::friendButtonPressed(const Poster& poster, Menu& button) {
    core().server_addFriendWithUserId(poster.ownerUserId);
    FlurryService::sharedInstance().logEvent("POSTERS_FRIEND_ADD");
    // The icon takes its place from the button, so it is added while the button still has a
    // parent. It shrinks to 0.6, the size of the icons for existing friends.
    button.parent()->add(
        sprite("design_friend_icon_2.png").at(button.position()).z(99).run(act::scaleTo(0.2f, 0.6f)));
    std::erase_if(friendButtons_, [&button](const Ref<Menu>& shown) { return shown.get() == &button; });
    button.removeFromParent();
    // The alert is shown through the scheduler and not within the press, so the name it needs is
    // kept here.
    friendName_ = poster.owner->name;
    scheduleOnce(&PosterHUDLayer::showFriendAddAlert, 0);
}

void PosterHUDLayer::showFriendAddAlert() {
    showOkAlert(text("Posters_Friend_Request_Title"),
                format("%s %s.", text("Posters_Friend_Request_Message"), friendName_));
}

void PosterHUDLayer::viewPostersButtonPressed() {
    if (claimState_ == ClaimState::hidden)
        return;
    FlurryService::sharedInstance().logEvent("POSTERS_ENTER_VIEW_ALL");
    house().hideLoading();
    house().showPosterViewHUD();
}

} // namespace vantor
