/*
 * Lets the player choose instruments for the studio song, up to the band size plus one. makeScreen
 * rebuilds the help and the boxes from the song and the house, and boxButtonPressed changes the
 * song's choice and then calls makeScreen to show it. The choice lives in the song, not in this
 * layer, so closing has nothing to save and only has the house update its studio instruments.
 */
#include "hud/social/studio/instrument_pick_hud_layer.h"

#include "core/app_core_layer.h"
#include "hud/common/item_pictures.h"
#include "world/house/house_scene_layer.h"

namespace vantor {
namespace {

constexpr int boxesPerRow = 5;
constexpr int topLevelStars = 5;
constexpr int notOwned = -1;

} // namespace

bool InstrumentPickHUDLayer::init() {
    addBackground();
    addTitle(text("Instrument_Pick_Title"), 309, 0.9f);
    addCloseButton({435, 283}, onPress(&InstrumentPickHUDLayer::closeButtonPressed), "shop_icon_tick.png");
    help_ = add(label(Font::small, "").fit(400).anchor(0.5f, 1).at(240, 263));
    boxes_ = add(group());
    return true;
}

void InstrumentPickHUDLayer::makeScreen() {
    const Song& song = *house().studioSong;
    const int allowed = song.getBandSize() + 1;
    help_->setText(format("%s %d %s", text("Instrument_Pick_Help1"), allowed,
                          text(allowed == 1 ? "Instrument_Pick_Help2" : "Instrument_Pick_Help2a")));

    boxes_->removeAllChildren();
    for (int index = 0; index < Song::instrumentCount; ++index) {
        // Index 7 falls in row 1, column 2, so x = 172 and y = -73, and its box stands at (239,
        // 130).
        const int row = index / boxesPerRow;
        const float x = 86.0f * (index % boxesPerRow);
        const float y = -73.0f * row;
        HouseItem& instrument = *song.getInstrumentAtIndex(index);
        // A negative practice time means that the house does not hold the instrument. Zero still
        // counts as owned, just not practised yet.
        const double practice = house().findInstrumentInHouse(instrument.plistIndex);
        instrument.practiceTime = practice;
        const bool owned = practice >= 0;

        const char* box =
            instrument.selectionNumber >= 0 ? "studio_instrument_green.png" : "studio_instrument_white.png";
        // An instrument that is not owned sends -1 instead of its index, so its grey box carries
        // no usable choice.
        const int tag = owned ? index : notOwned;
        boxes_->add(menuOf(button(box, onPress(&InstrumentPickHUDLayer::boxButtonPressed, tag))
                               .colour(owned ? colours::white : colours::grey))
                        .at(x + 67, y + 203));
        boxes_->add(houseItemPicture(instrument, !owned).at(x + 47, y + 183).z(1));
        if (!owned)
            continue;
        for (int star = 0; star < topLevelStars; ++star)
            boxes_->add(sprite("check_in_star_empty.png")
                            .scale(0.45f)
                            .anchor(0, 0)
                            .at(x + 87 - 14 * star, y + 171)
                            .z(2));
        // The loop includes the level itself, so level 0 already fills one star and level 4 fills
        // all five. The full stars sit exactly on the empty ones, one z higher.
        for (int star = 0; star <= instrument.getInstrumentLevelFromTime(); ++star)
            boxes_->add(sprite("check_in_star_full.png")
                            .scale(0.45f)
                            .anchor(0, 0)
                            .at(x + 87 - 14 * star, y + 171)
                            .z(3));
    }
}

void InstrumentPickHUDLayer::boxButtonPressed(int index) {
    Song& song = *house().studioSong;
    const HouseItem* instrument = song.getInstrumentAtIndex(index);
    if (!instrument)
        return;
    // The limit stops only instruments that are not chosen yet. With a band of 2, three may be
    // chosen: a press on a fourth does nothing, while a press on one of the three still reaches
    // the song.
    if (instrument->selectionNumber < 0 && song.getInstrumentSize() >= song.getBandSize() + 1)
        return;
    // The boxes are rebuilt only when the song reports that it accepted the change.
    if (song.choseInstrumentAtIndex(index))
        makeScreen();
}

void InstrumentPickHUDLayer::closeButtonPressed() {
    house().hideInstrumentPickHUD();
    house().setStudioInstruments();
    house().bubblesOff();
}

} // namespace vantor
