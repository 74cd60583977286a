/*
 * Holds the fixed cast of residents as data: money, look, home, songs and the bands that played
 * them. The list is built once, on first use, and is then shared read-only by everything that asks
 * for it. moving_in.cpp copies it into the database, and places.cpp picks poster owners by
 * position in it, so changing the order or length of the list also changes the posters of every
 * neighbourhood.
 */
#include "server/town/residents.h"

#include "server/town/homes.h"

#include <algorithm>

namespace vantor::server {
namespace {

using namespace catalogue;

// Ids run on from firstFriend, so Roxy is firstFriend + 1 and Aurelia firstFriend + 7. Melody has
// to stay first, because new stars are befriended with that id. A new resident belongs at the end:
// anywhere else, later residents would get different ids from those already stored in a database.
enum : StarId { melody = firstFriend, roxy, miles, juno, pip, hazel, dex, aurelia };

// clang-format off
std::vector<Resident> everyone() {
    // Members left out keep their defaults, so only Pip asks new stars for friendship. Looks pair
    // a catalogue entry with a colour, and the palette depends on the entry: Miles's goatee takes
    // raven from the hair colours, but Pip's beanie takes amber from the ordinary ones. A song
    // lists title, genre, theme, sales, chart place and bandmates, without its owner. Chart places
    // follow sales across the whole cast, from 1,486,000 at place 1 down to 5,120 at 101, so a new
    // song should fit between its neighbours.
    return {
        {.id = melody, .name = "Melody", .friendCode = "MELODY",
         .fame = 1'650, .coins = 2'340, .dollars = 9, .jamsBack = true,
         .look = {.skin = 6, .hair = {curls, brown}, .eyes = {smiling}, .mouth = {happy},
                  .shirt = {sailorStripes}, .trousers = {pleatedSkirt, yellow}, .shoes = {plimsolls, red},
                  .watch = {friendshipBracelet}},
         .home = homes::sunnyFlat(),
         .songs = {{"Kettle's On", folk, homeTown, 11'240, 100},
                   {"Lemon Light", pop, summer, 96'500, 92, {hazel}},
                   {"Door's Open", pop, friendship, 655'300, 37, {roxy, miles, juno}}}},

        {.id = roxy, .name = "Roxy", .friendCode = "ROXY", .social = {"700101", "Roxanne Vale"},
         .fame = 11'200, .coins = 6'660, .dollars = 13, .jamsBack = true,
         .look = {.skin = 2, .hair = {mohawk, scarlet}, .eyes = {smoky}, .mouth = {plumLips},
                  .shirt = {bikerJacket}, .trousers = {tartanTrousers}, .shoes = {punkBoots},
                  .watch = {studdedCuff}},
         .home = homes::rehearsalLoft(),
         .songs = {{"Noise Complaint", rock, rebellion, 188'000, 83, {dex}},
                   {"Under the Bed", metal, monsters, 702'400, 32, {dex, juno, pip}}}},

        {.id = miles, .name = "Miles", .friendCode = "MILES", .social = {"700102", "Miles Okafor"},
         .fame = 58'400, .coins = 21'900, .dollars = 31,
         .look = {.skin = 8, .hair = {buzzCut, raven}, .eyes = {sleepy}, .mouth = {goatee, raven},
                  .shirt = {waistcoat}, .trousers = {pinstripes}, .shoes = {brogues},
                  .glasses = {roundSpecs}, .watch = {leatherWatch}},
         .home = homes::jazzLounge(),
         .songs = {{"Last Tram Home", jazz, cityNights, 341'700, 68, {melody}},
                   {"Cold Coffee", soul, heartbreak, 884'100, 14, {aurelia, hazel}}}},

        {.id = juno, .name = "Juno", .friendCode = "JUNO",
         .fame = 121'000, .coins = 48'200, .dollars = 44, .jamsBack = true,
         .look = {.skin = 4, .hair = {spaceBuns, sky}, .eyes = {almond}, .mouth = {smirk},
                  .shirt = {sequinTop, pink}, .trousers = {flares, purple}, .shoes = {platforms, teal},
                  .glasses = {shutters, green}, .watch = {smartWatch, pink}},
         .home = homes::nightClub(),
         .songs = {{"Zero Gravity", dance, outerSpace, 512'900, 51, {roxy}},
                   {"One More Hour", dance, party, 963'000, 7, {aurelia, dex, melody}}}},

        {.id = pip, .name = "Pip", .friendCode = "PIP",
         .fame = 135, .coins = 42, .dollars = 1, .jamsBack = true, .asksFirst = true,
         .look = {.skin = 1, .hair = {beanie, amber}, .eyes = {freckled}, .mouth = {grin},
                  .shirt = {hoodie, green}, .trousers = {shorts, blue}, .shoes = {trainers}},
         .home = homes::firstBedsit(),
         .songs = {{"Rent Is Due", hipHop, money, 5'120, 101}}},

        {.id = hazel, .name = "Hazel", .friendCode = "HAZEL", .social = {"700103", "Hazel Lindqvist"},
         .fame = 4'150, .coins = 1'780, .dollars = 6,
         .look = {.skin = 2, .hair = {plaits, ginger}, .eyes = {greenRound}, .mouth = {content},
                  .shirt = {flannelShirt}, .trousers = {polkaSkirt}, .shoes = {cowboyBoots},
                  .watch = {flowerCorsage}},
         .home = homes::gardenRoom(),
         .songs = {{"Mill Pond Waltz", folk, homeTown, 64'800, 95},
                   {"Gravel Road", country, openRoad, 229'400, 79, {melody, pip}}}},

        {.id = dex, .name = "Dex", .friendCode = "DEX", .social = {"700104", "Dexter Amari"},
         .fame = 22'300, .coins = 9'550, .dollars = 18, .jamsBack = true,
         .look = {.skin = 5, .hair = {quiff, raven}, .eyes = {wink}, .mouth = {cheeky},
                  .shirt = {varsityJacket}, .trousers = {jeans}, .shoes = {highTops, red},
                  .watch = {beads, white}},
         .home = homes::milkBar(),
         .songs = {{"Two Straws", pop, firstLove, 274'600, 74, {melody}},
                   {"Chrome and Dust", rock, openRoad, 631'800, 39, {roxy, miles}}}},

        {.id = aurelia, .name = "Aurelia", .friendCode = "AURELIA",
         .fame = 392'000, .coins = 275'000, .dollars = 160,
         .look = {.skin = 7, .hair = {divaWaves, platinum}, .eyes = {catFlick}, .mouth = {redLips},
                  .shirt = {leopardCoat}, .trousers = {goldTrousers}, .shoes = {heels, black},
                  .watch = {diamondWatch}},
         .home = homes::skyPalace(),
         .songs = {{"Keep the Ring", soul, heartbreak, 921'500, 11, {miles}},
                   {"Encore, Darling", pop, firstLove, 1'486'000, 1, {miles, juno, dex}}}},
    };
}
// clang-format on

} // namespace

const std::vector<Resident>& residents() {
    // Built by the first caller, with other threads waiting until it is done. It lives until the
    // program ends and is never changed, so references and pointers into it stay valid.
    static const std::vector<Resident> all = everyone();
    return all;
}

// Gives null for an id that is not a resident's, which lets callers use it as a test, as
// recordSongs does for each place in a band. The pointer leads into the shared list and must not
// be deleted.
const Resident* findResident(StarId id) {
    // A plain search from the front, which is enough for eight entries.
    const auto found = std::ranges::find(residents(), id, &Resident::id);
    return found == residents().end() ? nullptr : &*found;
}

} // namespace vantor::server
