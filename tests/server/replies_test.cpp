#include "server/fixture.h"
#include "server/social_network.h"

namespace vantor::server::test {
namespace {

/// The look of a star, as the game reads it wherever one comes: 17 texts.
const std::string look =
    R"("skin_colour":"", "shirt":"", "trousers":"", "shoes":"", "head_acc":"", "hand_acc":"",
    "eyes":"", "mouth":"", "hair":"", "shirt_colour":"", "hair_colour":"", "shoes_colour":"",
    "trousers_colour":"", "hand_acc_colour":"", "head_acc_colour":"", "eyes_colour":"", "mouth_colour":"")";

/// A reply matches a shape written as JSON: "" is a text, 0 a number, null a text or null, [X] a list of X,
/// and an object lists the keys that must be there, a key ending in "?" one that may be missing and "*" each
/// key.
void expectShape(const cJSON* value, const cJSON* shape, const std::string& where) {
    if (cJSON_IsString(shape)) {
        EXPECT_TRUE(cJSON_IsString(value)) << where << " is not a text";
    } else if (cJSON_IsNumber(shape)) {
        EXPECT_TRUE(cJSON_IsNumber(value)) << where << " is not a number";
    } else if (cJSON_IsNull(shape)) {
        EXPECT_TRUE(cJSON_IsString(value) || cJSON_IsNull(value)) << where << " is neither a text nor null";
    } else if (cJSON_IsArray(shape)) {
        ASSERT_TRUE(cJSON_IsArray(value)) << where << " is not a list";
        int index = 0;
        for (const cJSON* element = value->child; element && shape->child; element = element->next)
            expectShape(element, shape->child, where + "[" + std::to_string(index++) + "]");
    } else {
        ASSERT_TRUE(cJSON_IsObject(value)) << where << " is not an object";
        for (const cJSON* wanted = shape->child; wanted; wanted = wanted->next) {
            std::string key = wanted->string;
            if (key == "*") {
                ASSERT_TRUE(value->child) << where << " is empty";
                for (const cJSON* member = value->child; member; member = member->next)
                    expectShape(member, wanted, where + "." + member->string);
                continue;
            }
            const bool optional = key.ends_with('?');
            if (optional)
                key.pop_back();
            const cJSON* member = cJSON_GetObjectItemCaseSensitive(value, key.c_str());
            if (member)
                expectShape(member, wanted, where + "." + key);
            else
                EXPECT_TRUE(optional) << where << " has no " << key;
        }
    }
}

class Replies : public ServerTest {
protected:
    Replies() {
        ada.send("setRoomItems", R"([{"x":3.000000, "y":4.000000, "level":1, "item_id":3, "layer_id":4, )"
                                 R"("rotation":0, "colour":-1, "tiTime":0.000000}])");
        ada.send("addStorage", R"([{"item_id":1, "layer_id":0, "colour":3, "clothes":0},)"
                               R"({"item_id":4, "layer_id":2, "colour":-1, "clothes":1}])");
        ada.send("setObjectives", R"([{"objectiveId":100, "active":1, "counter":0}])");
        const std::string place = ada.ask("getPosterLocations", position).keys().at(0);
        ada.send("setPoster", body({{"foursquare_id", place}, {"design", "2"}, {"add_friend", "1"}}));
    }

    const std::string position = body({{"lat", "51.500000"}, {"lon", "-0.120000"}});
    Player ada = join("Ada");
};

// Every reply that the game parses, against the types that it reads them as.
TEST_F(Replies, EveryValueHasTheTypeThatTheGameReads) {
    const std::string practice = R"([{"x":3.000000, "y":4.000000, "level":1, "start_time":0.000000, )"
                                 R"("duration":60.000000, "status":0, "task_id":0, "interaction_id":0}])";
    std::string socialIds = "[";
    for (const SocialProfile& profile : socialFriends())
        socialIds += body({{"fb_id", profile.id}}) + ",";
    socialIds.back() = ']';

    const std::vector<std::array<std::string, 3>> cases{
        {"createUser", body({{"starname", "Bob"}, {"password", "P"}, {"ismale", "1"}}),
         R"([{"user_id":""}])"},
        {"login", loginBody(ada.id), R"({"login":0, "shop_sales":[0], "style_sales":[0],
             "news":[{"msg":"", "title":"", "button":"", "alert":"", "link":""}],
             "backstage":{"backstageOn":0, "backstageGame":"", "backstageTime":""}, "tapjoy":[0]})"},
        {"getPlayer", "",
         R"([{"user_id":"", "name":"", "house_size":"", "of_id":"", "friend_code":"",
             "email":null, "profile":null, "last_x":"", "last_y":"", "fame":"", "coins":"", "dollars":"", )" +
             look + R"(, "num_songs":"", "last_song_time":null, "sp_highlight":0,
             "login_chain":"", "timestamp":"", "now":""}])"},
        {"getStorage", body({{"clothes", "1"}}), R"([{"item_id":0, "layer_id":0, "colour":0}])"},
        {"getStorage", body({{"clothes", "0"}}), R"([{"item_id":0, "layer_id":0, "colour":0, "count":0}])"},
        {"getRoomItems", body({{"user_id", "563"}}), R"([{"x":"", "y":"", "level":"", "item_id":"",
             "layer_id":"", "rotation":"", "colour":"", "tiTime":""}])"},
        {"setInteraction", practice, R"([{"interaction_id":"", "start_time":""}])"},
        {"getInteractions", "", R"([{"x":"", "y":"", "level":"", "task_id":"", "status":"", "start_time":"",
             "interaction_id":""}])"},
        {"getAllFriends", "",
         R"([{"user_id":"", "of_id":"", "name":"", "house_size":"", "fame":"", "coins":"",
             "dollars":"", "version":"", )" +
             look +
             R"(, "friendAccepted":"", "userAccepted":"", "last_time_jammed":"",
             "num_jams":"", "num_songs":"", "num_friends":"", "num_posters":"", "sp_highlight":0}])"},
        {"addFriendWithCode", body({{"friend_code", "JUNO"}}), R"([{"user_id":"", "name":"", "fame":""}])"},
        {"addFriend", body({{"friend_id", "563"}}), R"([{"user_id":"", "name":"", "fame":""}])"},
        {"getFBFriends", socialIds, R"([{"user_id":"", "name":"", "fb_id":""}])"},
        {"getAllSongs", body({{"user_id", "563"}}),
         R"([{"title":"", "genre":"", "theme":"", "sales":"",
             "chart":"", "friend1_id":"", "friend2_id":"", "friend3_id":"",
             "friend1?":{"name":"", "fame":"", "version":"", )" +
             look + R"(}, "friend2?":{"name":"", "fame":"", "version":"", )" + look +
             R"(}, "friend3?":{"name":"", "fame":"", "version":"", )" + look + "}}]"},
        {"getSongNews", "", "[]"},
        {"getPosterLocations", position,
         R"({"*":[{"name?":"", "post_id?":0, "user_id":"", "user_name":"",
             "fame":"", "version":"", )" +
             look +
             R"(, "poster_id":"", "design":"", "change_count":0, "timestamp":"",
             "add_friend?":""}]})"},
        {"getAllPosters", "", R"([{"d":"", "cc":0, "a":0, "fi":"", "t":"", "n":"", "pi":"", "lc":"", "p":"",
             "fp":""}])"},
        {"getObjectives", "", R"([{"objective_id":"", "active":"", "counter":""}])"},
        {"getStoreItems", "", R"([{"calls":"", "cash_bonus":"", "currency":"", "emails":"", "extra_bonus":"",
             "iap":"", "item_id":"", "level":"", "sms":"", "type":""}])"},
        {"spm_getVaroVozovSettings", "", R"({"sp_emailOn":"", "sp_phoneOn":"", "sp_subscriptionType":"",
             "sp_phoneNumber":"", "sp_phoneConfirmed":"", "sp_smsRemaining":"", "sp_callsRemaining":"",
             "gold_package":"", "sp_timeStart":"", "sp_timeEnd":""})"},
    };
    for (const auto& [script, content, shapeText] : cases) {
        const std::string reply = ada.send(script, content);
        const std::shared_ptr<cJSON> value(cJSON_Parse(reply.c_str()), cJSON_Delete);
        const std::shared_ptr<cJSON> shape(cJSON_Parse(shapeText.c_str()), cJSON_Delete);
        ASSERT_TRUE(shape) << script;
        ASSERT_TRUE(value) << script << " answered " << reply;
        EXPECT_TRUE(!cJSON_IsArray(value.get()) || shapeText == "[]" || cJSON_GetArraySize(value.get()) > 0)
            << script << " answered an empty list, which shows nothing";
        expectShape(value.get(), shape.get(), script);
    }
}

} // namespace
} // namespace vantor::server::test
