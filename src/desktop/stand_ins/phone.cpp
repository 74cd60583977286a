#include "desktop/stand_ins/phone.h"

#include "foundation/ui/build.h"

namespace vantor::desktop {
namespace {

constexpr float secondsToTypeCode = 40;
constexpr float secondsToAnswerAlert = 15;

} // namespace

void showOutbox(Shell& shell, server::GameServer& embeddedServer) {
    for (const server::OutboxMessage& message : embeddedServer.drainOutbox()) {
        if (message.kind == server::OutboxMessage::Kind::confirmationCode) {
            shell.notifications().show({message.title, message.text, secondsToTypeCode, [] {}});
        } else if (message.starId == embeddedServer.latestStarId()) { // another star's would lead nowhere
            shell.notifications().show({message.title, message.text + '\n' + text("Host_Phone_Open"),
                                        secondsToAnswerAlert, [&shell] {
                                            shell.cover();
                                            shell.uncover();
                                        }});
        }
    }
}

} // namespace vantor::desktop
