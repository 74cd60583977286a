/*
 * Gives a star its starting values and moves its login to and from a row of the logins table.
 * Loading or inserting a star sets the key and the table that dehydrate and deleteFromDatabase use
 * later. The table is held weakly, so once it is gone neither touches a row.
 */
#include "foundation/model/player.h"

#include "engine/log.h"
#include "foundation/model/palette.h"
#include "foundation/platform/random.h"
#include "foundation/storage/logins_table.h"

namespace vantor {

void Player::setupAsNew() {
    logLine("\n\nSetting up new Player object");
    houseSize = 6;
    lastTile = {2, 4};
    fameLevel = -1;
    famePoints = coins = dollars = 0;
    friendCode = ofId = fbId = email = "";
    profile = false;

    skinColour = 2;
    shirt = 11;
    trousers = 2;
    hair = isMale ? 6 : 3;
    eyes = 12;
    mouth = 5;
    shoes = 0;
    handAcc = headAcc = -1;
    shirtColour = hairColour = 0;
    // Shirt and hair start at entry 0 of their palettes; the other pieces have no palette colour.
    eyesColour = mouthColour = shoesColour = trousersColour = handAccColour = headAccColour = noColour;
}

EngineString Player::generatePassword() {
    constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    constexpr size_t length = 10;
    EngineString generated;
    while (generated.size() < length)
        generated += alphabet[strongRandomBelow(alphabet.size())];
    return generated;
}

// Walks lookFields, so a new look member is copied only once it is listed there.
Player& Player::getStlyeFromPlayer(const Player& other) {
    for (const LookField& field : lookFields)
        this->*field.member = other.*field.member;
    return *this;
}

ObjectArray<Player> Player::allInDatabase(LoginsTable& table) {
    ObjectArray<Player> stars;
    for (int key : table.primaryKeys()) {
        Ref<Player> star = make<Player>();
        if (star->initWithPrimaryKey(key, table))
            stars.push_back(star);
    }
    return stars;
}

bool Player::initWithPrimaryKey(int key, LoginsTable& table) {
    // Key and table are set before the lookup and stay set even when it fails.
    primaryKey = key;
    table_ = &table;
    const auto login = table.find(key);
    if (!login)
        return false;
    userId = login->userId;
    password = login->password;
    name = login->name;
    return true;
}

void Player::insertIntoDatabase(LoginsTable& table) {
    table_ = &table;
    primaryKey = table.insert({userId, password, name});
}

void Player::dehydrate() {
    if (LoginsTable* table = table_.get())
        table->update(primaryKey, {userId, password, name});
}

bool Player::deleteFromDatabase() {
    LoginsTable* table = table_.get();
    // A star without a table has no row to remove, which counts as success.
    return !table || table->remove(primaryKey);
}

} // namespace vantor
