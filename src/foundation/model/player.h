// One star: the player's own, a friend, a poster's owner or a band member.
#pragma once

#include "engine/engine_string.h"
#include "engine/object.h"
#include "foundation/model/tile.h"

#include <array>

namespace vantor {

class LoginsTable;

class Player : public EngineObject {
public:
    /// Every star's first friend.
    static constexpr const char* mentorId = "563";

    /// Fills in a star that was just created, keeping its account, name and gender.
    void setupAsNew();
    static EngineString generatePassword();
    /// Copies the look and nothing else.
    Player& getStlyeFromPlayer(const Player& other);

    /// A star that plays a later version of the game may own things that this one cannot show.
    bool hasNewerClient() const { return version > 5.0; }

    /// In minutes.
    int getFameAllowedDuration() const { return fameAllowedDuration; }
    void setFameAllowedDuration(int minutes) { fameAllowedDuration = minutes; }

    /// Every star saved on this device whose row can be read, oldest first.
    static ObjectArray<Player> allInDatabase(LoginsTable& table);
    bool initWithPrimaryKey(int key, LoginsTable& table);
    void insertIntoDatabase(LoginsTable& table);
    /// Writes user id, password and name back to the star's row.
    void dehydrate();
    /// False when the row could not be removed.
    bool deleteFromDatabase();

    // Account
    EngineString userId;
    EngineString password;
    EngineString name;
    bool isMale = false;
    EngineString friendCode;
    EngineString ofId;
    EngineString fbId;
    EngineString fbName;
    EngineString email;
    bool profile = false;
    double version = 0;
    int primaryKey = 0;

    // Progress. Times are the server's, in seconds.
    int famePoints = 0;
    int fameLevel = 0;
    int fameBarLow = 0;
    int fameBarHigh = 0;
    int fameAllowedDuration = 0;
    int coins = 0;
    int dollars = 0;
    int houseSize = 0;
    Tile lastTile;
    double timestamp = 0;
    int loginChain = 0;
    int numSongs = 0;
    int numFriends = 0;
    int numPosters = 0;
    double lastSongTime = 0;

    // Friendship
    bool friendAccepted = false;
    bool userAccepted = false;
    double lastTimeJammed = 0;
    int numJams = 0;
    bool inBand = false;
    bool hiddenLook = false;

    // Look: catalogue indexes and palette indexes, -1 for none
    int skinColour = 0;
    int shirt = 0;
    int trousers = 0;
    int hair = 0;
    int eyes = 0;
    int mouth = 0;
    int shoes = 0;
    int handAcc = 0;
    int headAcc = 0;
    int shirtColour = 0;
    int hairColour = 0;
    int eyesColour = 0;
    int mouthColour = 0;
    int shoesColour = 0;
    int trousersColour = 0;
    int handAccColour = 0;
    int headAccColour = 0;

    // VaroVozov and backstage
    bool spEmailOn = false;
    bool spPhoneOn = false;
    int spSubscriptionType = 0;
    int spSmsRemaining = 0;
    int spCallsRemaining = 0;
    int spTimeStartIndex = 0;
    int spTimeEndIndex = 0;
    EngineString spPhoneNumber;
    bool spPhoneConfirmed = false;
    int spHighlight = 0;
    int goldPackage = 0;
    /// Phone alerts that can still reach the player, with the gold package. The server's own highlight is
    /// `spHighlight`.
    bool sparkleBonus = false;
    bool backstageOn = false;
    int backstageGame = 0;
    /// When the alert went out; once the backstage overlay has opened, the seconds since then.
    double returnTime = 0;

private:
    Weak<LoginsTable> table_;
};

struct LookField {
    const char* key;
    int Player::*member;
};

/// A star's look under the server's keys, in the order in which it is saved.
inline constexpr std::array<LookField, 17> lookFields{{
    {"skin_colour", &Player::skinColour},
    {"shirt", &Player::shirt},
    {"trousers", &Player::trousers},
    {"shoes", &Player::shoes},
    {"head_acc", &Player::headAcc},
    {"hand_acc", &Player::handAcc},
    {"eyes", &Player::eyes},
    {"mouth", &Player::mouth},
    {"hair", &Player::hair},
    {"shirt_colour", &Player::shirtColour},
    {"hair_colour", &Player::hairColour},
    {"shoes_colour", &Player::shoesColour},
    {"trousers_colour", &Player::trousersColour},
    {"hand_acc_colour", &Player::handAccColour},
    {"head_acc_colour", &Player::headAccColour},
    {"eyes_colour", &Player::eyesColour},
    {"mouth_colour", &Player::mouthColour},
}};

} // namespace vantor
