// One of the buttons that slide across the superjam's marker.
#pragma once

#include "engine/sprite.h"

namespace vantor {

class BeatSprite : public Sprite {
public:
    explicit BeatSprite(bool empty) : isEmpty(empty) {
        setPicture(empty ? "Jam_button_empty.png" : "Jam_button.png");
    }

    bool awaitsTap() const { return !isEmpty && !isHit; }

    /// The friend's beats play by themselves.
    const bool isEmpty;
    /// Judged already, tapped or not.
    bool isHit = false;
};

} // namespace vantor
