// Practices, and the house tick that counts them down against the server's clock.
#include "core/app_core_layer.h"
#include "engine/log.h"
#include "foundation/ui/build.h"
#include "world/house/house_scene_layer.h"
#include "world/house/prices.h"
#include "world/house/room_records.h"
#include "world/house/tutorial_stage.h"
#include "world/map/tile_map_layer.h"

#include <utility>

namespace vantor {
namespace {

// Two ticks a second. They pace the dancing and the display, while practices are measured by the
// server's time.
constexpr float tickSeconds = 0.5f;

EngineString aroundCost(const char* beforeKey, int cost, const char* afterKey) {
    return format("%s %d %s", text(beforeKey), cost, text(afterKey));
}

} // namespace

// Starting. The item gets its practice only with the server's reply, so there is never anything to undo.

void HouseSceneLayer::choosingInteractionWithItem(HouseItem* item) {
    // Remembered for chosenInteraction, which is told the practice but not the item.
    interactionItem_ = item;
}

void HouseSceneLayer::chosenInteraction(Interaction* interaction) {
    // While the chooser was up the item may have left the house or been given a practice. Then
    // nothing is sent and the chooser closes.
    if (!ownGrid_.holds(interactionItem_) || interactionItem_->interaction)
        return leaveChooser();
    // The reply is not asked which item it belongs to. Pairs are queued as their requests go out
    // and taken from the front as replies come in, so the order of the two must match.
    practiceStarts_.push_back({interactionItem_, interaction});
    showLoadingWithString(text("Interaction_Loading"));
    core().request("setInteraction.php", practiceBody(*interactionItem_, interaction, false), this,
                   &HouseSceneLayer::setInteractionLoadedData);
}

bool HouseSceneLayer::setInteractionLoadedData(const EngineString& reply) {
    const Json started = Json::parse(reply)[0];
    // A reply without both fields is turned down before the queue is touched, so its pair stays at
    // the front.
    if (!started.hasAll({"interaction_id", "start_time"}))
        return false;
    if (practiceStarts_.empty())
        return true;
    const auto [item, practice] = practiceStarts_.front();
    practiceStarts_.pop_front();
    // A chooser that has since been opened for another item stays open.
    if (item == interactionItem_)
        leaveChooser();
    // The item may have been sold while the request was under way. The reply still counts as
    // handled, but no practice starts.
    if (!ownGrid_.holds(item))
        return true;

    practice->interactionId = started["interaction_id"].integer();
    practice->startTime = started["start_time"].number();
    // The id and the start time must be in place before the item takes the practice over.
    item->resumeInteraction(practice);
    core().playSFX(item->layerId == HouseLayer::instruments ? instrumentSfx(item->plistIndex) : Sfx::laptop);
    completeTutorialStage(TutorialStage::startPractice);
    ++runningInteractions_;
    notifyOfPractices();
    return true;
}

void HouseSceneLayer::leaveChooser() {
    // The loading sign and the menu are touched only if the chooser is open.
    if (!isOpen(ScreenId::interactions))
        return;
    hideLoading();
    hideInteractionHUD();
    showMenuHUD();
}

// Restoring and ending

void HouseSceneLayer::server_getAllInteractions() {
    core().request("getInteractions.php", {}, this, &HouseSceneLayer::getAllInteractionsLoadedData);
}

bool HouseSceneLayer::getAllInteractionsLoadedData(const EngineString& reply) {
    const Json list = Json::parse(reply);
    if (!list.isArray())
        return false;
    for (const Json& entry : list) {
        // Each practice set running again is counted and announced at once, so three of them send
        // the counts 1, 2 and 3 when none ran before.
        if (resumePractice(entry, ownGrid_)) {
            ++runningInteractions_;
            notifyOfPractices();
        }
    }
    core().startupInteractionsLoadedFromServer();
    return true;
}

void HouseSceneLayer::server_setInteractionForItem(const HouseItem& item, bool ended) {
    if (ended)
        logLine("server_setInteractionForItem is Dead");
    core().request("setInteraction.php", practiceBody(item, item.interaction, ended));
}

void HouseSceneLayer::interactionCompleted() {
    // Nothing stops the count at zero, so call this once for each practice that was counted at its
    // start or restore.
    --runningInteractions_;
    notifyOfPractices();
}

/// Told after every start, restore and completion; when and how the player sees it is the host's.
void HouseSceneLayer::notifyOfPractices() const {
    NotificationService::sharedInstance().sendNotification(
        text("Notification_Title"), format("%s %d", text("Notification_Text"), runningInteractions_));
}

// Boosting. The dollars are taken when the practice is collected.

void HouseSceneLayer::boostInteractionForItem(HouseItem* item) {
    if (!item || !item->interaction)
        return;
    // Priced by the whole duration: a practice of 8 hours costs 2 dollars even with a minute left.
    const int cost = boostCost(item->interaction->duration);
    if (core().player->dollars < cost)
        return notice("Boost_Afford_Error_Title",
                      aroundCost("Boost_Afford_Error_Message", cost, "Boost_Afford_Error_Message2"),
                      AlertId::cannotAffordBoost);
    // Kept until the answer comes, because doBoostItem takes no argument.
    boostingItem_ = item;
    question("Boost_Sure_Error_Title",
             aroundCost("Boost_Sure_Error_Message", cost, "Boost_Sure_Error_Message2"), AlertId::boost,
             &core());
}

void HouseSceneLayer::doBoostItemWithDelay() {
    scheduleOnce(&HouseSceneLayer::doBoostItem, answerDelay);
}

void HouseSceneLayer::doBoostItem() {
    // Emptying the field makes a second answer find no item, and the Ref keeps this one alive
    // until the end of the call.
    const Ref<HouseItem> item = std::exchange(boostingItem_, nullptr);
    // The tick starts over, and the wait for the next rubbish with it; a tick stopped for a reason stays so.
    const bool wasTicking = engineStarted_;
    stopEngine();
    core().playSFX(Sfx::fanfare);
    // The item may have been sold while the question was up, so the grid is asked before its
    // practice is read.
    Interaction* practice = ownGrid_.holds(item) ? item->interaction.get() : nullptr;
    // One that finished by itself while the question was up costs nothing.
    if (practice && practice->status == InteractionStatus::running &&
        core().player->dollars >= boostCost(practice->duration)) {
        practice->boostCost = boostCost(practice->duration);
        logLine("#DBG_HOUSE do boost dollars is %d", practice->boostCost);
        item->boostPractise();
        completeTutorialStage(TutorialStage::boost);
    }
    if (wasTicking)
        startEngine();
}

// The tick

void HouseSceneLayer::startEngine() {
    // Sets the flag and learns its old value in one step, so a second call does not schedule the
    // tick again.
    if (std::exchange(engineStarted_, true))
        return;
    schedule(&HouseSceneLayer::engineUpdate, tickSeconds);
    startRubbishGenerator();
}

void HouseSceneLayer::stopEngine() {
    engineStarted_ = false;
    unschedule(&HouseSceneLayer::engineUpdate);
    // rubbishEngine schedules itself anew on each run, so it has to be stopped along with the
    // tick.
    unschedule(&HouseSceneLayer::rubbishEngine);
}

void HouseSceneLayer::engineUpdate() {
    ++engineTicks_;
    if (isInStudio())
        tileMapLayer->makeStudioAvatarsDanceWithCounter(engineTicks_);
    if (mode_ != HouseMode::home)
        return;

    // Read once, so that every item in this tick is measured against the same moment.
    const double now = core().getServerNowTime();
    for (HouseItem* item : placedItems()) {
        if (!item->hasInteractions || !ownGrid_.isInside(item->tilePosition))
            continue;
        item->checkTimeLeftUsingNowTime(now);
        tileMapLayer->updateInteractionDisplayForItem(item, item->tilePosition, engineTicks_);
    }
}

} // namespace vantor
