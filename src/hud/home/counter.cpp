/*
 * Joins a row of tabs to a draggable list and turns raw touches into taps on the goods. The
 * derived screen builds the parts, fills the list and answers two calls, one for a tab and one for
 * a tap. The list must be added before the screen is activated or cleared, since both use it
 * unchecked.
 */
#include "hud/home/counter.h"

#include "engine/log.h"
#include "foundation/platform/alert_view.h"
#include "world/house/house_scene_layer.h"

namespace vantor {
namespace {

constexpr int tabPitch = 43;

} // namespace

void Counter::activate() {
    Screen::activate();
    scrollList_->activate();
}

void Counter::deactivate() {
    Screen::deactivate();
    scrollList_->deactivate();
}

// A touch counts as a tap if the screen is active and the list reports it inside its box. Taking
// off the list's position allows for scrolling: a touch at x 200 on a list moved to -106 lands at
// 306.
void Counter::scrollViewTouchEnded(Point point) {
    logLine("scroll view touch ended");
    if (!isActive())
        return;
    logLine("scroll view activated");
    logLine("scroll view get is hit %d", scrollList_->touchInBox());
    if (scrollList_->touchInBox())
        listTapped(point - scrollList_->position());
}

void Counter::addPurchaseBar(float y, Handler handler) {
    // Capped to its room: a longer text, as the French often is, is set smaller rather than overflow.
    add(menuOf(button("shop_purchase_bar.png", std::move(handler))
                   .with(label(Font::small, text("Shop_Purchase_Bar")).fit(390).anchor(0.5f, 0).at(244, 6)))
            .at(240, y));
}

void Counter::addScrollList(Size box, Point centre, int z) {
    scrollList_ = add(build(create<DragScrollLayer>()).z(z));
    scrollList_->setCollisionArea(box);
    scrollList_->setCollisionCentre(centre);
    scrollList_->setDelegate(this);
}

void Counter::addTabs(std::span<const char* const> pictures, float y, float markerY) {
    tabMarker_ = add(sprite("shop_icon_selected.png").anchor(0, 0).at(0, markerY).z(5));
    Build<Menu> tabs = menuOf();
    // Each button carries its index in the pictures, and that is the number shopTabButtonPressed
    // receives.
    for (int tab = 0; const char* picture : pictures)
        tabs.with(button(picture, onPress(&Counter::shopTabButtonPressed, tab++)));
    add(tabs.row(-7).at(218, y).z(6));
}

void Counter::showTabSelected(int tab) {
    // Tab 0 puts the marker at -1 and tab 3 at 128; the height set by addTabs is kept.
    tabMarker_->setPosition({tabPitch * tab - 1, tabMarker_->position().y});
}

void Counter::setCornerButton(const std::string& picture, Point position, Handler handler) {
    discard(cornerMenu_);
    cornerMenu_ = add(menuOf(button(picture, std::move(handler))).at(position).z(10));
}

void Counter::clearList() {
    scrollList_->removeAllChildren();
    scrollList_->reset();
}

// Returns true when the caller should stop, having already shown the notice.
bool Counter::tutorialRefusesPurchases(AlertId id) {
    if (!house().isInTutorial())
        return false;
    notice("Tutorial_BuyMicAlert_Title", text("Tutorial_BuyMicAlert_Message"), id);
    return true;
}

void Counter::showLevelTooLow(AlertId id) {
    notice("Buy_CantBuyLevel_Error_Title", text("Buy_Level_Error_Message"), id);
}

} // namespace vantor
