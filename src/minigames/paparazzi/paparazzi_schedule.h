// The clipboard that lists the star's evening, and rises as it fills.
#pragma once

#include "engine/engine_string.h"
#include "engine/sprite.h"

namespace vantor {

class PaparazziSchedule : public Sprite {
public:
    /// The evening begins now, with the star's arrival.
    bool init() override;

    /// A line for something that ended `minutes` after the line before.
    void addEntry(int minutes, const EngineString& entry);
    void showSchedule();
    void hideSchedule();

private:
    void slideTo(float y);

    double clock_ = 0;
    int entries_ = 0;
};

} // namespace vantor
