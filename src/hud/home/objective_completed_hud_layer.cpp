/*
 * Works through unpaid_, a queue whose front is the reward on show and not yet paid.
 * setForRewards() fills it and shows the front; a press of the button pays that one, then shows
 * the next or, when none is left, hides the pop-up. payOut() pays all that remain without showing
 * them.
 */
#include "hud/home/objective_completed_hud_layer.h"

#include "core/app_core_layer.h"
#include "world/house/house_scene_layer.h"

namespace vantor {

bool ObjectiveCompletedHUDLayer::init() {
    addFrame(Kind::objectiveCompleted, whileActive([this] { closeButtonPressed(); }));
    fameLabel_ = addAmount("fame_star.png", 115, 146, 44);
    cashLabel_ = addAmount("icon_dollar.png", 208, 238, 46);
    coinsLabel_ = addAmount("icon_coin.png", 300, 331, 70);
    return true;
}

void ObjectiveCompletedHUDLayer::setForRewards(const std::vector<ObjectiveReward>& rewards) {
    // Replaces whatever the queue held, whereas addRewards() keeps it.
    unpaid_.assign(rewards.begin(), rewards.end());
    if (!unpaid_.empty())
        showFirst(0.45f);
}

void ObjectiveCompletedHUDLayer::addRewards(const std::vector<ObjectiveReward>& rewards) {
    unpaid_.insert(unpaid_.end(), rewards.begin(), rewards.end());
}

void ObjectiveCompletedHUDLayer::showFirst(float messageScale) {
    // The queue must not be empty here or in payFirst(), as front() of an empty deque is
    // undefined.
    const ObjectiveReward& reward = unpaid_.front();
    setMessage(inPlayersLanguage(reward.objectiveDesc, reward.objectiveDescFr), messageScale);
    fameLabel_->setText(std::to_string(reward.fame));
    cashLabel_->setText(std::to_string(reward.cash));
    coinsLabel_->setText(std::to_string(reward.coins));
    core().playSFX(Sfx::fanfare);
}

void ObjectiveCompletedHUDLayer::payFirst() {
    // Taken off first: the fame may bring a new level, and with it more objectives for this queue.
    const ObjectiveReward reward = std::move(unpaid_.front());
    unpaid_.pop_front();
    core().increaseFamePoints(reward.fame);
    core().givePlayerDollars(reward.cash);
    core().givePlayerCoins(reward.coins);
}

void ObjectiveCompletedHUDLayer::payOut() {
    // Tested again after each payment, so rewards that a payment adds are paid too.
    while (!unpaid_.empty())
        payFirst();
}

void ObjectiveCompletedHUDLayer::closeButtonPressed() {
    if (!unpaid_.empty())
        payFirst();
    // With two rewards, the first press shows the second and the next press hides the pop-up.
    if (!unpaid_.empty())
        return showFirst(0.5f);
    house().hideObjectiveCompletedHUD(false);
    core().playSFX(Sfx::click);
}

} // namespace vantor
