/*
 * Lays out an item's practices in five boxes and starts the one that is picked. setForItem() reads
 * the definitions into definitions_, then draws the stars and the boxes; a box's number is also
 * its index in definitions_. lockOn() decides both how makeBox() draws a practice and whether
 * boxButtonPressed() accepts it, so the two follow one rule. A pick goes to the house as an
 * Interaction, made from the definition and the box number.
 */
#include "hud/home/interaction_hud_layer.h"

#include "core/app_core_layer.h"
#include "world/house/house_scene_layer.h"

namespace vantor {
namespace {

constexpr int boxCount = 5;
constexpr int starCount = 5;
constexpr int firstPracticeStage = 6;
constexpr Colour lockedTint{200, 200, 200};

// At this one stage only box 0 stays open; at other stages the tutorial locks nothing here.
bool isLockedByTutorial(int box) {
    return house().tutorialStage() == firstPracticeStage && box != 0;
}

Build<Node> heading(const InteractionItem& practice, Colour tint) {
    const EngineString name = inPlayersLanguage(practice.name, practice.name_fr);
    const EngineString duration = AppCoreLayer::durationMinsToString(practice.durationMins);
    auto text = [&](const std::string& words) {
        // The tint dims the words as it dims the clock beside them, rather than taking their place.
        Build<BitmapLabel> written = label(Font::small, words);
        const Colour ink = written->colour();
        // A tint of 255 leaves the level as it is, so white changes nothing; a level of 100 under
        // a tint of 200 becomes 100 * 200 / 255 = 78. The product is worked out as int, so it does
        // not overflow the byte.
        const auto dim = [](std::uint8_t level, std::uint8_t by) {
            return static_cast<std::uint8_t>(level * by / 255);
        };
        return written.colour({dim(ink.r, tint.r), dim(ink.g, tint.g), dim(ink.b, tint.b)});
    };
    // Capped to its room: a longer text, as the French often is, is set smaller rather than overflow.
    return group().with(text(name).scale(0.9f).fit(119).anchor(0, 1).at(8, 72),
                        sprite("interaction_icon_clock.png").anchor(0, 1).at(130, 72).colour(tint),
                        text(duration).fit(46).anchor(0, 1).at(153, 72));
}

Build<Node> rewards(const InteractionItem& practice) {
    return group().with(
        sprite("practice_icon_star.png").anchor(0, 0).at(15, 30),
        label(Font::small, format("%d", practice.famePoints)).anchor(0, 0).at(41, 22),
        sprite("practice_icon_coin.png").anchor(0, 0).at(130, 30),
        label(Font::small, format("%d", practice.starCoins)).fit(46).anchor(0, 0).at(153, 22));
}

} // namespace

bool InteractionHUDLayer::init() {
    addBackground();
    addTitle(text("Interactions_Title"), 309);
    addCloseButton({435, 283}, onPress(&InteractionHUDLayer::closeButtonPressed));
    return true;
}

void InteractionHUDLayer::setForItem(HouseItem* item) {
    const ObjectDictionary& list = item->interactionDefinitions();
    // Appends without clearing, so a second call would put the new practices behind the old ones
    // and draw the boxes twice.
    for (int i = 0; i < list.count(); ++i)
        definitions_.emplace_back(make<InteractionItem>())->initWithDictionary(list.item(i));

    addLevelStars(item->getInstrumentLevelFromTime());
    // Two columns, filled row by row: box 3 lands at 247, 100 and box 4 at 27, 20, which leaves
    // the lower right to the stars.
    for (int box = 0; box < boxCount; ++box)
        add(makeBox(box).at(27 + 220 * (box % 2), 180 - 80 * (box / 2)));
}

void InteractionHUDLayer::addLevelStars(int level) {
    // Stars are placed from right to left, and level counts from 0: level 2 fills those at x 423,
    // 393 and 363 and leaves 333 and 303 empty.
    for (int star = 0; star < starCount; ++star) {
        const char* picture = star <= level ? "check_in_star_full.png" : "check_in_star_empty.png";
        add(sprite(picture).anchor(0, 0).at(423 - 30 * star, 20));
    }
}

Build<Node> InteractionHUDLayer::makeBox(int box) {
    const Handler pick = onPress(&InteractionHUDLayer::boxButtonPressed, box);
    Build<MenuItem> frame = button("practice_box.png", pick);
    Build<Node> node = group().with(menuOf(frame).at(102, 43));
    // A box without a practice keeps its bare frame, which can still be pressed;
    // boxButtonPressed() ignores that press.
    if (box >= std::ssize(definitions_))
        return node;

    const InteractionItem& practice = *definitions_[box];
    const EngineString lock = lockOn(box);
    if (lock.empty()) {
        return node.with(heading(practice, colours::white), rewards(practice),
                         menuOf(greenButton("Interaction_Select", pick, {0.8f, 22}).scale(0.6f)).at(109, 15));
    }
    // Only the tutorial's lock dims the frame as well; a practice that is too long has just its
    // heading dimmed.
    if (isLockedByTutorial(box))
        frame.colour(lockedTint);
    // Capped to its room: a longer text, as the French often is, is set smaller rather than overflow.
    return node.with(heading(practice, lockedTint),
                     label(Font::small, lock).scale(0.9f).fit(178).anchor(0, 0).at(15, 18));
}

// box must be below the size of definitions_, which both callers check first. The tutorial's
// reason wins when both locks apply.
EngineString InteractionHUDLayer::lockOn(int box) const {
    if (isLockedByTutorial(box))
        return text("Interaction_TooLong_Tutorial");
    const int minutes = definitions_[box]->durationMins;
    // A practice exactly as long as allowed is open: with 30 minutes allowed, 30 passes and 31 is
    // locked.
    if (minutes > core().player->getFameAllowedDuration())
        return format("%s %d", text("Interaction_TooLong"), core().getFameLevelRequiredForDuration(minutes));
    return {};
}

void InteractionHUDLayer::boxButtonPressed(int box) {
    // The size test must stay in front, since lockOn() indexes definitions_. The lock is worked
    // out afresh rather than taken from what was drawn.
    if (box >= std::ssize(definitions_) || !lockOn(box).empty())
        return;
    // The screen stays up, deaf, until the server has answered; the bubbles come back when it closes.
    deactivateWithoutBubbles();
    const Ref<Interaction> chosen = make<Interaction>();
    chosen->initWithInteractionItem(*definitions_[box], box);
    house().chosenInteraction(chosen);
}

void InteractionHUDLayer::closeButtonPressed() {
    house().hideInteractionHUD();
    house().showMenuHUD();
}

} // namespace vantor
