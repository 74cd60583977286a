// An offer to enlarge the house, at the data file's price.
#pragma once

#include "engine/object.h"
#include "engine/object_dictionary.h"

namespace vantor {

class ExpansionItem : public EngineObject {
public:
    bool initWithDictionary(const ObjectDictionary& entry);

    int buyCoins = 0;
    int buyDollars = 0;
    int level = 0;
    EngineString name;
};

} // namespace vantor
