/*
 * Prepares a song and turns its choices into a sales figure. After init, choseInstrumentAtIndex
 * hands out selection numbers from 0 without gaps, and calculateNumberOfSales finds the chosen
 * instruments again by those numbers. It also reads the band, genre and theme, so these have to be
 * set before it runs.
 */
#include "foundation/model/song.h"

#include "engine/log.h"
#include "foundation/model/catalogue.h"
#include "foundation/platform/random.h"
#include "foundation/saturated.h"

#include <algorithm>

namespace vantor {
namespace {

// The star and the three friends of Song::bandPlaces, with one instrument each.
constexpr int countedInstruments = 4;
constexpr float fameWeight = 0.25f;
constexpr float salesPerPoint = 6250;

/// 0.90 to 0.99.
float luck() {
    return static_cast<float>((randomBelow(10) + 90) / 100.0);
}

float instrumentStrength(const ObjectArray<HouseItem>& instruments) {
    float strength = 0;
    for (int number = 0; number < countedInstruments; ++number) {
        // Searches by selection number, not by position in the studio. A number that nobody holds
        // adds nothing.
        const auto chosen = std::ranges::find(instruments, number, &HouseItem::selectionNumber);
        if (chosen == instruments.end())
            continue;
        const int level = (*chosen)->getInstrumentLevelFromTime();
        logLine("Instrument level %d", level);
        // Each instrument draws its own luck. Level 2 with a draw of 0.95 adds 3 * 0.95 = 2.85,
        // and level 0 still counts as 1.
        strength += static_cast<float>(level + 1) * luck();
    }
    return strength;
}

float fameStrength(int starFameLevel, const ObjectArray<Player>& band) {
    // The added 1 makes the level -1 of a new star count as 0. A star at level 3 with one friend
    // at level 5 gives (4 + 6) * 0.25 = 2.5.
    float levels = static_cast<float>(starFameLevel) + 1;
    for (const Player* member : band) {
        logLine("Adding fame level %d", member->fameLevel);
        levels += static_cast<float>(member->fameLevel) + 1;
    }
    return levels * fameWeight;
}

int scoreOf(int genre, int theme) {
    const ObjectDictionary& scores = catalogueItem("SongThemes.plist", theme).dictionary("Scores");
    const EngineString key = ObjectDictionary::itemKey(genre);
    if (!scores.contains(key))
        logLine("Theme %d has no score for genre %d", theme, genre);
    // The cap keeps the bonus in calculateNumberOfSales from exceeding 1. A missing score reads as
    // 0 and so brings the sales down to 0.
    return std::min(scores.integer(key), Song::topScore);
}

} // namespace

bool Song::init() {
    genre = theme = chart = notChosen;
    genreName = themeTitle = "?";
    title.clear();
    sales = selectedCount = 0;
    band.clear();
    instruments.clear();
    // Catalogue indexes start at 1 here, so the instrument at position 0 of the list has plist
    // index 1.
    for (int index = 1; index <= instrumentCount; ++index) {
        instruments.push_back(HouseItem::withPlistIndex(index, HouseLayer::instruments));
        instruments.back()->selectionNumber = HouseItem::notSelected;
    }
    return true;
}

bool Song::initForHistory() {
    band.clear();
    return true;
}

void Song::addBandMember(Player* star) {
    if (star)
        band.emplace_back(star);
}

HouseItem* Song::getInstrumentAtIndex(int index) const {
    return index >= 0 && index < std::ssize(instruments) ? instruments[index].get() : nullptr;
}

int Song::getInstrumentSize() const {
    return static_cast<int>(std::ranges::count_if(instruments, [](const HouseItem* instrument) {
        return instrument->selectionNumber != HouseItem::notSelected;
    }));
}

bool Song::choseInstrumentAtIndex(int index) {
    HouseItem* instrument = getInstrumentAtIndex(index);
    if (!instrument) {
        logLine("The studio has no instrument %d", index);
        return false;
    }
    if (instrument->selectionNumber == HouseItem::notSelected) {
        // The star plays too, hence the larger-than test: with two friends the counts 0, 1 and 2
        // pass, and a fourth instrument is refused.
        if (selectedCount > getBandSize())
            return false;
        instrument->selectionNumber = selectedCount++;
        return true;
    }
    // Putting an instrument back closes the gap it leaves. With 0, 1 and 2 given out, freeing 1
    // turns 2 into 1, and the count of 2 is again the next free number.
    const int freed = std::exchange(instrument->selectionNumber, HouseItem::notSelected);
    for (HouseItem* other : instruments) {
        if (other->selectionNumber > freed)
            --other->selectionNumber;
    }
    --selectedCount;
    return true;
}

void Song::calculateNumberOfSales(int starFameLevel) {
    logLine("Calculating song score");
    const float chance = luck();
    logLine("Random factor %f", chance);
    const float playing = instrumentStrength(instruments);
    const float fame = fameStrength(starFameLevel, band);
    score = scoreOf(genre, theme);
    const float bonus = static_cast<float>(score) / topScore;
    const float product = fame * (chance * playing) * bonus;
    sales = saturated(product * salesPerPoint);
    logLine("Genre and theme bonus %f, product %f, sales %d", bonus, product, sales);
}

bool SongGenre::initWithDictionary(const ObjectDictionary& entry) {
    englishName = entry.text("en");
    frenchName = entry.text("fr");
    return true;
}

bool SongTheme::initWithDictionary(const ObjectDictionary& entry) {
    title = entry.text("Title");
    titleFr = entry.text("TitleFr");
    const ObjectDictionary& list = entry.dictionary("Scores");
    // Cleared first, so that reading a theme again does not append a second set. A score's
    // position in the list is its genre's index.
    scores.clear();
    for (int genre = 0; genre < list.count(); ++genre)
        scores.push_back(make<NumberObject>(list.integer(ObjectDictionary::itemKey(genre))));
    return true;
}

} // namespace vantor
