/*
 * Offers one gift in the currency asked for, through an alert that covers the game, and credits it
 * on the embedded server when the player collects. Without that server the alert only explains.
 */
#include "desktop/stand_ins/offer_wall.h"

#include "foundation/ui/build.h"

namespace vantor::desktop {
namespace {

constexpr int giftCoins = 500;
constexpr int giftCash = 1;

} // namespace

void showOfferWall(Shell& shell, server::GameServer* embeddedServer, const std::string& starId,
                   OfferCurrency currency) {
    if (!embeddedServer) {
        shell.showCovering({text("Host_Offers_Title"), text("Host_Offers_OtherServer")});
        return;
    }
    // One of the two amounts is zero: coins give 500 and 0, cash gives 0 and 1.
    const int coins = currency == OfferCurrency::coins ? giftCoins : 0;
    const int cash = currency == OfferCurrency::cash ? giftCash : 0;
    const EngineString gift = coins > 0 ? format("%d Vuri Coins", coins) : format("%d Vuri Cash", cash);
    shell.showCovering(
        {text("Host_Offers_Title"),
         format("%s %s.", text("Host_Offers_Message"), gift),
         {text("Alert_Button_Cancel"), text("Host_Offers_Collect")},
         [=, &shell](int button) {
             // Button 1 is the second label, which collects. The answer comes after this function
             // has returned, so starId is held as a copy, while the shell and the server must
             // outlive the alert.
             if (button == 1 && !embeddedServer->creditOffer(starId, cash, coins))
                 shell.dialogs().show({text("Generic_Error_Title"), text("Host_NotDelivered")});
         }});
}

} // namespace vantor::desktop
