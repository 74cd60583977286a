// A timed practice on a house item, and the definition that it is made from.
#pragma once

#include "engine/object.h"
#include "engine/object_dictionary.h"

namespace vantor {

class InteractionItem : public EngineObject {
public:
    bool initWithDictionary(const ObjectDictionary& definition);

    int durationMins = 0;
    int famePoints = 0;
    EngineString name;
    EngineString name_fr;
    int starCoins = 0;
};

enum class InteractionStatus { chosen, running, finished, bubbleShown, expired };

class Interaction : public EngineObject {
public:
    bool initWithInteractionItem(const InteractionItem& definition, int position);
    bool initWithDictionary(const ObjectDictionary& definition, int position);

    EngineString displayName;
    EngineString englishName;
    /// The definition's position in its item's list.
    int index = 0;
    /// The server's; 0 until it is known.
    int interactionId = 0;
    int famePoints = 0;
    int coins = 0;
    InteractionStatus status = InteractionStatus::chosen;
    double startTime = 0;
    double duration = 0;
    double timeLeft = 0;
    int boostCost = 0;
};

} // namespace vantor
