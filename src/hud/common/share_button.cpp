/*
 * Uses one test both to tint the button and to decide what a press does, so a grey button answers
 * with a notice.
 */
#include "hud/common/share_button.h"

#include "core/app_core_layer.h"

namespace vantor {

bool canShare() {
    return FacebookService::sharedInstance().isSessionValid() && !core().player->fbId.empty();
}

void shareStory(const EngineString& story) {
    // Tested at the press, as the session may have changed since the button was tinted.
    if (canShare())
        core().facebookPublishWithName({}, {}, story);
    else
        notice("FBNotLoggedIn_Error_Title", text("FameLevel_NoFB_Error_Message"));
}

Build<MenuItem> shareButton(Handler handler, Caption caption) {
    return greenButton("FameLevel_ShareButton", std::move(handler), caption)
        .colour(canShare() ? colours::white : colours::grey);
}

} // namespace vantor
