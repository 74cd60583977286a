// One entry of the news screen, with what it pays when it is collected.
#pragma once

#include "engine/engine_string.h"
#include "engine/object.h"

namespace vantor {

enum class NewsType { royalties, jam, song, poster, mail, serverNews = 7, offerWall };

/// Takes the current star's earnings.
class Purse {
public:
    virtual ~Purse() = default;
    virtual void givePlayerCoins(int amount) = 0;
    virtual void givePlayerDollars(int amount) = 0;
    virtual void increaseFamePoints(int amount) = 0;
};

class NewsItem : public EngineObject {
public:
    bool hasReward() const { return coins > 0 || dollars > 0 || famePoints > 0; }
    bool isOwed() const { return hasReward() && !collected; }
    void setAsCollected() { collected = true; }
    /// Pays once.
    void collect(Purse& purse);

    EngineString title;
    EngineString message;
    EngineString link;
    EngineString buttonText;
    EngineString alertText;
    NewsType type = NewsType::royalties;
    int coins = 0;
    int dollars = 0;
    int famePoints = 0;
    bool collected = false;
};

} // namespace vantor
