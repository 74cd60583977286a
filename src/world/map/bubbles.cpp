// How a practice shows on the map: notes while it runs, then a bubble that collects it.
#include "core/app_core_layer.h"
#include "engine/log.h"
#include "foundation/platform/random.h"
#include "foundation/ui/build.h"
#include "world/house/house_scene_layer.h"
#include "world/map/bounce.h"
#include "world/map/map_geometry.h"
#include "world/map/tap_rule.h"
#include "world/map/tile_map_layer.h"

namespace vantor {
namespace {

// Notes and bubbles are both children of tiledMap_ and are both looked up by tag, so this must
// differ from the tags getTagForCoord gives to tiles.
constexpr int effectTag = 1234567;
constexpr int ticksPerNote = 2;
constexpr int ticksPerBounce = 5;

/// A bubble is found by the tag of its tile.
void placeBubble(Node& bubble, Tile tile) {
    // The tag is also where the button reads its tile from when pressed, so tag, position and
    // depth have to change together.
    bubble.setTag(AppCoreLayer::getTagForCoord(tile));
    bubble.setPosition(tileCoordToTileCorner(tile) + Point(40, 90));
    bubble.setVertexZ(depth::bubbles + depth::ofTile(tile));
}

} // namespace

struct TileMapLayer::BubbleKind {
    const char* picture;
    const char* textKey;
    float textTop;
    /// On the bubble's button.
    int tag;
};

// Called with a running tick count. It moves the practice's status on as well as showing it, so a
// finished practice becomes collectable through this method.
void TileMapLayer::updateInteractionDisplayForItem(HouseItem* item, Tile tile, int tick) {
    static constexpr BubbleKind collect{"interaction_collect.png", "Interaction_Bubble_Finished", 37, 1};
    static constexpr BubbleKind overdue{"interaction_late.png", "Interaction_Bubble_Overdue", 42, 2};

    const bool isIdle = active_ && itemMenuState_ == ItemMenuState::none;
    if (!item->interaction) {
        if (isIdle && tick % ticksPerBounce == 0)
            bounceItem(*item, tile);
        return;
    }

    InteractionStatus& status = item->interaction->status;
    if (status == InteractionStatus::chosen)
        return;
    // While the tutorial holds the practice, its status is put back to running at each call, so no
    // bubble can appear before the stage lets go.
    if (tutorialHoldsPractice(house().tutorialStage()))
        status = InteractionStatus::running;
    // The bar is written once a second, with the notes; a practice that has ended rebuilds the menu at once.
    const bool isNoteTick = tick % ticksPerNote == 0;
    // On tick 3 a running practice is skipped, but one that has just finished gets through. The
    // rebuilt menu has no practice label, so this doesn't fire again for it.
    if (practiceLabel_ && item == selectedItem_ && (isNoteTick || status != InteractionStatus::running))
        updatePracticeBar();

    if (status == InteractionStatus::running) {
        if (isNoteTick)
            addFloatingNote(tile);
    } else if (isIdle) {
        // The step to bubbleShown waits until the map is idle. Until then the status stays
        // finished, and no bubble is put up behind an open menu.
        if (status == InteractionStatus::finished)
            status = InteractionStatus::bubbleShown;
        showBubble(status == InteractionStatus::bubbleShown ? collect : overdue, tile);
    }
}

void TileMapLayer::bounceItem(const HouseItem& item, Tile tile) {
    if (Sprite* picture = getTileSpriteFromLayer(item.layerId, tile)) {
        // An earlier hop or flash is stopped first, or two actions would work on the same sprite
        // at once.
        picture->stopAllActions();
        picture->runAction(bounce(restingPlace(item, tile), {0, 5}));
    }
}

// A note rises 100 points and fades over two seconds, then removes itself. Its x offset varies
// from 30 to 49 if randomBelow(20) gives 0 to 19, so that successive notes don't all follow one
// line.
void TileMapLayer::addFloatingNote(Tile tile) {
    const char* picture = randomBelow(2) == 0 ? "interaction_note_1.png" : "interaction_note_2.png";
    tiledMap_->add(
        sprite(picture)
            .at(tileCoordToTileCorner(tile) + Point(30 + randomBelow(20), 60))
            .depth(depth::ofTile(tile))
            .z(HouseLayer::count)
            .tag(effectTag)
            .run(act::sequence(act::spawn(act::moveBy(2, {0, 100}), act::fadeOut(2)), act::removeSelf())));
}

void TileMapLayer::cleanUpSprites() {
    // The lookup yields one child at a time, so it is repeated until no note is left.
    while (Node* note = tiledMap_->childByTag(effectTag))
        note->removeFromParent();
}

// Bubbles

Node* TileMapLayer::bubbleAt(Tile tile) const {
    return tile.isOnGrid() ? tiledMap_->childByTag(AppCoreLayer::getTagForCoord(tile)) : nullptr;
}

void TileMapLayer::showBubble(const BubbleKind& kind, Tile tile) {
    // This is reached on each idle tick, so a bubble of the right kind is left alone. When collect
    // turns into overdue, the button tag differs and the bubble is replaced.
    if (const Node* shown = bubbleAt(tile); shown && shown->childByTag(kind.tag))
        return;
    removeBubbleAtCoord(tile);

    Menu* bubble = tiledMap_->add(menuOf());
    // The tile is read from the tag at the moment of the press instead of being captured, because
    // moveBubbleFromTileCoord may have given the bubble another tile since.
    const auto pressed = [this, bubble] {
        interactionButtonPressed(AppCoreLayer::getCoordForTag(bubble->tag()));
    };
    bubble->add(button(kind.picture, pressed)
                    .tag(kind.tag)
                    .with(label(Font::body, text(kind.textKey))
                              .scale(0.5f)
                              .fit(42)
                              .anchor(0.5f, 1)
                              .at(25, kind.textTop)));
    placeBubble(*bubble, tile);
}

void TileMapLayer::showInteractionBubbles() {
    // Bubbles stay hidden while an item is selected, so the selection has to be cleared before
    // this is called to bring them back.
    setBubblesVisible(active_ && !selectedItem_ && house().mode() == HouseMode::home);
}

void TileMapLayer::hideInteractionBubbles() {
    setBubblesVisible(false);
}

void TileMapLayer::setBubblesVisible(bool visible) {
    for (const Tile tile : allTiles) {
        if (Node* bubble = bubbleAt(tile))
            bubble->setVisible(visible);
    }
}

void TileMapLayer::moveBubbleFromTileCoord(Tile from, Tile to) {
    if (Node* bubble = bubbleAt(from))
        placeBubble(*bubble, to);
}

void TileMapLayer::removeBubbleAtCoord(Tile tile) {
    tiledMap_->removeChild(bubbleAt(tile));
}

void TileMapLayer::removeAllBubbles() {
    for (const Tile tile : allTiles)
        removeBubbleAtCoord(tile);
}

// Collecting

void TileMapLayer::interactionButtonPressed(Tile tile) {
    // Stages 0 to 12 ignore the press. From collect (13) on it works as it does outside the
    // tutorial.
    if (house().isInTutorial() && house().tutorialStage() < TutorialStage::collect)
        return;
    HouseItem* lower = house().getLowerItemAtTileCoord(tile);
    // A tile can hold a lower and an upper item but has one bubble. The lower item is taken if it
    // has an interaction, otherwise the one standing on it.
    const Ref<HouseItem> item = lower->interaction ? lower : house().getUpperItemAtTileCoord(tile);
    if (item->interaction && item->interaction->status >= InteractionStatus::bubbleShown)
        doEndPractise(*item, tile);
    house().bubblesOn();
}

void TileMapLayer::doEndPractise(HouseItem& item, Tile tile) {
    // The reference keeps the practice's figures readable whatever the calls below do to
    // item.interaction.
    const Ref<Interaction> practice = item.interaction;
    logLine("Dollars for boost interaction: %d", practice->boostCost);
    // This comes before any change: with 3 dollars and a cost of 4 the player gets the notice, and
    // bubble, practice and balance stay as they were.
    if (core().player->dollars < practice->boostCost) {
        return notice("Boost_Afford_Error_Title",
                      format("%s%d %s", text("Boost_Afford_Error_Message"), practice->boostCost,
                             text("Boost_Afford_Error_Message2")));
    }
    core().givePlayerDollars(-practice->boostCost);
    removeBubbleAtCoord(tile);
    if (practice->status == InteractionStatus::bubbleShown) { // an overdue one pays nothing
        core().increaseFamePoints(practice->famePoints);
        core().givePlayerCoins(practice->coins);
    }
    if (!house().isInTutorial())
        core().checkInteractionAgainstObjectives(item);

    house().server_setInteractionForItem(item, true);
    // The time must be added before server_moveRoomItem below, which is what saves it.
    item.practiceTime += practice->duration;
    item.update();
    house().server_moveRoomItem(item); // a move to the same tile saves the practice time
    item.endPractise();
    house().interactionCompleted();
    house().completeTutorialStage(TutorialStage::collect);
}

} // namespace vantor
