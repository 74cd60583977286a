// Shows the photo of the house that was just taken, to be saved or shared.
#pragma once

#include "foundation/platform/alert_view.h"
#include "hud/common/panel.h"

namespace vantor {

class ScreenshotHUDLayer : public Screen, public AlertViewDelegate {
public:
    bool init() override;
    void displayImage(Sprite* picture);
    void alertViewButtonPressedWithID(AlertId alertId, int buttonId) override;

private:
    static void saveButtonPressed();
    void shareButtonPressed();
    static void closeButtonPressed();
};

} // namespace vantor
