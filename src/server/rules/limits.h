// The most that one star may keep of each kind of thing. Every bound lies far above what the game can make,
// so that only a client that is not the game meets one; a request that would go past it is refused whole.
#pragma once

#include "server/world.h"

namespace vantor::server {

/// The wardrobe's catalogues hold 144 clothes, and the house storage takes only the 5 floors and 12 walls;
/// each comes in ten colours or none, so a star can keep at most (144 + 17) x 11 = 1,771 different kinds.
/// How many of one kind it keeps is a count, not a row.
inline constexpr int mostStoredKinds = 5'000;
/// "Objectives.plist" holds 60 objectives, and the game writes rows for those alone.
inline constexpr int mostObjectives = 1'000;
/// One song a day is free, and each other costs a dollar and the best part of a minute in the studio: this
/// is 27 years of a song a day, or a week of recording day and night.
inline constexpr int mostSongs = 10'000;
/// The song history shows one song a page, the newest first; its list holds the newest this many.
inline constexpr int songsInHistory = 1'000;
/// The game logs its purchases, and nothing else. The 32-bit purse is full after 21,475 of the largest
/// coin pack.
inline constexpr int mostLogEntries = 100'000;
/// Friends, and requests sent or received. The game adds a friend at a time, by code, from the social
/// network's list or from a poster, and shows all of them in one list. Residents are everyone's friends,
/// so their side has no bound.
inline constexpr int mostFriendships = 1'000;
/// A social network keeps at most 5,000 friends of one person.
inline constexpr int mostSocialFriends = 5'000;
/// One a place, at the six places of each neighbourhood where the phone has been: this is all of them in
/// 500 neighbourhoods, each about a kilometre across.
inline constexpr int mostPosters = 3'000;

/// The poster browser shows the six places of the neighbourhood, about a kilometre across, where the phone
/// is. A star may be the first to come near the places of 5,000 neighbourhoods.
inline constexpr int mostPlacesFound = 6 * 5'000;

/// Throws `BadRequest`, so that the request keeps nothing, when the count that the statement makes of the
/// star's rows is above `most`.
void holdWithin(World& world, std::string_view countStatement, StarId star, int most);

} // namespace vantor::server
