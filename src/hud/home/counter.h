// What the shop and the wardrobe have in common: a row of tabs over goods that the player drags along.
#pragma once

#include "foundation/platform/alert_id.h"
#include "foundation/ui/drag_scroll_layer.h"
#include "hud/common/panel.h"

#include <span>

namespace vantor {

class Counter : public Screen, public DragScrollLayerDelegate {
public:
    void activate() override;
    void deactivate() override;
    void scrollViewTouchEnded(Point point) override;

protected:
    /// The banner that leads to the purchase screen.
    void addPurchaseBar(float y, Handler handler);
    /// A drag or a tap must begin inside the box.
    void addScrollList(Size box, Point centre, int z);
    void addTabs(std::span<const char* const> pictures, float y, float markerY);
    void showTabSelected(int tab);
    /// The button right of the tabs, in place of the one before.
    void setCornerButton(const std::string& picture, Point position, Handler handler);

    /// Takes the goods away and goes back to the start.
    void clearList();
    DragScrollLayer& list() const { return *scrollList_; }

    /// Says so to the player when the tutorial keeps the purchase screen closed.
    static bool tutorialRefusesPurchases(AlertId id);
    static void showLevelTooLow(AlertId id);

private:
    virtual void shopTabButtonPressed(int tab) = 0;
    /// The point is in the list's space.
    virtual void listTapped(Point point) = 0;

    Ref<DragScrollLayer> scrollList_;
    Ref<Sprite> tabMarker_;
    Ref<Menu> cornerMenu_;
};

} // namespace vantor
