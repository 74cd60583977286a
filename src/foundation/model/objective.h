// A goal that the player works towards, and the star's progress on it.
#pragma once

#include "engine/object.h"
#include "engine/object_dictionary.h"

#include <array>

namespace vantor {

enum class ObjectiveType { shop, instrument, profile, room, style, poster, friends };
/// The sections of "Objectives.plist", by ObjectiveType.
inline constexpr std::array objectiveSections{"shop",  "instrument", "profile", "room",
                                              "style", "poster",     "friends"};

/// The tabs of the objectives screen.
enum class ObjectiveCategory { shop, style, music, special };
enum class ObjectiveStatus { waiting, active, completed };

class Objective : public EngineObject {
public:
    /// A key that the entry lacks is logged and read as empty.
    bool initWithDictionary(const ObjectDictionary& entry, ObjectiveType section);

    ObjectiveStatus getStatus() const { return status; }
    void setStatus(ObjectiveStatus newStatus) { status = newStatus; }
    /// The number at a position of `params`; 0 when there is none.
    int param(int index) const { return params.integer(ObjectDictionary::itemKey(index)); }

    ObjectDictionary params;
    int objectiveID = 0;
    EngineString title;
    EngineString description;
    EngineString descriptionFr;
    ObjectiveCategory category = ObjectiveCategory::shop;
    ObjectiveType type = ObjectiveType::shop;
    /// The ids that this goal depends on, separated by blanks; "-1" for none.
    EngineString depID;
    int depLevel = 0;
    /// Two groups of ids separated by a comma; empty when the goal has no jump rule.
    EngineString jumpID;
    int rewardCash = 0;
    int rewardCoins = 0;
    int rewardFame = 0;
    bool showCount = false;
    bool active = false;
    int counter = 0;
    ObjectiveStatus status = ObjectiveStatus::waiting;
};

} // namespace vantor
