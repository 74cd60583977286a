// A poster as it hangs: a design with its owner's figure, name, rank and date on it.
#pragma once

#include "foundation/model/player.h"
#include "foundation/ui/build.h"

namespace vantor {

/// The browser hangs posters, and the designer shows them a little differently while one is chosen.
enum class PosterShown { hanging, designing };

/// `column` is where a hanging poster stands in the browser, counted from 0.
Build<Sprite> posterPicture(int design, const Player& owner, double timestamp, PosterShown shown,
                            int column = 0);

} // namespace vantor
