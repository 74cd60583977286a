/*
 * Keeps a running clock that each entry moves on, and a count of lines that decides both where the
 * next one is written and how far the card slides up.
 */
#include "minigames/paparazzi/paparazzi_schedule.h"

#include "foundation/platform/date.h"
#include "foundation/ui/build.h"

namespace vantor {
namespace {

constexpr Point restingPlace{410, -35};

Build<BitmapLabel> note(const std::string& words) {
    return label(Font::small, words).scale(0.75f).anchor(0, 0.5f);
}

} // namespace

bool PaparazziSchedule::init() {
    setPicture("pap_schedule.png");
    setPosition(restingPlace);
    const auto [width, height] = contentSize();
    add(label(Font::small, text("Paparazzi_Schedule_Title")).at(width / 2, height - height / 12 - 6));

    // Must be set before the first entry, whose 0 minutes make it show this very time.
    clock_ = Date::now();
    addEntry(0, text("Paparazzi_Schedule_Arrive"));
    return true;
}

void PaparazziSchedule::addEntry(int minutes, const EngineString& entry) {
    clock_ += 60.0 * minutes;
    const float y = contentSize().height - 46 - static_cast<float>(17 * entries_++);
    add(note(Date::dateWithTimeStamp(clock_).formatHHmm()).fit(31).at(12, y));
    add(note(entry).fit(83).at(47, y));
}

void PaparazziSchedule::showSchedule() {
    // Each line lifts the card by 13: with two entries it rests at -35 + 26 = -9.
    slideTo(restingPlace.y + static_cast<float>(13 * entries_));
}

void PaparazziSchedule::hideSchedule() {
    slideTo(-100);
}

void PaparazziSchedule::slideTo(float y) {
    // A slide still under way would otherwise pull against the new one.
    stopAllActions();
    runAction(act::moveTo(0.3f, {restingPlace.x, y}));
}

} // namespace vantor
