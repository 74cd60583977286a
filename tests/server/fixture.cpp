/*
 * Drives a game server in a temporary folder and reads its JSON replies. A Player sends a script's
 * body through GameServer::handle, keeps the session that comes back and wraps the reply in a
 * Node, which reports a wrong shape as a test failure and lets the test go on. ServerTest owns the
 * folder, the clock and the server. Players refer to its server pointer rather than to the server
 * itself, so they go on working after a restart.
 */
#include "server/fixture.h"

#include "server/support/database.h"

namespace vantor::server::test {

// Text that is no JSON leaves a null pointer. The cJSON calls used here accept null, so later
// lookups add failures instead of crashing.
Node::Node(const std::string& json) : node_(cJSON_Parse(json.c_str()), cJSON_Delete) {
    EXPECT_TRUE(node_) << "not JSON: " << json;
}

// The result points at the member but shares ownership of the whole parsed tree. That keeps chains
// such as ask(...)[0]["user_id"].text() valid although the Nodes between are temporaries.
Node Node::operator[](const std::string& key) const {
    const cJSON* member = cJSON_GetObjectItemCaseSensitive(node_.get(), key.c_str());
    EXPECT_TRUE(member) << "no key " << key;
    return Node(std::shared_ptr<const cJSON>(node_, member));
}

// Works on objects too, because cJSON keeps members and elements in the same kind of list; keys()
// relies on this.
Node Node::operator[](int index) const {
    const cJSON* element = cJSON_GetArrayItem(node_.get(), index);
    EXPECT_TRUE(element) << "no element " << index;
    return Node(std::shared_ptr<const cJSON>(node_, element));
}

int Node::size() const {
    return cJSON_GetArraySize(node_.get());
}

bool Node::isNull() const {
    return cJSON_IsNull(node_.get());
}

std::string Node::text() const {
    if (cJSON_IsString(node_.get()))
        return node_->valuestring;
    ADD_FAILURE() << "not a string: " << (node_ && node_->string ? node_->string : "");
    return "";
}

// Anything but a number gives NaN after the failure, which equals no expected value.
double Node::number() const {
    EXPECT_TRUE(cJSON_IsNumber(node_.get()))
        << "not a number: " << (node_ && node_->string ? node_->string : "");
    return cJSON_GetNumberValue(node_.get());
}

// Call it on objects only: the elements of an array have no name to read.
Texts Node::keys() const {
    Texts keys;
    for (int index = 0; index < size(); ++index)
        keys.emplace_back((*this)[index].node_->string);
    return keys;
}

// An element without the key fails the test but still adds an empty text, so positions in the
// result match those of the elements, as where() needs.
Texts Node::column(const std::string& key) const {
    Texts values;
    for (int index = 0; index < size(); ++index)
        values.push_back((*this)[index][key].text());
    return values;
}

// Without a match the index equals the size, say 3 for three elements, and the lookup then fails
// the test with "no element 3".
Node Node::where(const std::string& key, const std::string& value) const {
    const Texts values = column(key);
    return (*this)[static_cast<int>(std::ranges::find(values, value) - values.begin())];
}

// Members come out in the order of their keys: {a: 1, b: 2} becomes {"a":"1","b":"2"}. Nothing is
// escaped, so a value with a quote or backslash must be passed already escaped.
std::string body(const std::map<std::string, std::string>& values) {
    std::string json;
    for (const auto& [key, value] : values)
        json.append(json.empty() ? "{\"" : ",\"").append(key).append("\":\"").append(value).append("\"");
    return json + "}";
}

std::string starRecord(std::map<std::string, std::string> changes) {
    // Neither insert nor emplace replaces a key that is there, so the caller's changes win over
    // these defaults.
    changes.insert({{"email", ""}, {"version", "5.0"}, {"profile", "0"}, {"fb_id", ""}, {"house_size", "6"}});
    for (const char* key : {"last_x", "last_y", "fame", "coins", "dollars", "skin_colour"})
        changes.emplace(key, "2");
    for (const std::string part :
         {"shirt", "trousers", "shoes", "head_acc", "hand_acc", "eyes", "mouth", "hair"})
        changes.insert({{part, "1"}, {part + "_colour", "-1"}});
    return body(changes);
}

std::string loginBody(const std::string& id, const std::string& password, const std::string& language,
                      const std::string& version) {
    return body({{"user_id", id}, {"password", password}, {"language", language}, {"version", version}});
}

TemporaryFolder::TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "vantor-server-XXXXXX";
    // mkdtemp writes the unique name over the X's in place, which is why the pattern is a string
    // that can be changed.
    path = mkdtemp(pattern.data());
}

TemporaryFolder::~TemporaryFolder() {
    std::filesystem::remove_all(path);
}

// The session of each reply replaces the player's own, so the one that a login hands out goes
// along with the next request.
std::string Player::send(const std::string& script, const std::string& content) {
    Reply reply = server->handle(script + ".php", content, session);
    session = reply.session;
    return reply.body;
}

Node Player::logIn(const std::string& language) {
    return ask("login", loginBody(id, "SECRET1234", language));
}

// The request has to come first, as accepting without one makes no friendship.
void Player::befriend(Player& other) {
    send("addFriend", body({{"friend_id", other.id}}));
    other.send("acceptFriend", body({{"user_id_friend", id}}));
}

std::vector<std::pair<std::string, std::string>> goodRequests(Player& ada) {
    const std::string position = body({{"lat", "1.5"}, {"lon", "2.5"}});
    // Asked now because setPoster below must name a place that the server offers; the player must
    // therefore be logged in already.
    const std::string place = ada.ask("getPosterLocations", position).keys().at(0);
    const std::string stored = body({{"item_id", "1"}, {"layer_id", "0"}, {"colour", "3"}, {"clothes", "0"}});
    // Left without braces so that further members can be added. The same item is placed, then
    // moved with its own coordinates as the target and only the rotation changed, so the removal
    // still finds it.
    const std::string item = R"("x":"3","y":"4","level":"1","item_id":"3","layer_id":"4")";
    return {
        {"createUser", body({{"starname", "Bob"}, {"password", "P"}, {"ismale", "1"}})},
        {"login", loginBody(ada.id)},
        {"updatePlayer", starRecord()},
        {"getStorage", body({{"clothes", "0"}})},
        {"addStorage", "[" + stored + "," + stored + "]"},
        {"removeStorage", stored},
        {"getRoomItems", body({{"user_id", "563"}})},
        {"setRoomItems", "[{" + item + R"(,"rotation":"0","colour":"-1","tiTime":"0"}])"},
        {"setInteraction", R"([{"x":"3","y":"4","level":"1","duration":"60","status":"0","task_id":"0"}])"},
        {"moveRoomItems", "{" + item + R"(,"x1":"3","y1":"4","level1":"1","rotation":"1","tiTime":"5"})"},
        {"removeRoomItem", "{" + item + "}"},
        {"addFriend", body({{"friend_id", "564"}})},
        {"addFriendWithCode", body({{"friend_code", "JUNO"}})},
        {"setFriendCode", body({{"friend_code", "ADA"}})},
        {"getFBFriends", R"([{"fb_id":"1"}])"},
        {"acceptAllFriends", R"([{"user_id":"567"},{"user_id":"1"}])"},
        {"acceptFriend", body({{"user_id_friend", "567"}})},
        {"startJamAll", R"([{"friend_id":"563"},{"friend_id":"564"}])"},
        {"startJam", body({{"friend_id", "566"}})},
        {"deleteFriend", body({{"user_id2", "564"}})},
        {"getAllSongs", body({{"user_id", "563"}})},
        {"addSong", body({{"genre", "1"},
                          {"theme", "2"},
                          {"title", "T"},
                          {"sales", "3"},
                          {"chart", "4"},
                          {"friend1_id", "0"},
                          {"friend2_id", "0"},
                          {"friend3_id", "0"}})},
        {"getPosterLocations", position},
        {"setPoster", body({{"foursquare_id", place}, {"design", "1"}, {"add_friend", "0"}})},
        {"reclaimPoster", body({{"poster_id", "1"}})},
        {"setObjectives",
         R"([{"objectiveId":"1","active":"1","counter":"0"},{"objectiveId":"2","active":"1","counter":"0"}])"},
        {"addToLog", body({{"action", "0"}, {"value", "2"}, {"data", "starcash1"}})},
        {"spm_activate", body({{"activate", "1"}, {"type", "1"}})},
        {"spm_changeTimes", body({{"timeStart", "1"}, {"timeEnd", "2"}})},
        {"spm_newPhoneNumber", body({{"phoneNumber", "447700900123"}})},
        {"spm_phoneConfirm", body({{"code", "1"}})},
        {"getPlayer", ""},
        {"getInteractions", ""},
        {"getAllFriends", ""},
        {"getSongNews", ""},
        {"getAllPosters", ""},
        {"getObjectives", ""},
        {"getStoreItems", ""},
        {"spm_getVaroVozovSettings", ""},
        {"spm_resendConfirm", ""},
        {"spm_removePhoneNumber", ""},
        {"spm_finishBackstage", ""},
    };
}

std::unique_ptr<Service> startService(const TemporaryFolder& folder, PasswordCost passwordCost) {
    std::string error;
    auto service = Service::start({.dataFolder = folder.path, .passwordCost = passwordCost}, {}, error);
    if (!service)
        throw std::runtime_error(error);
    return service;
}

void ServerTest::restart() {
    // The old server has to be gone before another opens the same folder. The new one reads the
    // clock through the fixture, so a test moves time by changing now.
    server.reset();
    std::string error;
    server = GameServer::open({folder.path, [this] { return now; }, 1, PasswordCost::cheapForTests}, error);
    if (!server)
        throw std::runtime_error(error);
}

Player ServerTest::join(const std::string& name) {
    Player player{server};
    const Node created =
        player.ask("createUser", body({{"starname", name}, {"password", "SECRET1234"}, {"ismale", "0"}}));
    // The login sends the id, so it must be set first.
    player.id = created[0]["user_id"].text();
    player.logIn();
    return player;
}

// Reads the file over a connection of its own, beside the running server. Only values are dumped,
// with no table or column names, which is enough to compare the contents before and after a step.
std::string ServerTest::everythingStored() const {
    Database db(folder.path / "server.db");
    std::string dump;
    for (const Row& table : db.all("SELECT name FROM sqlite_schema WHERE type = 'table'"))
        for (const Row& row : db.all("SELECT * FROM " + table.text("name")))
            for (const Row::Column& column : row.columns)
                dump.append(column.value.value_or("NULL")).append("|");
    return dump;
}

} // namespace vantor::server::test
