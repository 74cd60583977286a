/*
 * Shows a picture with a button to save it and one to share it. The buttons work on the stored
 * photo and not on the sprite, which displayImage() merely places. Sharing runs through a
 * question: shareButtonPressed() asks it with this screen as delegate, and the upload starts when
 * the answer comes back as a confirmation.
 */
#include "hud/home/screenshot_hud_layer.h"

#include "core/app_core_layer.h"
#include "world/house/house_scene_layer.h"

namespace vantor {

bool ScreenshotHUDLayer::init() {
    constexpr Caption caption{0.8f, 19};
    // This only colours the share button. A press on the grey one still gets through and explains
    // that a login is needed.
    const bool canShare = FacebookService::sharedInstance().isSessionValid();
    addBackground();
    addTitle(text("Screenshot_Title"), 304);
    addCloseButton({435, 283}, onPress(closeButtonPressed));
    add(menuOf(
            blueButton("Screenshot_Button_Save", saveButtonPressed, caption).scale(0.7f),
            blueButton("Screenshot_Button_Share", onPress(&ScreenshotHUDLayer::shareButtonPressed), caption)
                .scale(0.7f)
                .colour(canShare ? colours::white : colours::grey))
            .row(50)
            .at(240, 40));
    return true;
}

// The picture is placed at the scale it came with, so the caller has to fit it to the screen.
void ScreenshotHUDLayer::displayImage(Sprite* picture) {
    add(build(Ref(picture)).at(240, 160));
}

void ScreenshotHUDLayer::saveButtonPressed() {
    ScreenshotService::sharedInstance().saveScreenshot(ScreenshotService::photo);
    notice("Screenshot_Button_Save", text("Screenshot_Image_Saved"));
}

void ScreenshotHUDLayer::shareButtonPressed() {
    // Asked again at the press, as the session may have changed since init().
    if (FacebookService::sharedInstance().isSessionValid())
        question("Screenshot_Alert_Title", text("Screenshot_Alert_Message"), AlertId::shareScreenshot, this);
    else
        notice("FBNotLoggedIn_Error_Title", text("Screenshot_FBNotLoggedIn_Error_Message"));
}

void ScreenshotHUDLayer::alertViewButtonPressedWithID(AlertId /*alertId*/, int buttonId) {
    // The id needs no test, because the share question is the only alert here that names this
    // screen as its delegate.
    if (buttonId != confirmButton)
        return;
    house().showLoadingWithString(text("Photo_Upload_Wait"));
    core().facebookUploadImage();
}

void ScreenshotHUDLayer::closeButtonPressed() {
    house().hideLoading();
    house().hideScreenshotHUD();
}

} // namespace vantor
