// Reads the game's records out of the server's replies. An entry that lacks a key gives no record.
#pragma once

#include "engine/log.h"
#include "foundation/model/news_item.h"
#include "foundation/model/player.h"
#include "foundation/model/poster.h"
#include "foundation/model/song.h"
#include "foundation/model/storage_item.h"
#include "foundation/net/json.h"

namespace vantor {

/// Whether the entry has all the keys of a star's look, and the copying of them.
bool hasLook(const Json& entry);
void readLook(const Json& entry, Player& star);

/// Fills the player's own star, or changes nothing and returns false.
bool readOwnStar(const Json& entry, Player& star);
Ref<Player> readFriend(const Json& entry);
Ref<Player> readSocialStar(const Json& entry);
/// A band member.
Ref<Player> getPlayerFromJSON(const Json& entry);
Ref<Song> readSong(const Json& entry);
Ref<Poster> readOwnPoster(const Json& entry);
Ref<StorageItem> readStorageItem(const Json& entry);
Ref<NewsItem> readServerNews(const Json& entry);

/// The records of a list, without the entries that `read` refuses.
template <class Record>
ObjectArray<Record> readList(const Json& list, Ref<Record> (*read)(const Json&)) {
    ObjectArray<Record> records;
    for (const Json& entry : list) {
        if (Ref<Record> record = read(entry))
            records.push_back(std::move(record));
        else
            logLine("Skipped an unreadable entry of a reply");
    }
    return records;
}

} // namespace vantor
