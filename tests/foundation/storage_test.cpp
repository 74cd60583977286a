#include "foundation/common.h"
#include "foundation/fixture.h"
#include "foundation/model/player.h"
#include "foundation/storage/file_operation.h"
#include "foundation/storage/logins_table.h"
#include "foundation/storage/password_seal.h"

#include <fstream>

namespace vantor {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

struct Storage : FoundationTest {
    Ref<LoginsTable> open() {
        auto table = make<LoginsTable>();
        EXPECT_TRUE(table->open());
        return table;
    }
    Ref<Player> save(LoginsTable& table, const char* name) {
        auto star = make<Player>();
        star->userId = "7";
        star->password = "SECRET1234";
        star->name = name;
        star->insertIntoDatabase(table);
        return star;
    }
};

TEST_F(Storage, TextsAreLookedUpByExactKeyAndLanguage) {
    struct Case {
        const char* key;
        const char* english;
        const char* french;
    };
    const Case cases[] = {
        {"Title", "Hello", "Bonjour"},
        {"Titl", "Titl", "Titl"},
        {"EnglishOnly", "Yes", "EnglishOnly"},
        {"Gap", "Gap", "Trou"},
        {"b", "c", "b"},
        {"AfterLineFeed", "AfterLineFeed", "AfterLineFeed"},
        {"Last", "Two\nlines", "Fin"},
    };
    Common& common = Common::sharedCommon();
    for (const Case& row : cases) {
        common.language = Language::english;
        EXPECT_EQ(common.getLocalisedString(row.key), row.english);
        common.language = Language::french;
        EXPECT_EQ(common.getLocalisedString(row.key), row.french);
    }
    EXPECT_EQ(missing.size(), 7u);
}

TEST_F(Storage, AStarComesBackAtTheNextLaunch) {
    const char* hostile = "Zoé'); DROP TABLE logins;--";
    save(*open(), hostile);
    const auto stars = Player::allInDatabase(*open());
    ASSERT_EQ(stars.size(), 1u);
    EXPECT_EQ(stars[0]->name, hostile);
    EXPECT_EQ(stars[0]->userId, "7");
    EXPECT_EQ(stars[0]->password, "SECRET1234");
}

TEST_F(Storage, RowsAreChangedAndRemovedByKeysThatAreNeverReused) {
    const auto table = open();
    const auto first = save(*table, "First");
    save(*table, "Second")->deleteFromDatabase();
    save(*table, "Third");
    first->name = "Renamed";
    first->dehydrate();
    EXPECT_THAT(table->primaryKeys(), ElementsAre(1, 3));
    EXPECT_EQ(table->find(1)->name, "Renamed");
    EXPECT_EQ(table->find(3)->name, "Third");
    EXPECT_FALSE(make<Player>()->initWithPrimaryKey(2, *table));
}

TEST_F(Storage, SoundSwitchesAreSharedByEveryStar) {
    const auto table = open();
    EXPECT_TRUE(table->getMusicStatus() && table->getSFXStatus());
    const auto first = save(*table, "First");
    save(*table, "Second");
    table->setMusicStatus(false);
    first->deleteFromDatabase();
    EXPECT_FALSE(table->getMusicStatus());
    EXPECT_TRUE(table->getSFXStatus());
    table->setSFXStatus(false);
    EXPECT_FALSE(open()->getSFXStatus());
}

TEST_F(Storage, AFileWithoutItsTableIsGivenOne) {
    Database(LoginsTable::fileName).execute("CREATE TABLE other (x)");
    EXPECT_EQ(save(*open(), "Star")->primaryKey, 1);
}

TEST_F(Storage, ARuinedDatabaseReadsAsEmptyAndSaysWhatItCannotSave) {
    std::ofstream(dataFolder / LoginsTable::fileName) << std::string(2000, 'x');
    const auto table = make<LoginsTable>();
    EXPECT_FALSE(table->open());
    testing::internal::CaptureStderr();
    EXPECT_EQ(save(*table, "Star")->primaryKey, 0);
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                testing::AllOf(HasSubstr("Star could not be saved"), Not(HasSubstr("SECRET"))));
    EXPECT_THAT(Player::allInDatabase(*table), IsEmpty());
    EXPECT_TRUE(table->getMusicStatus());
}

TEST_F(Storage, PasswordsNeedTheOwnerOnlyKey) {
    save(*open(), "Star");
    std::ifstream file(dataFolder / LoginsTable::fileName, std::ios::binary);
    EXPECT_THAT(std::string(std::istreambuf_iterator<char>(file), {}), Not(HasSubstr("SECRET1234")));
    EXPECT_EQ(fs::status(dataFolder / sealKeyFile).permissions(),
              fs::perms::owner_read | fs::perms::owner_write);

    std::string sealed = sealPassword("x").value();
    EXPECT_NE(sealPassword("x"), sealed);
    sealed.back() = sealed.back() == '0' ? '1' : '0';
    for (const std::string& damaged : {sealed, sealed.substr(1), std::string("zz"), std::string()})
        EXPECT_FALSE(unsealPassword(damaged));

    fs::resize_file(dataFolder / sealKeyFile, 5);
    save(*open(), "Under a new key");
    const auto stars = Player::allInDatabase(*open());
    ASSERT_EQ(stars.size(), 1u);
    EXPECT_EQ(stars[0]->name, "Under a new key");
}

TEST_F(Storage, OnlyBareNamesAreFiles) {
    for (const char* name : {"", ".", "..", "../up", "/etc/passwd", "a/b"}) {
        EXPECT_EQ(FileOperation::getFilePath(name), "") << name;
        EXPECT_FALSE(Database(name).isOpen()) << name;
    }
}

} // namespace
} // namespace vantor
