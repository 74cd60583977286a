/*
 * Reads one fame level from its entry, under keys that match the field names. Both name texts are
 * kept, as no language is chosen here.
 */
#include "foundation/model/fame_level_item.h"

namespace vantor {

bool FameLevelItem::initWithDictionary(const ObjectDictionary& entry) {
    dollars = entry.integer("dollars");
    fame = entry.integer("fame");
    maxTime = entry.integer("maxTime");
    mingame_base = entry.integer("mingame_base");
    name = entry.text("name");
    name_fr = entry.text("name_fr");
    poster_multiplier = entry.integer("poster_multiplier");
    royalty = entry.integer("royalty");
    return true;
}

} // namespace vantor
