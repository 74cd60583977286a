// The button that tells a story on the social network.
#pragma once

#include "foundation/ui/build.h"

namespace vantor {

/// Whether a session is open and the star is linked to it.
bool canShare();
/// Publishes the story, or tells the player to log in first.
void shareStory(const EngineString& story);
/// Grey while nothing can be shared, though it still answers.
Build<MenuItem> shareButton(Handler handler, Caption caption);

} // namespace vantor
