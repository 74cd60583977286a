/*
 * Takes a purchase from the question to its confirmation. The server delivers what the game does
 * not credit by itself; the product then waits in unconfirmed_, and each deliver() announces it
 * again until confirm() takes it out.
 */
#include "desktop/stand_ins/store.h"

#include "foundation/platform/native_entries.h"
#include "foundation/ui/build.h"

#include <algorithm>

namespace vantor::desktop {
namespace {

/// The game credits these by itself; every other product is delivered by the server.
bool isCurrencyPack(const std::string& productId) {
    return productId.starts_with("starcoins") || productId.starts_with("starcash");
}

} // namespace

void Store::buy(const std::string& productId) {
    if (!server_ && !isCurrencyPack(productId)) {
        shell_.showCovering({text("Host_Store_Title"), text("Host_Store_OtherServer")});
        return;
    }
    shell_.showCovering(
        {text("Host_Store_Title"),
         text("Host_Store_Message"),
         {text("Alert_Button_Cancel"), text("Host_Store_Take")},
         [this, productId](int button) {
             if (button == 0)
                 return;
             // buy() has already turned away such products when there is no server, so server_ is
             // not null here.
             if (!isCurrencyPack(productId) && !server_->deliverPackage(server_->latestStarId(), productId)) {
                 shell_.dialogs().show({text("Generic_Error_Title"), text("Host_NotDelivered")});
                 return;
             }
             unconfirmed_.push_back(productId);
             deliver();
         }});
}

void Store::confirm(const std::string& productId) {
    // Removes one entry, so a product bought twice needs two confirmations.
    if (const auto found = std::ranges::find(unconfirmed_, productId); found != unconfirmed_.end())
        unconfirmed_.erase(found);
}

void Store::deliver() {
    // Goes through a copy, because a confirm() from inside the call would change the list under
    // the loop.
    for (const std::string& productId : std::vector(unconfirmed_))
        native::iapPurchaseComplete(productId);
}

} // namespace vantor::desktop
