// Nothing is really sent to a phone or a mailbox: it waits here for the operator.
#pragma once

#include "server/game_server.h"
#include "server/world.h"

namespace vantor::server {

/// A text for the player, in both of the game's languages.
struct Wording {
    std::string_view english;
    std::string_view french;

    std::string in(std::string_view language) const {
        return std::string(language == "fr" ? french : english);
    }
};

struct Address {
    std::string channel;
    std::string recipient;
};

/// Words the message in the star's language. A code is added to the end of the text.
void post(World& world, StarId star, const Address& to, const Wording& text, const std::string& code = "");
std::vector<OutboxMessage> takeOutbox(World& world);

} // namespace vantor::server
