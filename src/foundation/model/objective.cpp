/*
 * Fills an Objective from one dictionary entry. The section passed in fixes its type and, through
 * categoryOf, its tab; the rest is read key by key. Gaps are logged and not refused, so the result
 * is always true and leaves a waiting objective without progress.
 */
#include "foundation/model/objective.h"

#include "engine/log.h"

namespace vantor {
namespace {

ObjectiveCategory categoryOf(ObjectiveType type) {
    switch (type) {
    case ObjectiveType::shop: return ObjectiveCategory::shop;
    case ObjectiveType::style: return ObjectiveCategory::style;
    case ObjectiveType::instrument: return ObjectiveCategory::music;
    // Profile, room, poster and friends share this tab.
    default: return ObjectiveCategory::special;
    }
}

} // namespace

bool Objective::initWithDictionary(const ObjectDictionary& entry, ObjectiveType section) {
    objectiveID = entry.integer("objectiveID");
    for (const char* key : {"objectiveID", "description", "descriptionFr", "params", "depID", "reward"}) {
        if (!entry.contains(key))
            logLine("Objective %d has no %s", objectiveID, key);
    }
    type = section;
    category = categoryOf(section);
    params = entry.dictionary("params");
    title = entry.text("title");
    description = entry.text("description");
    descriptionFr = entry.text("descriptionFr");
    depID = entry.text("depID");
    depLevel = entry.integer("depLevel");
    jumpID = entry.text("jumpID");
    showCount = entry.flag("showCount");
    active = false;
    counter = 0;
    status = ObjectiveStatus::waiting;

    // Cash, coins and fame in one text: "100 5 20" pays 100, 5 and 20. With any other number of
    // parts the three rewards keep their earlier values.
    const auto rewards = entry.text("reward").componentsSeparatedByString(" ");
    if (rewards.size() == 3) {
        rewardCash = rewards[0].toInt();
        rewardCoins = rewards[1].toInt();
        rewardFame = rewards[2].toInt();
    } else {
        logLine("not enough rewards in plist");
    }
    return true;
}

} // namespace vantor
