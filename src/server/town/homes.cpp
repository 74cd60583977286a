/*
 * Builds eight homes as literal floor plans, each with a drawing, the finishes its letters stand
 * for, and a list of pieces. FloorPlan::items() later turns them into room items. Each drawing is
 * square, with a space in the corner, the north wall as its first row and the west wall as its
 * first column. House size comes from the number of rows alone, so a row must be kept as long as
 * the drawing is high. Letters without a finish are skipped silently, and a piece that stands on
 * another must come after it.
 */
#include "server/town/homes.h"

namespace vantor::server::homes {

using namespace catalogue;
using enum Floor;
using enum Wall;
using enum Fitting;
using enum Table;
using enum Instrument;
using enum Furniture;
using enum Ornament;
using enum Facing;

// clang-format off
FloorPlan sunnyFlat() {
    // Eight rows give a house of size 7, with floor from 2 to 8 both ways. The teal carpet covers
    // x 3 to 6 and y 5 to 7. At (5, 2) the amp comes first and takes the lower level, so the
    // cactus goes on the upper one; swapped, the amp would stand on the cactus. The cat at (2, 7)
    // has the cell to itself and stays on the lower level.
    return {
        {" MMMBBBB",
         "Mooooooo",
         "Mooooooo",
         "Mooooooo",
         "Bottttoo",
         "Bottttoo",
         "Bottttoo",
         "Booooooo"},
        {{'M', mintStripes}, {'B', cherryBlossom}, {'o', oakBoards}, {'t', carpet, teal}},
        {
            // On the walls
            {1, 3, panelDoor}, {1, 5, starPoster}, {1, 7, curtainedWindow}, {3, 1, wallClock},
            {5, 1, goldRecord}, {7, 1, curtainedWindow},
            // The music corner
            {5, 2, guitarAmp, south}, {5, 2, cactus, south}, {6, 2, acousticGuitar, south},
            {8, 2, pottedPalm, south}, {8, 3, keyboard, south}, {6, 4, microphone, south},
            {8, 5, bongos, south},
            // The sitting room
            {2, 2, bookcase, south}, {3, 2, chestOfDrawers, south}, {3, 2, goldfishBowl, south},
            {2, 5, sideTable, east, white}, {2, 5, tableLamp, east, amber}, {2, 6, sofa}, {2, 7, gingerCat},
            {2, 8, floorLamp}, {4, 6, coffeeTable}, {4, 6, tulips}, {4, 8, armchair, north, yellow},
            {6, 7, beanbag, west, pink},
        }};
}

// Size 8. The black carpet at x 3 to 7, y 2 to 4 marks the stage, and the red one at x 3 to 6, y 7
// to 8 the resting place. Moving a carpet in the drawing doesn't move the pieces, whose positions
// are written separately.
FloorPlan rehearsalLoft() {
    // The letters k and r are both carpet: a finish holds one colour, so each tint needs a letter
    // of its own. On the stage, the back row at y 2 and the front row at y 4 share the columns 3,
    // 5 and 7.
    return {
        {" BFFFFFBB",
         "Bokkkkkoo",
         "Bokkkkkoo",
         "Bokkkkkoo",
         "Goooooooo",
         "Goooooooo",
         "Gorrrrooo",
         "Borrrrooo",
         "Boooooooo"},
        {{'B', loftBrick}, {'F', acousticFoam}, {'G', graffiti}, {'o', oakBoards}, {'k', carpet, black},
         {'r', carpet, red}},
        {
            // On the walls
            {1, 4, stageDoor}, {1, 8, gigPoster}, {1, 9, windowWithBlind}, {5, 1, neonNote},
            {8, 1, gigPoster}, {9, 1, porthole},
            // The stage
            {3, 2, speakerTower, south}, {5, 2, drums, south}, {7, 2, speakerTower, south},
            {3, 4, bassGuitar, south}, {5, 4, microphone, south}, {7, 4, electricGuitar, south},
            {8, 2, guitarAmp, south}, {9, 2, flightCase, south}, {9, 2, boombox, south},
            // Where the band rests
            {2, 6, miniFridge}, {2, 6, lavaLamp}, {2, 7, sofa}, {2, 8, recordCabinet}, {2, 8, cactus},
            {4, 7, flightCase}, {4, 7, laptop}, {4, 9, beanbag, north, purple}, {7, 7, beanbag, west, amber},
            {9, 5, cardboardBox, south}, {9, 8, guitarAmp, east},
        }};
}

// Size 8, with a marble bandstand at x 5 to 8, y 2 to 4 and a blue carpet at x 3 to 6, y 6 to 8.
// Marble and oak are given no colour, so they stay untinted, which is -1.
FloorPlan jazzLounge() {
    // South is down the drawing, towards larger y. The chair at (8, 6) faces south and the one at
    // (8, 8) north, so they look at each other across the table at (8, 7). The lamp shares the
    // table's cell and has to stay after it in the list.
    return {
        {" WWNNNNWW",
         "Wooommmmo",
         "Wooommmmo",
         "Wooommmmo",
         "Woooooooo",
         "Wobbbbooo",
         "Wobbbbooo",
         "Wobbbbooo",
         "Woooooooo"},
        {{'W', woodPanelling}, {'N', starryNight}, {'o', oakBoards}, {'m', marble}, {'b', carpet, blue}},
        {
            // On the walls
            {1, 4, paddedDoor}, {1, 6, goldRecord}, {1, 8, stainedGlass}, {3, 1, wallClock},
            {6, 1, neonNote}, {8, 1, windowWithBlind},
            // The bandstand
            {5, 2, piano, south}, {7, 2, doubleBass, south}, {8, 2, drums, south}, {6, 4, saxophone, south},
            {9, 2, pottedPalm, south},
            // The listening corner
            {2, 2, bookcase, south}, {3, 2, recordCabinet, south}, {3, 2, gramophone, south},
            {2, 5, floorLamp}, {2, 6, recordCabinet}, {2, 7, armchair, east, red}, {2, 9, jukebox},
            {4, 7, coffeeTable}, {4, 7, gingerCat, south}, {4, 5, armchair, south, amber},
            // A table for two
            {8, 6, armchair, south, black}, {8, 7, sideTable, south, black}, {8, 7, tableLamp, south, red},
            {8, 8, armchair, north, black},
        }};
}

// Size 9. The dance floor fills x 4 to 8 and y 5 to 9, and the pedestal with the mirror ball
// stands on its middle tile, (6, 7). If the floor is resized, that pair has to be moved by hand.
FloorPlan nightClub() {
    // Wall and floor finishes share one list and are told apart by their enum: S and N are
    // wallpapers, while k, p and d are floors. The lift at (1, 3) is on the west wall and gets
    // rotation 1; the skyline window at (3, 1) is on the north wall and gets 0.
    return {
        {" SSNNNNNSS",
         "Skkkpppkkk",
         "Skkkpppkkk",
         "Nkkkkkkkkk",
         "Nkkdddddkk",
         "Nkkdddddkk",
         "Nkkdddddkk",
         "Nkkdddddkk",
         "Skkdddddkk",
         "Skkkkkkkkk"},
        {{'S', starryNight}, {'N', neonWaves}, {'k', carpet, black}, {'p', carpet, purple},
         {'d', danceFloor}},
        {
            // On the walls
            {1, 3, privateLift}, {1, 6, neonNote}, {1, 9, porthole}, {3, 1, skylineWindow},
            {6, 1, neonNote}, {9, 1, skylineWindow},
            // The booth
            {4, 2, speakerTower, south}, {8, 2, speakerTower, south}, {4, 4, synthesizer, south},
            {6, 3, decks, south}, {7, 3, flightCase, south}, {7, 3, laptop, south}, {8, 4, keyboard, south},
            {6, 7, marblePedestal}, {6, 7, mirrorBall},
            // Around the dance floor
            {2, 2, pottedPalm}, {10, 2, aquarium, south}, {2, 5, arcadeCabinet}, {2, 6, miniFridge},
            {2, 6, lavaLamp}, {2, 7, sofa}, {2, 8, sideTable, east, pink}, {2, 8, boombox},
            {2, 10, speakerTower}, {10, 6, beanbag, west, teal}, {10, 7, sideTable, west, purple},
            {10, 7, lavaLamp}, {10, 8, beanbag, west, pink},
        }};
}

// The smallest home, of size 6. Its green carpet is three tiles square, x 4 to 6 and y 4 to 6,
// around the box at (5, 5).
FloorPlan firstBedsit() {
    // Wallpaper can be tinted like carpet, as yellow paint and teal dots are here. Cardboard boxes
    // belong to the table catalogue, and two of them carry something: the cactus at (2, 2) and the
    // laptop at (5, 5). The beanbag at (4, 5) faces east, towards the laptop.
    return {
        {" YYYDDD",
         "Doooooo",
         "Doooooo",
         "Doogggo",
         "Yoogggo",
         "Yoogggo",
         "Yoooooo"},
        {{'Y', freshPaint, yellow}, {'D', polkaDots, teal}, {'o', oakBoards}, {'g', carpet, green}},
        {
            // On the walls
            {1, 4, panelDoor}, {1, 6, gigPoster}, {1, 7, starPoster}, {3, 1, starPoster},
            {6, 1, curtainedWindow},
            // Not quite unpacked
            {2, 2, cardboardBox}, {2, 2, cactus}, {3, 2, cardboardBox, south}, {2, 3, cardboardBox, south},
            {2, 6, chestOfDrawers}, {2, 6, boombox}, {7, 2, floorLamp, south}, {5, 5, cardboardBox},
            {5, 5, laptop}, {4, 5, beanbag, east, blue}, {7, 7, rubbish},
            // The busking kit
            {5, 2, acousticGuitar, south}, {7, 4, microphone, south}, {4, 7, bongos},
        }};
}

// Size 7. The green carpet is not a rectangle: it covers x 5 to 8 at y 2 and 3, but only x 6 to 8
// at y 4.
FloorPlan gardenRoom() {
    // The letters a and y alternate to make a chequered rug at x 2 to 4, y 5 to 7, with five amber
    // tiles and four yellow. The tulips at (5, 2) and (8, 4) follow a side table and go on top of
    // it. Those at (8, 5) have no table in their cell, so they get the lower level, as does the
    // cactus at (8, 3).
    return {
        {" WBBBBBW",
         "Wooogggg",
         "Booogggg",
         "Booooggg",
         "Bayaoooo",
         "Byayoooo",
         "Bayaoooo",
         "Wooooooo"},
        {{'W', woodPanelling}, {'B', cherryBlossom}, {'o', oakBoards}, {'g', carpet, green},
         {'a', carpet, amber}, {'y', carpet, yellow}},
        {
            // On the walls
            {1, 3, panelDoor}, {1, 5, wallClock}, {1, 7, curtainedWindow}, {3, 1, curtainedWindow},
            {5, 1, stainedGlass}, {7, 1, curtainedWindow},
            // The indoor garden
            {4, 2, pottedPalm, south}, {5, 2, sideTable, south, green}, {5, 2, tulips, south},
            {6, 2, aquarium, south}, {8, 2, pottedPalm, south}, {8, 3, cactus, south},
            {8, 4, sideTable, south, white}, {8, 4, tulips, south}, {8, 8, pottedPalm}, {8, 5, tulips},
            // Tea and tunes
            {2, 2, chestOfDrawers, south}, {2, 2, gramophone, south}, {2, 4, bookcase},
            {2, 6, armchair, east, green}, {2, 8, floorLamp}, {4, 6, coffeeTable}, {4, 6, partyCake},
            {2, 7, gingerCat}, {6, 4, violin, south}, {7, 6, acousticGuitar, south}, {5, 8, bongos},
        }};
}

// Size 7, with diner tiles throughout except for the red carpet at x 6 to 8, y 2 to 4. The band's
// four pieces stand on that carpet's corners.
FloorPlan milkBar() {
    // Both booths run down a column: a chair facing south at y 6, a table at y 7 and a chair
    // facing north at y 8. The tulips and the goldfish bowl come straight after their own tables.
    // On the walls the order is free, since each fitting has a tile to itself.
    return {
        {" TTTTPPP",
         "Tccccrrr",
         "Tccccrrr",
         "Tccccrrr",
         "Tccccccc",
         "Pccccccc",
         "Pccccccc",
         "Pccccccc"},
        {{'T', metroTiles, teal}, {'P', polkaDots, white}, {'c', dinerTiles}, {'r', carpet, red}},
        {
            // On the walls
            {1, 5, stageDoor}, {1, 3, wallClock}, {1, 7, windowWithBlind}, {3, 1, porthole},
            {4, 1, neonNote}, {7, 1, goldRecord},
            // The counter
            {2, 2, miniFridge}, {2, 2, boombox}, {2, 3, dinerTable}, {2, 3, partyCake},
            {3, 2, recordCabinet, south}, {5, 2, jukebox, south},
            // The band
            {6, 2, guitarAmp, south}, {8, 2, doubleBass, south}, {6, 4, electricGuitar, south},
            {8, 4, microphone, south},
            // The booths
            {2, 6, armchair, south, red}, {2, 7, dinerTable}, {2, 7, tulips}, {2, 8, armchair, north, red},
            {5, 6, armchair, south, teal}, {5, 7, dinerTable}, {5, 7, goldfishBowl},
            {5, 8, armchair, north, teal}, {8, 7, television},
        }};
}

// The largest home, of size 10. Its red carpet starts beside the lift at (1, 6), runs east along y
// 6 to x 7, then turns north along x 6 and 7 up to the throne at (6, 2).
FloorPlan skyPalace() {
    // Eleven rows of eleven letters. The purple carpet at x 2 to 4 and the dance floor at x 9 to
    // 11 both cover y 8 to 10, and the microphone at (10, 9) is in the middle of the latter. Three
    // pedestals along y 2 each carry an ornament, listed right after its pedestal.
    return {
        {" GGGGGGGGGG",
         "Gmmmmrrmmmm",
         "Gmmmmrrmmmm",
         "Gmmmmrrmmmm",
         "Gmmmmrrmmmm",
         "Grrrrrrmmmm",
         "Gmmmmmmmmmm",
         "Gpppmmmmddd",
         "Gpppmmmmddd",
         "Gpppmmmmddd",
         "Gmmmmmmmmmm"},
        {{'G', goldenFans}, {'m', marble}, {'r', carpet, red}, {'p', carpet, purple}, {'d', danceFloor}},
        {
            // On the walls
            {1, 3, goldRecord}, {1, 4, goldRecord}, {1, 6, privateLift}, {1, 8, skylineWindow},
            {1, 9, skylineWindow}, {1, 10, skylineWindow}, {3, 1, skylineWindow}, {4, 1, skylineWindow},
            {6, 1, stainedGlass}, {7, 1, stainedGlass}, {9, 1, skylineWindow}, {10, 1, skylineWindow},
            // The end of the red carpet
            {5, 2, marblePedestal, south}, {5, 2, starTrophy, south}, {6, 2, throne, south},
            {7, 2, marblePedestal, south}, {7, 2, gingerCat, south}, {8, 2, marblePedestal, south},
            {8, 2, starTrophy, south}, {2, 2, pottedPalm}, {2, 3, recordCabinet}, {2, 3, gramophone},
            {2, 5, pottedPalm}, {2, 7, pottedPalm},
            // The recital
            {11, 2, pottedPalm, south}, {10, 3, piano, south}, {9, 5, violin, south},
            {11, 5, saxophone, south}, {10, 9, microphone, south}, {11, 7, marblePedestal},
            {11, 7, mirrorBall},
            // The salon
            {2, 8, floorLamp}, {2, 9, sofa}, {2, 11, aquarium}, {4, 9, coffeeTable}, {4, 9, partyCake},
            {4, 8, armchair, south, white}, {4, 11, armchair, north, white}, {6, 9, marblePedestal},
            {6, 9, tulips},
        }};
}
// clang-format on

} // namespace vantor::server::homes
