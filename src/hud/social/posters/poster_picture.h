// A poster as it hangs: a design with its owner's figure, name, rank and date on it.
#pragma once

#include "foundation/model/player.h"
#include "foundation/ui/build.h"
#include "world/avatar/avatar_anim_sprite.h"

namespace vantor {

/// The browser hangs posters, and the designer shows them a little differently while one is chosen.
enum class PosterShown { hanging, designing };

/// The design with its owner's name and date. The designer's poster carries its figure, frame and rank too;
/// the browser stands those on its page, in front of the poster. `column` is where a hanging poster stands in
/// the browser, counted from 0.
Build<Sprite> posterPicture(int design, const Player& owner, double timestamp, PosterShown shown,
                            int column = 0);
/// The owner as the poster shows them, facing forwards.
Build<AvatarAnimSprite> posterFigure(const Player& owner);
/// The name of the owner's fame level, slanted along the poster's sash.
Build<TrueTypeLabel> posterRank(const Player& owner);

} // namespace vantor
