// A song being prepared in the studio or read from the history, and the genres and themes on offer.
#pragma once

#include "foundation/model/house_item.h"
#include "foundation/model/number_object.h"
#include "foundation/model/player.h"

namespace vantor {

class Song : public EngineObject {
public:
    static constexpr int instrumentCount = 13;
    static constexpr int notChosen = -1;
    static constexpr int topScore = 10;
    /// Friends who can play with the star.
    static constexpr int bandPlaces = 3;

    /// A new song, with the studio's instruments to choose from.
    bool init();
    /// A recorded song has no instruments.
    bool initForHistory();

    void addBandMember(Player* star);
    void emptyBand() { band.clear(); }
    int getBandSize() const { return static_cast<int>(band.size()); }

    /// Null when there is no such instrument.
    HouseItem* getInstrumentAtIndex(int index) const;
    /// How many are chosen.
    int getInstrumentSize() const;
    /// Chooses an instrument or puts it back. False when everybody has one already.
    bool choseInstrumentAtIndex(int index);

    /// Works out `score` and `sales`.
    void calculateNumberOfSales(int starFameLevel);

    int genre = 0;
    EngineString genreName;
    int theme = 0;
    EngineString themeTitle;
    int score = 0;
    EngineString title;
    ObjectArray<Player> band;
    ObjectArray<HouseItem> instruments;
    int selectedCount = 0;
    int sales = 0;
    int chart = 0;
};

class SongGenre : public EngineObject {
public:
    bool initWithDictionary(const ObjectDictionary& entry);

    EngineString englishName;
    EngineString frenchName;
};

class SongTheme : public EngineObject {
public:
    bool initWithDictionary(const ObjectDictionary& entry);

    /// How well the theme goes with each genre.
    ObjectArray<NumberObject> scores;
    EngineString title;
    EngineString titleFr;
};

} // namespace vantor
