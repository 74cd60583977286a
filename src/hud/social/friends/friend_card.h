// The card that shows one star on the friends screen, and what the pages put on it.
#pragma once

#include "foundation/model/player.h"
#include "foundation/ui/build.h"

namespace vantor {

/// The head, name and fame level. Cards are 190 wide and positioned by their bottom left corner.
Build<Node> friendCard(const Player& star);
/// A name under a grey head.
Build<Node> strangerCard(const Player& star);

/// The line under the name.
Build<TrueTypeLabel> cardStatus(const std::string& status);
/// Shrinks a wide button to the card, and centres it at height `y`.
Build<Menu> cardButton(Build<MenuItem> item, float y);
inline constexpr Caption cardCaption{0.8f, 22};

} // namespace vantor
