/*
 * Turns a practice definition into a timed Interaction, reading a dictionary into an
 * InteractionItem first.
 */
#include "foundation/model/interaction.h"

#include "foundation/common.h"

namespace vantor {

bool InteractionItem::initWithDictionary(const ObjectDictionary& definition) {
    durationMins = definition.integer("durationMins");
    famePoints = definition.integer("famePoints");
    name = definition.text("name");
    name_fr = definition.text("name_fr");
    starCoins = definition.integer("starCoins");
    return true;
}

bool Interaction::initWithInteractionItem(const InteractionItem& definition, int position) {
    // The language is applied once, here, so changing it later does not alter the display name.
    displayName = inPlayersLanguage(definition.name, definition.name_fr);
    englishName = definition.name;
    // Minutes become seconds, the unit of HouseItem's time checks: 5 gives 300.
    duration = definition.durationMins * 60.0;
    famePoints = definition.famePoints;
    coins = definition.starCoins;
    index = position;
    interactionId = 0;
    boostCost = 0;
    return true;
}

bool Interaction::initWithDictionary(const ObjectDictionary& definition, int position) {
    // Needed only during this call, since its values are copied into the interaction.
    InteractionItem item;
    return item.initWithDictionary(definition) && initWithInteractionItem(item, position);
}

} // namespace vantor
