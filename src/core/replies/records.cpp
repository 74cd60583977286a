/*
 * Turns single JSON entries into game records, one reader for each kind of record. A reader first
 * checks the keys it cannot do without and gives null or false when one is missing; only then does
 * it create or change a record, so no half-filled one gets out. Keys outside that check are
 * optional and are simply read. Counts and house sizes are forced into range on the way in, while
 * most other numbers are taken as they come. The readers that return a Ref share one signature,
 * which lets readList run them over a whole list and leave out the refused entries.
 */
#include "core/replies/records.h"

#include "engine/object_dictionary.h"
#include "foundation/common.h"

#include <algorithm>

namespace vantor {
namespace {

// The largest size that houseSizeOf lets through. Sizes below 1 become 1, and larger ones are cut
// to this limit.
constexpr int largestHouse = Tile::gridSize - 2;
/// The look of a star from a later client may use clothes that this one lacks.

int houseSizeOf(const Json& entry) {
    return std::clamp(entry["house_size"].integer(), 1, largestHouse);
}

// A negative count becomes 0: -5 gives 0 and 7 stays 7. There is no upper limit here, so a caller
// that loops over a count has to set its own.
int countOf(const Json& value) {
    return std::max(0, value.integer());
}

// Looks up the name by its index in a bundled list and picks the text in the player's language. An
// empty entry gives "?", so a song whose genre or theme is not listed still has something to show.
EngineString nameIn(const char* file, int index, const char* englishKey, const char* frenchKey) {
    const ObjectDictionary& entry = ObjectDictionary::withContentsOfFile(file).item(index);
    return entry.empty() ? "?" : inPlayersLanguage(entry.text(englishKey), entry.text(frenchKey));
}

} // namespace

// Walks the same table as readLook, so a field added to lookFields is at once required and copied.
bool hasLook(const Json& entry) {
    return std::ranges::all_of(lookFields, [&](const LookField& field) { return entry.has(field.key); });
}

// Copies without checking, through the member pointer of each table row. Callers ask hasLook
// first.
void readLook(const Json& entry, Player& star) {
    for (const LookField& field : lookFields)
        star.*field.member = entry[field.key].integer();
}

// Writes into an existing star, unlike the other readers, so every refusal has to come before the
// first assignment. Keys such as "email", "num_songs" and "login_chain" are not required and do
// not cause a refusal.
bool readOwnStar(const Json& entry, Player& star) {
    if (!entry.hasAll(
            {"name", "house_size", "friend_code", "last_x", "last_y", "fame", "coins", "dollars"}) ||
        !hasLook(entry))
        return false;

    star.name = entry["name"].text();
    // Not read from the entry; an id left over from earlier would otherwise stay on the star.
    star.fbId.clear();
    star.houseSize = houseSizeOf(entry);
    star.ofId = entry["of_id"].text();
    star.friendCode = entry["friend_code"].text();
    star.email = entry["email"].text();
    // Records only whether there is a profile text; the text itself is not kept.
    star.profile = entry["profile"].isText();
    star.lastTile = {entry["last_x"].integer(), entry["last_y"].integer()};
    star.famePoints = entry["fame"].integer();
    star.coins = countOf(entry["coins"]);
    star.dollars = countOf(entry["dollars"]);
    readLook(entry, star);
    star.numSongs = countOf(entry["num_songs"]);
    star.lastSongTime = entry["last_song_time"].number();
    star.spHighlight = entry["sp_highlight"].integer();
    star.loginChain = entry["login_chain"].integer();
    return true;
}

// The fame level is not set here. getAllFriendsLoadedData works it out from the fame points and
// also carries over who is in the band.
Ref<Player> readFriend(const Json& entry) {
    if (!entry.hasAll({"user_id", "name", "house_size", "fame", "friendAccepted", "userAccepted"}) ||
        !hasLook(entry))
        return nullptr;

    auto star = make<Player>();
    star->userId = entry["user_id"].text();
    star->ofId = entry["of_id"].text();
    star->name = entry["name"].text();
    star->houseSize = houseSizeOf(entry);
    star->famePoints = entry["fame"].integer();
    star->coins = countOf(entry["coins"]);
    star->dollars = countOf(entry["dollars"]);
    star->version = entry["version"].number();
    readLook(entry, *star);
    star->friendAccepted = entry["friendAccepted"].flag();
    star->userAccepted = entry["userAccepted"].flag();
    star->lastTimeJammed = entry["last_time_jammed"].number();
    star->numJams = countOf(entry["num_jams"]);
    star->numSongs = countOf(entry["num_songs"]);
    star->numFriends = countOf(entry["num_friends"]);
    star->numPosters = countOf(entry["num_posters"]);
    star->spHighlight = entry["sp_highlight"].integer();
    // One reason is enough: a friendship that only one side has accepted hides the look, even when
    // the client is not newer. This uses the fields read above, so it has to come after them.
    star->hiddenLook = star->hasNewerClient() || !star->friendAccepted || !star->userAccepted;
    return star;
}

// Reads identity only. There is no look in these entries, so the star is fit for a list of names
// but not for drawing.
Ref<Player> readSocialStar(const Json& entry) {
    if (!entry.hasAll({"user_id", "name", "fb_id"}))
        return nullptr;

    auto star = make<Player>();
    star->userId = entry["user_id"].text();
    star->name = entry["name"].text();
    star->fbId = entry["fb_id"].text();
    return star;
}

// Here the name must really be a text, not merely present. Fame and version are optional.
Ref<Player> getPlayerFromJSON(const Json& entry) {
    if (!entry["name"].isText() || !hasLook(entry))
        return nullptr;

    auto star = make<Player>();
    star->name = entry["name"].text();
    star->famePoints = entry["fame"].integer();
    star->version = entry["version"].number();
    readLook(entry, *star);
    return star;
}

Ref<Song> readSong(const Json& entry) {
    if (!entry.hasAll({"title", "genre", "theme", "sales", "chart"}))
        return nullptr;

    auto song = make<Song>();
    song->initForHistory();
    song->title = entry["title"].text();
    song->genre = entry["genre"].integer();
    song->theme = entry["theme"].integer();
    song->sales = countOf(entry["sales"]);
    song->chart = entry["chart"].integer();
    // The names are looked up by the numbers just read, so genre and theme must be set first.
    song->genreName = nameIn("SongGenres.plist", song->genre, "en", "fr");
    song->themeTitle = nameIn("SongThemes.plist", song->theme, "Title", "TitleFr");
    // Places count from 1, as in "friend1_id" and "friend1". An id of "0" marks an empty place and
    // is passed over.
    for (int place = 1; place <= Song::bandPlaces; ++place) {
        if (entry[format("friend%d_id", place)].text() != "0")
            song->addBandMember(getPlayerFromJSON(entry[format("friend%d", place)]));
    }
    return song;
}

// All ten keys are required. The time left is not among them; getAllPostersLoadedData works it out
// after reading.
Ref<Poster> readOwnPoster(const Json& entry) {
    if (!entry.hasAll({"d", "cc", "a", "fi", "t", "n", "pi", "lc", "p", "fp"}))
        return nullptr;

    auto poster = make<Poster>();
    poster->design = entry["d"].integer();
    poster->changeCount = entry["cc"].integer();
    poster->active = entry["a"].integer();
    poster->placeId = entry["fi"].text();
    poster->timestamp = entry["t"].number();
    poster->placeName = entry["n"].text();
    poster->posterId = entry["pi"].integer();
    poster->lastCollected = entry["lc"].number();
    poster->position = entry["p"].integer();
    poster->fpTime = entry["fp"].number();
    return poster;
}

Ref<StorageItem> readStorageItem(const Json& entry) {
    if (!entry.hasAll({"item_id", "layer_id", "colour"}))
        return nullptr;

    auto item = StorageItem::withPlistIndex(entry["item_id"].integer(), entry["layer_id"].integer(),
                                            entry["colour"].integer());
    // The entry came from the server, so the item is marked as already stored there.
    item->onServer = true;
    return item;
}

Ref<NewsItem> readServerNews(const Json& entry) {
    if (!entry.hasAll({"msg", "title", "button", "alert", "link"}))
        return nullptr;

    auto item = make<NewsItem>();
    item->type = NewsType::serverNews;
    item->message = entry["msg"].text();
    item->title = entry["title"].text();
    item->buttonText = entry["button"].text();
    item->alertText = entry["alert"].text();
    item->link = entry["link"].text();
    // The one number goes into all three amounts: a link of "50" gives 50 coins, 50 dollars and 50
    // fame points.
    item->coins = item->dollars = item->famePoints = item->link.toInt(); // a number for a link is a gift
    return item;
}

} // namespace vantor
