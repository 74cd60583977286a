// A poster as it hangs: a design with its owner's figure, name, rank and date on it.
#pragma once

#include "foundation/model/player.h"
#include "foundation/ui/build.h"

namespace vantor {

/// The browser hangs posters, and the designer shows them a little differently while one is chosen.
enum class PosterShown { hanging, designing };

Build<Sprite> posterPicture(int design, const Player& owner, double timestamp, PosterShown shown);

} // namespace vantor
