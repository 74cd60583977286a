/*
 * Carries what the pages of the friends screen share: one title, one text field and a content node
 * that is emptied and refilled for each page. A page starts with beginPage, which sets the mode;
 * the mode then decides which list addCards reads and whether the text field shows. Turning a page
 * moves pageIndex_ and builds the page again from the current list.
 */
#include "hud/social/friends/friends_hud_layer.h"

#include "core/app_core_layer.h"
#include "world/house/house_scene_layer.h"

namespace vantor {

bool FriendsHUDLayer::init() {
    addBackground();
    add(sprite("friends_bottom.png").anchor(0.5f, 0).at(239, 18));
    title_ = addTitle(text("Friends_Title"), 309);
    content_ = add(group().z(1));
    addCornerButton("shop_icon_cross.png", {440, 283}, &Self::closeButtonPressed);

    codeField_ = create<EasyTextField>(Point{240, 189});
    codeField_->setPlaceHolder("Enter Friend Code");
    codeField_->setBox(250);
    // A child of the screen and not of content_, so it outlives the clearing in beginPage.
    addChild(codeField_, 2);
    updateCodeField();
    return true;
}

void FriendsHUDLayer::activate() {
    Screen::activate();
    // Must follow the base call, since the field shows only while isActive() is true.
    updateCodeField();
}

void FriendsHUDLayer::deactivate() {
    Screen::deactivate();
    updateCodeField();
}

void FriendsHUDLayer::setupForFirstScreen() {
    if (house().isInStudio())
        makeStudioPickerScreen();
    else
        makeFirstScreen();
}

void FriendsHUDLayer::setupForFirstScreenWithScroll(int position) {
    pageIndex_ = position;
    setupForFirstScreen();
}

// Call this before adding anything to a page. The mode is set first because updateCodeField, and
// later listedStars, read it.
void FriendsHUDLayer::beginPage(FriendsScreenMode mode, const char* titleKey) {
    mode_ = mode;
    title_->setText(text(titleKey));
    content_->removeAllChildren();
    updateCodeField();
}

void FriendsHUDLayer::addCornerButton(const char* picture, Point position, void (Self::*handler)()) {
    content_->add(menuOf(button(picture, onPress(handler))).at(position));
}

/// One page of cards, between the arrows that turn it.
void FriendsHUDLayer::addCards(CardMaker makeCard) {
    // With 3 stars and pageIndex_ 2, only slot 0 is filled. The slots start at x 50 and 240, one
    // card width apart.
    const ObjectArray<Player>& stars = listedStars();
    for (int slot = 0; slot < cardsPerPage && pageIndex_ + slot < std::ssize(stars); ++slot)
        content_->add((this->*makeCard)(stars[pageIndex_ + slot]).at(50 + 190 * slot, 80));

    // An arrow with no page behind it is only dimmed; turnPage ignores its press.
    const auto arrow = [this](const char* picture, int direction) {
        return button(picture, [this, direction] { turnPage(direction); })
            .opacity(hasPageAt(pageIndex_ + direction * cardsPerPage) ? 255 : 100);
    };
    content_->add(
        menuOf(arrow("shop_icon_back.png", -1), arrow("help_icon_forward.png", 1)).row(330).at(240, 120));
}

const ObjectArray<Player>& FriendsHUDLayer::listedStars() const {
    return mode_ == FriendsScreenMode::socialFriends ? socialFriends_ : core().friends;
}

/// The way back is always open, also from a page that a removal has left empty.
bool FriendsHUDLayer::hasPageAt(int index) const {
    // With pageIndex_ 2 and a list shrunk to 2 stars, index 0 passes because it is lower than 2,
    // while index 4 fails.
    return index >= 0 && (index < pageIndex_ || index < std::ssize(listedStars()));
}

void FriendsHUDLayer::turnPage(int direction) {
    const int index = pageIndex_ + direction * cardsPerPage;
    if (!hasPageAt(index))
        return;
    // Set before the rebuild, as addCards starts from it.
    pageIndex_ = index;
    if (mode_ == FriendsScreenMode::socialFriends)
        setupForFBFriends();
    else
        setupForFirstScreen();
}

// The field needs both an active screen and a page for codes, so this runs whenever either
// changes.
void FriendsHUDLayer::updateCodeField() {
    showCodeField(isActive() && (mode_ == FriendsScreenMode::setCode || mode_ == FriendsScreenMode::useCode));
}

void FriendsHUDLayer::showCodeField(bool shown) {
    codeField_->setVisible(shown);
    if (shown) {
        codeField_->enableTouch();
    } else {
        // Hiding alone is not enough: touch and the keyboard are switched off too, so that a
        // hidden field takes no input.
        codeField_->disableTouch();
        codeField_->resignFirstResponder();
    }
}

void FriendsHUDLayer::showLoadingFor(const char* doingKey, const EngineString& name) {
    house().showLoadingWithString(format("%s %s...", text(doingKey), name));
}

} // namespace vantor
