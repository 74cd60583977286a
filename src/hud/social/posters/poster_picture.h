// A poster as it hangs: a design with its owner's figure, name, rank and date on it.
#pragma once

#include "foundation/model/player.h"
#include "foundation/ui/build.h"

namespace vantor {

Build<Sprite> posterPicture(int design, const Player& owner, double timestamp);

} // namespace vantor
