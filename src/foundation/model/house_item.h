// A piece of the house or an offer to enlarge it: in the shop, on the map or in a song.
#pragma once

#include "foundation/model/interaction.h"
#include "foundation/model/palette.h"
#include "foundation/model/tile.h"

namespace vantor {

/// The number of an item's data file and of the map layer that draws it.
struct HouseLayer {
    static constexpr int floors = 0;
    static constexpr int walls = 1;
    static constexpr int doorsAndWindows = 2;
    static constexpr int tableLike = 3;
    static constexpr int instruments = 4;
    static constexpr int modern = 5;
    static constexpr int upable = 6;
    static constexpr int count = 7;

    static constexpr int none = -1;
    static constexpr int expansion = -2;
    static constexpr int blank = -1000;
};

/// An item's shop tab, and its place among the shop's sale factors.
struct ShopType {
    static constexpr int instruments = 0;
    static constexpr int furniture = 1;
    static constexpr int upable = 2;
    static constexpr int posters = 3;
    static constexpr int doors = 4;
    static constexpr int windows = 5;
    static constexpr int walls = 6;
    static constexpr int floors = 7;
    static constexpr int expansions = 8;
};

struct PlacementLevel {
    static constexpr int floor = 0;
    static constexpr int lower = 1;
    static constexpr int upper = 2;
};

class HouseItem : public EngineObject {
public:
    /// Among the table-like items.
    static constexpr int rubbishIndex = 6;
    static constexpr int notSelected = -1;

    static Ref<HouseItem> withPlistIndex(int index, int layer, int facing = 0, int variant = noColour,
                                         double practiceSeconds = 0);
    /// An entry that the data files lack is logged and leaves the properties empty.
    bool initWithPlistIndex(int index, int layer, int facing = 0, int variant = noColour,
                            double practiceSeconds = 0);
    /// The entry's practice definitions, as a list.
    const ObjectDictionary& interactionDefinitions() const;

    void getItemIdForLayer();
    void rotateItem(bool forward);
    void rotateToDirection(int facing);
    void makeUpper() { placementLevel = PlacementLevel::upper; }
    void makeLower() { placementLevel = PlacementLevel::lower; }
    /// Remembers the present place as the one before the next move.
    void update();
    void setColour3B();
    void changeToBlank();

    const EngineString& description() const { return name; }
    bool isBlank() const { return tileId == 0; }
    bool isRubbish() const { return layerId == HouseLayer::tableLike && plistIndex == rubbishIndex; }
    /// -1 when this item goes before the other, 1 after, 0 when they tie.
    int shopItemsCompare(const HouseItem& other) const;
    /// 0 to 4.
    int getInstrumentLevelFromTime() const;

    // Practice. Times are the server's, in seconds.
    void chosenInteraction(Interaction* chosen);
    void interactionGotStartTime(double time);
    void resumeInteraction(Interaction* restored);
    double checkTimeLeftUsingNowTime(double now);
    void boostPractise();
    void endPractise();

    EngineString name;
    /// Counts from 1, with 0 for a blank slot; expansions count from 0.
    int plistIndex = 0;
    int baseTileId = 0;
    int tileId = 0;
    int layerId = 0;
    int type = 0;
    EngineString typeGroups;

    Tile tilePosition;
    int direction = 0;
    int placementLevel = PlacementLevel::floor;
    Tile previousPosition;
    int previousLevel = PlacementLevel::floor;

    bool isUppable = false;
    bool isDownable = false;
    bool isTableLike = false;
    bool isWindowLike = false;
    bool multiColour = false;
    bool rotatable = false;
    bool shopIgnore = false;
    int tableHeight = 0;
    int level = 0;
    int colourIndex = 0;
    Colour colour;

    int buyCoins = 0;
    int buyDollars = 0;
    int sellPrice = 0;
    bool isOwned = false;
    bool cannotAfford = false;
    bool isUnavailable = false;

    bool hasInteractions = false;
    Ref<Interaction> interaction;
    double practiceTime = 0;
    /// Among a song's instruments: the order in which it was chosen, from 0.
    int selectionNumber = 0;
    /// Of an expansion: the side of the house that it gives.
    int size = 0;

private:
    const ObjectDictionary& catalogueEntry() const;
    void setUpExpansion();
    void setUpProperties();
};

} // namespace vantor
