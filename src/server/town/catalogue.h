// Names for the game's catalogue indices, so that the residents can be written down in words.
#pragma once

namespace vantor::server::catalogue {

// clang-format off
// The house's catalogues count from 1.
enum class Floor { carpet = 1, oakBoards, dinerTiles, marble, danceFloor };
// Only the first value is written and the rest count up, so goldenFans is 12. A name added in the
// middle would shift every later one to a different wallpaper.
enum class Wall {
    freshPaint = 1, mintStripes, loftBrick, polkaDots, woodPanelling, cherryBlossom, metroTiles,
    acousticFoam, graffiti, starryNight, neonWaves, goldenFans
};
// The enum's type picks the layer in Thing's constructors: curtainedWindow and freshPaint are both
// 1, yet end up as different items.
enum class Fitting {
    curtainedWindow = 1, panelDoor, starPoster, porthole, gigPoster, windowWithBlind, stageDoor, wallClock,
    goldRecord, stainedGlass, paddedDoor, neonNote, skylineWindow, privateLift
};
enum class Table {
    coffeeTable = 1, sideTable, chestOfDrawers, dinerTable, cardboardBox, rubbish, recordCabinet, guitarAmp,
    studioDesk, flightCase, miniFridge, marblePedestal
};
// homes.cpp pulls all the house enums into one scope, so a name may appear in only one of them.
enum class Instrument {
    acousticGuitar = 1, keyboard, microphone, drums, bassGuitar, decks, synthesizer, saxophone, piano,
    doubleBass, bongos, electricGuitar, violin
};
enum class Furniture {
    beanbag = 1, armchair, pottedPalm, floorLamp, sofa, bookcase, television, speakerTower, aquarium,
    arcadeCabinet, jukebox, throne
};
enum class Ornament {
    cactus = 1, tableLamp, tulips, laptop, boombox, lavaLamp, goldfishBowl, gramophone, gingerCat,
    partyCake, mirrorBall, starTrophy
};

// The count restarts from -1, so white is 0 and pink is 9.
enum Colour { untinted = -1, white, black, red, amber, yellow, green, teal, blue, purple, pink };
// A separate palette over the same numbers: raven is 5 here, while 5 in Colour is green. The
// compiler won't notice a mix-up once either becomes an int.
enum HairColour { blond, brown, ginger, platinum, chestnut, raven, plum, lime, scarlet, sky };

// The wardrobe's catalogues count from 0. Only what a resident wears is named.
enum Shoes {
    // The gaps are entries without a name here, so each value is written out and the order carries
    // no meaning.
    trainers = 0, plimsolls = 1, highTops = 3, brogues = 6, heels = 7, cowboyBoots = 8, punkBoots = 10,
    platforms = 12
};
enum Bottoms {
    shorts = 0, jeans = 2, flares = 6, tartanTrousers = 7, pinstripes = 9, pleatedSkirt = 10,
    polkaSkirt = 12, goldTrousers = 14
};
enum Hair {
    buzzCut = 0, quiff = 8, spaceBuns = 9, mohawk = 10, plaits = 13, beanie = 16, curls = 17, divaWaves = 24
};
enum Top {
    sailorStripes = 1, hoodie = 2, flannelShirt = 5, bikerJacket = 12, varsityJacket = 15, waistcoat = 23,
    leopardCoat = 27, sequinTop = 30
};
enum Eyes {
    greenRound = 2, smiling = 3, sleepy = 4, wink = 5, almond = 7, freckled = 8, catFlick = 9, smoky = 11
};
// goatee sits among the mouths and can take a hair colour, as Miles's does.
enum Lips { content = 0, grin = 1, smirk = 2, redLips = 3, cheeky = 4, happy = 5, plumLips = 7, goatee = 10 };
enum Glasses { roundSpecs = 0, shutters = 7 };
enum Watch {
    friendshipBracelet = 1, beads = 3, leatherWatch = 5, studdedCuff = 6, flowerCorsage = 7,
    smartWatch = 11, diamondWatch = 13
};

// Counts from 0, so pop is 0 and folk is 9. These numbers are written to the songs table, so new
// names belong at the end.
enum Genre { pop, rock, hipHop, dance, soul, country, jazz, reggae, metal, folk };
enum Theme {
    firstLove, heartbreak, party, rebellion, money, openRoad, cityNights, summer, monsters, homeTown,
    outerSpace, friendship
};
// clang-format on

} // namespace vantor::server::catalogue
