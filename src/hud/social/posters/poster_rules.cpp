/*
 * Turns the entries of one place into a PosterPlace: facts about the place come from the first
 * entry, and readPoster makes a poster of each entry that it can read.
 */
#include "hud/social/posters/poster_rules.h"

#include "core/replies/records.h"

#include <cmath>

namespace vantor {
namespace {

Ref<Poster> readPoster(const Json& entry) {
    // Null marks an entry that lacks a required field or a look; version, change_count and
    // add_friend are read without being required.
    if (!entry.hasAll({"user_id", "user_name", "fame", "poster_id", "design", "timestamp"}) ||
        !hasLook(entry))
        return nullptr;

    auto poster = make<Poster>();
    poster->owner->name = entry["user_name"].text();
    poster->owner->famePoints = entry["fame"].integer();
    poster->owner->version = entry["version"].number();
    readLook(entry, *poster->owner);
    poster->ownerUserId = entry["user_id"].text();
    poster->posterId = entry["poster_id"].integer();
    poster->design = entry["design"].integer();
    poster->changeCount = entry["change_count"].integer();
    poster->timestamp = entry["timestamp"].number();
    poster->addFriend = entry["add_friend"].integer();
    return poster;
}

} // namespace

PosterPlace PosterPlace::read(const EngineString& id, const Json& entries) {
    const Json first = entries[0];
    PosterPlace place{.id = id, .name = first["name"].text()};
    place.popularity = posterPopularity(first["change_count"].integer());
    // An odd count of whole billions in post_id means trees: 3,000,000,005 gives 3, so true, and
    // 4,000,000,005 gives 4, so false.
    place.amongTrees = std::fmod(std::trunc(first["post_id"].number() / 1e9), 2) != 0;
    place.posters = readList(entries, readPoster);
    // Cutting after the reading means that an unreadable entry does not use up one of the columns.
    if (place.posters.size() > columns)
        place.posters.resize(columns);
    return place;
}

} // namespace vantor
