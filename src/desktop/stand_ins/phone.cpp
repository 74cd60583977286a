#include "desktop/stand_ins/phone.h"

#include "foundation/ui/build.h"

namespace vantor::desktop {
namespace {

constexpr const char* phoneIcon = "hud_icon_phone.png";

} // namespace

// The phone's notices stand until they are clicked, as on a phone. A click on a call is the player answering
// it: the game comes back as from away, as a phone's notification opens its game, whatever is open.
void showOutbox(Shell& shell, server::GameServer& embeddedServer) {
    for (const server::OutboxMessage& message : embeddedServer.drainOutbox()) {
        if (message.kind == server::OutboxMessage::Kind::confirmationCode) {
            shell.notifications().show({message.title, message.text, 0, [] {}, phoneIcon});
        } else if (message.starId == embeddedServer.latestStarId()) { // another star's would lead nowhere
            shell.notifications().show({message.title, message.text + '\n' + text("Host_Phone_Open"), 0,
                                        [&shell] {
                                            shell.cover();
                                            shell.uncover();
                                        },
                                        phoneIcon});
        }
    }
}

} // namespace vantor::desktop
