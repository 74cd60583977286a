/*
 * Checks that stars, their sealed passwords and the sound switches outlive damage, kills and a
 * full disk, using real files in the fixture's data folder. Four files carry that state: the list,
 * the key that seals its passwords, and a copy of each under copySuffix. The larger tests save
 * through one LoginsTable, spoil or block some of these files, then call openRescuing() on a new
 * table and compare outcome, names and switches with what was saved. Several then spoil the list
 * as well, because only a start that has to use the copy proves that the copy was good.
 */
#include "foundation/common.h"
#include "foundation/crash_points.h"
#include "foundation/fixture.h"
#include "foundation/full_disk.h"
#include "foundation/model/player.h"
#include "foundation/storage/file_operation.h"
#include "foundation/storage/logins_table.h"
#include "foundation/storage/password_seal.h"
#include "support/file_size_limit.h"

#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <regex>

namespace vantor {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using Outcome = LoginsTable::Rescue::Outcome;
using Fault = LoginsTable::Rescue::Fault;

// A file that cannot be opened reads as an empty string, so a missing file and an empty one
// compare equal here. Tests that must tell them apart also ask fs::exists() or
// fs::is_regular_file().
std::string bytesOf(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

using test::FileSizeLimit;
namespace full_disk = test::full_disk;

// The helpers name files by their bare names and look for them in the fixture's dataFolder, where
// LoginsTable and Database put theirs too. Several tests run many rows within one fixture, so a
// row has to begin with clearDataFolder() or saveTwoStars(), or it would inherit the files of the
// row before.
struct Storage : FoundationTest {
    // A plain open that has to succeed. Tests that expect damage call openRescuing() on a table of
    // their own, since a plain open() reports a ruined list by returning false.
    Ref<LoginsTable> open() {
        auto table = make<LoginsTable>();
        EXPECT_TRUE(table->open());
        return table;
    }
    // Empties the folder but keeps it. It uses remove_all because some rows leave folders with
    // contents where a file belongs.
    void clearDataFolder() {
        for (const auto& entry : fs::directory_iterator(dataFolder))
            fs::remove_all(entry);
    }
    // Also proves that each star found was unsealed with the right key, by its password. A star
    // sealed under a key that is gone is missing from allInDatabase(), so it shows up here as a
    // missing name.
    std::vector<std::string> savedNames(LoginsTable& table) {
        std::vector<std::string> names;
        for (const Player* star : Player::allInDatabase(table)) {
            EXPECT_EQ(star->password, "SECRET1234");
            names.push_back(star->name);
        }
        return names;
    }
    fs::path file(const std::string& name) const { return dataFolder / name; }
    static std::string copyOf(const std::string& name) { return name + LoginsTable::copySuffix; }
    /// What a start finds, from a table that no other object holds open.
    struct Found {
        Outcome outcome;
        std::vector<std::string> names;
        bool musicOn;
    };
    // The rescue has to run before the names and switches are read, so its outcome is taken first.
    // The table is local and goes away on return, which leaves the caller free to spoil the files
    // again.
    Found start() {
        const auto table = make<LoginsTable>();
        const Outcome outcome = table->openRescuing().outcome;
        return {outcome, savedNames(*table), table->getMusicStatus()};
    }
    // Opening the stream truncates the file, so nothing of the former list remains, and the
    // temporary stream is closed by the end of the statement, before a following start reads the
    // file.
    void spoilTheList() const { std::ofstream(file(LoginsTable::fileName)) << std::string(5000, 'x'); }
    /// An index that no longer matches its table, which only SQLite's own check finds.
    static void breakItsIndex() {
        Database database(LoginsTable::fileName);
        database.execute("CREATE INDEX byname ON logins (name)");
        database.execute("PRAGMA writable_schema = ON");
        database.execute("UPDATE sqlite_master SET sql = 'CREATE INDEX byname ON logins (userid)' "
                         "WHERE name = 'byname'");
    }
    /// Two stars and the music switched off, as the table of what survives what begins; the bytes of the
    /// list's copy as it was with the first star alone.
    std::string saveTwoStars() {
        clearDataFolder();
        const auto table = open();
        save(*table, "First");
        // Read between the two saves, so these bytes are a valid copy that is merely out of date:
        // it opens, but lacks "Second" and still has the music on. This relies on a save writing
        // the copy before it returns.
        std::string older = bytesOf(file(copyOf(LoginsTable::fileName)));
        save(*table, "Second");
        table->setMusicStatus(false);
        return older;
    }
    std::vector<std::string> filesPutAside(const std::string& name) const {
        std::vector<std::string> aside;
        for (const auto& entry : fs::directory_iterator(dataFolder)) {
            // The marker has to follow the name directly, so asking for the list does not also
            // count what was put aside from the list's copy, whose suffix comes in between.
            if (entry.path().filename().string().starts_with(name + ".damaged-"))
                aside.push_back(entry.path().filename());
        }
        return aside;
    }
    std::vector<std::string> unfinishedFiles() const {
        std::vector<std::string> left;
        for (const auto& entry : fs::directory_iterator(dataFolder)) {
            // Copies are written under a name with ".new" and then renamed into place, so a name
            // of this kind still present after a start is a half that nobody cleared away.
            if (entry.path().filename().string().find(".new") != std::string::npos)
                left.push_back(entry.path().filename());
        }
        return left;
    }
    // Checks nothing itself, so tests of failure can use it too: a star that could not be saved
    // comes back with primaryKey 0. The star remembers its table, which is why
    // deleteFromDatabase() and dehydrate() take none.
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
    // A text that is not found comes back as its own key. "Titl" is the start of a real key and
    // "b" has a text in English alone, so a lookup that matched by prefix, or fell back to the
    // other language, would fail here.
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
    // One entry for each failed lookup: "Titl" and "AfterLineFeed" fail in both languages, which
    // makes 4, and "EnglishOnly", "Gap" and "b" fail in one each, which makes 7.
    EXPECT_EQ(missing.size(), 7u);
}

TEST_F(Storage, AStarComesBackAtTheNextLaunch) {
    // The quote would end a string literal if the name were pasted into the SQL text, and the rest
    // would drop the table. The name comes back unchanged only if it is passed as a value.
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
    // Deletes the row with the highest key, the one case in which SQLite by default would hand out
    // the same number again. "Third" must get 3, not 2, or an old reference to key 2 would find a
    // different star.
    save(*table, "Second")->deleteFromDatabase();
    save(*table, "Third");
    first->name = "Renamed";
    // Changing the field alters the object alone; dehydrate() writes it back to the row, where
    // find(1) then sees it.
    first->dehydrate();
    EXPECT_THAT(table->primaryKeys(), ElementsAre(1, 3));
    EXPECT_EQ(table->find(1)->name, "Renamed");
    EXPECT_EQ(table->find(3)->name, "Third");
    EXPECT_FALSE(make<Player>()->initWithPrimaryKey(2, *table));
}

TEST_F(Storage, SoundSwitchesAreSharedByEveryStar) {
    const auto table = open();
    // With no star saved yet, both switches read as on.
    EXPECT_TRUE(table->getMusicStatus() && table->getSFXStatus());
    const auto first = save(*table, "First");
    save(*table, "Second");
    table->setMusicStatus(false);
    // The music was switched off while both stars existed. It has to stay off once the first is
    // gone, so the setting must not hang on that one row.
    first->deleteFromDatabase();
    EXPECT_FALSE(table->getMusicStatus());
    EXPECT_TRUE(table->getSFXStatus());
    table->setSFXStatus(false);
    EXPECT_FALSE(open()->getSFXStatus());
}

TEST_F(Storage, AFileWithoutItsTableIsGivenOne) {
    // The file is a sound database that merely lacks the logins table, so a plain open() must add
    // the table and succeed instead of treating the file as damaged.
    Database(LoginsTable::fileName).execute("CREATE TABLE other (x)");
    EXPECT_EQ(save(*open(), "Star")->primaryKey, 1);
}

TEST_F(Storage, ARuinedDatabaseReadsAsEmptyAndSaysWhatItCannotSave) {
    std::ofstream(dataFolder / LoginsTable::fileName) << std::string(2000, 'x');
    const auto table = make<LoginsTable>();
    // A failed open leaves a table that can still be used: an insert gives key 0, reading gives no
    // stars and the switches read as on. Callers need no separate path for a database that would
    // not open.
    EXPECT_FALSE(table->open());
    // Capturing starts just before the save, so the message examined is the one about the star. It
    // must name the star without giving away its password.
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
    // Sealing the same password twice gives different texts, so equal passwords cannot be
    // recognised by comparing the rows.
    EXPECT_NE(sealPassword("x"), sealed);
    // '0' becomes '1' and anything else becomes '0', so the last character is certain to change
    // while the length stays the same. Only a check of the content can then notice the damage.
    sealed.back() = sealed.back() == '0' ? '1' : '0';
    for (const std::string& damaged : {sealed, sealed.substr(1), std::string("zz"), std::string()})
        EXPECT_FALSE(unsealPassword(damaged));

    // A new key would leave the first star sealed under a key that is gone: the key's copy stands in.
    fs::resize_file(dataFolder / sealKeyFile, 5);
    save(*open(), "Under the key's copy");
    EXPECT_THAT(savedNames(*open()), ElementsAre("Star", "Under the key's copy"));

    fs::resize_file(dataFolder / sealKeyFile, 5);
    // With the copy gone too, nothing can stand in for the cut key and a new one is made. The two
    // earlier stars were sealed under the lost key, so they are left out of the result, not
    // returned with a wrong password: three were saved and one is read.
    fs::remove(dataFolder / copyOf(sealKeyFile));
    save(*open(), "Under a new key");
    const auto stars = Player::allInDatabase(*open());
    ASSERT_EQ(stars.size(), 1u);
    EXPECT_EQ(stars[0]->name, "Under a new key");
}

TEST_F(Storage, ADamagedListIsPutAsideWholeAndItsLastGoodCopyTakesItsPlace) {
    const fs::path table = dataFolder / LoginsTable::fileName;
    const fs::path key = dataFolder / sealKeyFile;
    struct Case {
        const char* damage;
        std::function<void()> make;
        /// What else is kept aside, untouched, besides a damaged table.
        bool keyIsAside;
        /// What is found when the copy is gone as well.
        Outcome withoutCopy;
        /// With its copy, the key alone comes back, and the list stays where it is, untouched.
        bool keyAtFault = false;
    };
    // Without a copy, a missing list counts as sound, because there is then no sign that a list
    // ever existed. A deleted key leaves nothing to put aside, so keyIsAside is false for it, but
    // true for a key that is present and wrong.
    const Case cases[] = {
        {"missing", [&] { fs::remove(table); }, false, Outcome::sound},
        {"cut short", [&] { fs::resize_file(table, fs::file_size(table) / 2); }, false, Outcome::lost},
        {"cut to nothing", [&] { fs::resize_file(table, 0); }, false, Outcome::lost},
        {"not a database", [&] { std::ofstream(table) << std::string(5000, 'x'); }, false, Outcome::lost},
        {"failing SQLite's check", [&] { breakItsIndex(); }, false, Outcome::lost},
        {"without its key", [&] { fs::remove(key); }, false, Outcome::lost, true},
        {"with another key", [&] { std::ofstream(key) << std::string(32, 'k'); }, true, Outcome::lost, true},
        {"with a key cut short", [&] { fs::resize_file(key, 5); }, true, Outcome::lost, true},
    };
    const std::regex aside(R"(vantor_db\.db\.damaged-\d{8}-\d{6})");
    for (const Case& row : cases) {
        for (const bool withCopy : {true, false}) {
            SCOPED_TRACE(format("%s, %s", row.damage, withCopy ? "with a copy" : "without"));
            clearDataFolder();
            // This table stays open while the files are damaged and while the second table starts,
            // so the rescue here also has to cope with another object that holds the old list.
            const auto before = open();
            save(*before, "First");
            save(*before, "Second");
            before->setMusicStatus(false);
            // The copies go last, after the saves and the switch, since an earlier removal would
            // be undone by the next save. Both have to go: the key's copy alone could still bring
            // the key back.
            if (!withCopy) {
                fs::remove(dataFolder / (LoginsTable::fileName + std::string(LoginsTable::copySuffix)));
                fs::remove(dataFolder / (sealKeyFile + std::string(LoginsTable::copySuffix)));
            }
            row.make();
            const bool existed = fs::exists(table);
            // Taken after the damage and before the start, because the rescue may move or replace
            // both files. These are the bytes that whatever is put aside must still hold.
            const std::string damaged = existed ? bytesOf(table) : "";
            const std::string otherKey = fs::exists(key) ? bytesOf(key) : "";

            const auto after = make<LoginsTable>();
            const LoginsTable::Rescue rescue = after->openRescuing();
            EXPECT_EQ(rescue.outcome, withCopy ? Outcome::restored : row.withoutCopy);
            EXPECT_EQ(rescue.fault, row.keyAtFault ? Fault::key : Fault::list);
            // Take "with another key". With the copies, the key is replaced from its copy, the
            // list keeps its bytes and putAside is empty. Without them, no key opens the list, so
            // the list itself is put aside and the outcome is lost. The wrong key is put aside in
            // both runs.
            if (row.keyAtFault && withCopy) {
                EXPECT_EQ(rescue.putAside, "");
                EXPECT_EQ(bytesOf(table), damaged);
            } else if (existed) {
                ASSERT_TRUE(std::regex_match(rescue.putAside, aside)) << rescue.putAside;
                EXPECT_EQ(bytesOf(dataFolder / rescue.putAside), damaged);
            } else {
                EXPECT_EQ(rescue.putAside, "");
            }
            size_t keysAside = 0;
            for (const auto& entry : fs::directory_iterator(dataFolder)) {
                if (entry.path().filename().string().starts_with(sealKeyFile + std::string(".damaged-"))) {
                    ++keysAside;
                    EXPECT_EQ(bytesOf(entry), otherKey);
                }
            }
            EXPECT_EQ(keysAside, row.keyIsAside ? 1u : 0u);
            if (withCopy) {
                EXPECT_THAT(savedNames(*after), ElementsAre("First", "Second"));
                EXPECT_FALSE(after->getMusicStatus());
            } else {
                EXPECT_THAT(savedNames(*after), IsEmpty());
                // Losing everything must still leave a working table: a new star is saved and a
                // separate open reads it back, alone.
                save(*after, "Fresh");
                EXPECT_THAT(savedNames(*open()), ElementsAre("Fresh"));
            }
        }
    }
}

TEST_F(Storage, AStarWhoseSaveIsKilledHalfwayLeavesEveryEarlierStarAndAGoodCopy) {
    constexpr int rounds = 12;
    for (int round = 0; round < rounds; ++round) {
        SCOPED_TRACE(round);
        clearDataFolder();
        // The child writes a star's number here only after insert() has returned, so each number
        // that the parent reads stands for a star that the child was told is saved.
        int written[2];
        ASSERT_EQ(pipe(written), 0);
        const pid_t saver = fork();
        if (saver == 0) {
            close(written[0]);
            const auto table = make<LoginsTable>();
            table->open();
            for (int star = 1;; ++star) {
                // insert() returns the new row's key, or 0 on failure. The child leaves through
                // _exit() so that it runs none of the test program's own exit handlers.
                if (table->insert({"7", "SECRET1234", std::to_string(star)}) == 0)
                    _exit(1);
                if (write(written[1], &star, sizeof star) != sizeof star)
                    _exit(1);
            }
        }
        // The parent must give up its own writing end. Otherwise the pipe would never report its
        // end after the child dies, and the draining loop below would wait for ever.
        close(written[1]);
        int saved = 0;
        // Waiting for two stars makes sure that the kill falls among later saves, not in the
        // creation of the files. If the child gives up early, read() comes back short and the test
        // fails instead of hanging.
        for (int count = 0; count < 2; ++count)
            ASSERT_EQ(read(written[0], &saved, sizeof saved), static_cast<ssize_t>(sizeof saved));
        // The delay grows from 0 in the first round to 11 * 700 = 7700 microseconds in the last.
        usleep(static_cast<useconds_t>(round * 700)); // into another part of the next save each time
        kill(saver, SIGKILL);
        waitpid(saver, nullptr, 0);
        // Numbers written before the kill are still in the pipe, and the last of them is the one
        // that counts. Writes this small go into a pipe whole, so no number arrives cut in two.
        for (int more = 0; read(written[0], &more, sizeof more) == sizeof more;)
            saved = more;
        close(written[0]);

        const auto table = make<LoginsTable>();
        EXPECT_EQ(table->openRescuing().outcome, Outcome::sound);
        const auto stars = table->primaryKeys();
        EXPECT_GE(std::ssize(stars), saved);
        // One star more than reported is right as well: if the kill lands after star 5 is stored
        // but before its number is written, the pipe ends at 4 and the table holds 5.
        EXPECT_LE(std::ssize(stars), saved + 1);
        fs::remove(dataFolder / LoginsTable::fileName);
        EXPECT_EQ(make<LoginsTable>()->openRescuing().outcome, Outcome::restored) << "the copy is whole";
    }
}

TEST_F(Storage, AKillAfterAnyCallOfASaveLosesNoStarThatWasSavedBeforeIt) {
    namespace crash = test::crash_points;
    // Each case runs in two stages. One complete save is recorded to learn which file calls it
    // makes; then the same save is repeated once for each call, in a child that is killed right
    // after that call. This works only if prepare() produces the same state every time, so that a
    // call's number means the same moment in both stages.
    struct Case {
        const char* save;
        int starsBefore;
    };
    const Case cases[] = {{"the first star, with its new key", 0}, {"a third star", 2}};
    for (const Case& row : cases) {
        const auto prepare = [&] {
            clearDataFolder();
            const auto table = open();
            for (int star = 1; star <= row.starsBefore; ++star)
                save(*table, std::to_string(star).c_str());
            if (row.starsBefore > 0)
                table->setMusicStatus(false);
        };
        // As the last stage of the tutorial saves a star: its row, then the switches that the player chose.
        const auto saveTheStar = [] {
            const auto table = make<LoginsTable>();
            table->open();
            table->insert({"7", "SECRET1234", "New"});
            table->setMusicStatus(false);
            table->setSFXStatus(true);
        };
        std::vector<std::string> before;
        for (int star = 1; star <= row.starsBefore; ++star)
            before.push_back(std::to_string(star));

        // The preparation comes before the recording starts, and its table is already released, so
        // that its own file calls do not shift the numbering.
        prepare();
        crash::startRecording();
        saveTheStar();
        const std::vector<crash::Call> calls = crash::stopRecording();
        const auto did = [&](const std::string& kind, const std::string& file) {
            return std::ranges::any_of(
                calls, [&](const crash::Call& call) { return call.kind == kind && call.file == file; });
        };
        const std::string copy = copyOf(LoginsTable::fileName);
        // Guards the loop below, which would pass while testing too little if some kind of call
        // went unrecorded. SQLite commits by deleting its journal, and the copy is synced under
        // its ".new" name before it is renamed into place, so these are the moments at which the
        // state on disk changes.
        ASSERT_TRUE(did("unlink", LoginsTable::fileName + std::string("-journal")) &&
                    did("sync", copy + ".new") && did("rename", copy))
            << "every kind of moment is counted";

        for (size_t moment = 1; moment <= calls.size(); ++moment) {
            const crash::Call& call = calls[moment - 1];
            SCOPED_TRACE(format("%s, killed after the %s of %s (%zu of %zu)", row.save, call.kind, call.file,
                                moment, calls.size()));
            prepare();
            const pid_t saver = fork();
            if (saver == 0) {
                // Armed in the child alone, after the fork, so preparing does not use up the
                // count. If the repeated save makes fewer calls than the recorded one, the child
                // reaches _exit(0) and the check for SIGKILL fails.
                crash::killAfter(static_cast<int>(moment));
                saveTheStar();
                _exit(0);
            }
            int status = 0;
            waitpid(saver, &status, 0);
            ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

            const Found next = start();
            EXPECT_EQ(next.outcome, Outcome::sound);
            std::vector<std::string> earlier = next.names;
            // Whether the new star is there depends on the side of the commit on which the kill
            // fell, and both are right. The stars from before have no such freedom.
            std::erase(earlier, "New");
            EXPECT_EQ(earlier, before);
            EXPECT_THAT(unfinishedFiles(), IsEmpty());

            // Halving the list forces the next start to use the copy. If the kill fell after the
            // row was committed but before the copy was replaced, the start above must have
            // brought the copy up to date, or the names would differ here. The music is compared
            // with that start, not with a fixed value, since the kill may precede the switch.
            fs::resize_file(file(LoginsTable::fileName), fs::file_size(file(LoginsTable::fileName)) / 2);
            const Found afterDamage = start();
            EXPECT_EQ(afterDamage.outcome, Outcome::restored);
            EXPECT_EQ(afterDamage.names, next.names) << "the copy holds what the list held at the start";
            EXPECT_EQ(afterDamage.musicOn, next.musicOn);
        }
    }
}

TEST_F(Storage, ACopyThatIsDamagedAloneIsWrittenAgainAtTheNextStart) {
    const std::string copy = copyOf(LoginsTable::fileName);
    const std::string keyCopy = copyOf(sealKeyFile);
    struct Case {
        const char* damage;
        /// Given the bytes of the copy as it was when only the first star was saved.
        std::function<void(const std::string& older)> make;
    };
    const Case cases[] = {
        {"garbage",
         [&](auto&) {
             // The fixed seed gives the same bytes on every run: the first step is 7 * 69069 + 1 =
             // 483484, whose lowest byte is 156. Zero bytes and bytes outside ASCII occur too,
             // unlike in the runs of 'x' used elsewhere.
             std::string garbage(5000, '\0');
             std::ranges::generate(
                 garbage, [seed = 7u]() mutable { return static_cast<char>(seed = seed * 69069 + 1); });
             std::ofstream(file(copy), std::ios::binary) << garbage;
         }},
        {"cut short", [&](auto&) { fs::resize_file(file(copy), fs::file_size(file(copy)) / 2); }},
        {"cut to nothing", [&](auto&) { fs::resize_file(file(copy), 0); }},
        {"an older copy",
         [&](const std::string& older) { std::ofstream(file(copy), std::ios::binary) << older; }},
        {"missing", [&](auto&) { fs::remove(file(copy)); }},
        {"its key's copy missing", [&](auto&) { fs::remove(file(keyCopy)); }},
        {"its key's copy another key", [&](auto&) { std::ofstream(file(keyCopy)) << std::string(32, 'k'); }},
        {"its key's copy a folder",
         [&](auto&) { fs::remove(file(keyCopy)), fs::create_directories(file(keyCopy) / "inside"); }},
        {"beside halves of copies that a crash left",
         [&](auto&) {
             // Leaves halves for the list, its copy and the key's copy, all of which the next
             // start has to clear away.
             for (const std::string& name : {copy, keyCopy, std::string(LoginsTable::fileName)})
                 std::ofstream(file(name + ".new")) << "half";
         }},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.damage);
        clearDataFolder();
        std::string older;
        {
            // The inner scope releases the table before the copy is damaged, so that nothing done
            // on closing can repair it beforehand.
            const auto table = open();
            save(*table, "First");
            older = bytesOf(file(copy));
            save(*table, "Second");
            table->setMusicStatus(false);
        }
        row.make(older);
        {
            // The list and its key are intact, so this start reports no trouble and puts nothing
            // aside, yet it has to mend the copies on the way.
            const LoginsTable::Rescue rescue = make<LoginsTable>()->openRescuing();
            EXPECT_EQ(rescue.outcome, Outcome::sound);
            EXPECT_EQ(rescue.putAside, "");
            EXPECT_THAT(unfinishedFiles(), IsEmpty());
        }

        // Now the list is unusable and only the mended copy is left. Had the older copy been kept,
        // this start would find "First" alone, with the music on.
        spoilTheList();
        const Found restored = start();
        EXPECT_EQ(restored.outcome, Outcome::restored);
        EXPECT_THAT(restored.names, ElementsAre("First", "Second"));
        EXPECT_FALSE(restored.musicOn);
    }
}

TEST_F(Storage, AFullDiskIsReportedAndLeavesTheListAsItWasUntilThereIsRoom) {
    const auto table = open();
    save(*table, "First");
    {
        // While the limit stands, a save, a switch and a removal must each report failure. It is
        // lifted at the closing brace, and the same table must then read exactly as it did before.
        FileSizeLimit full(1024);
        EXPECT_EQ(save(*table, "Second")->primaryKey, 0);
        EXPECT_FALSE(table->setMusicStatus(false));
        EXPECT_FALSE(table->remove(1));
    }
    EXPECT_THAT(savedNames(*table), ElementsAre("First"));
    EXPECT_TRUE(table->getMusicStatus());

    // The star goes in, and its copy cannot follow.
    const fs::path blocked =
        dataFolder / (LoginsTable::fileName + std::string(LoginsTable::copySuffix) + ".new");
    // The folder takes the name under which the copy is first written, and its content keeps a
    // plain remove from clearing it. The save still succeeds with a key other than 0, since the
    // star is in the list; only keepCopy() tells that the copy is behind.
    fs::create_directories(blocked / "in the way");
    EXPECT_NE(save(*table, "Second")->primaryKey, 0);
    EXPECT_FALSE(table->keepCopy());
    fs::remove_all(blocked);
    EXPECT_TRUE(table->keepCopy());
    fs::remove(dataFolder / LoginsTable::fileName);
    const auto restored = make<LoginsTable>();
    EXPECT_EQ(restored->openRescuing().outcome, Outcome::restored);
    EXPECT_THAT(savedNames(*restored), ElementsAre("First", "Second"));
}

TEST_F(Storage, AListThatCannotBePutBackOnAFullDiskIsItsCopyWhichStaysUntouchedUntilThereIsRoom) {
    const std::string copy = copyOf(LoginsTable::fileName);
    struct Case {
        const char* damage;
        std::function<void()> make;
        size_t keptAside;
    };
    const Case cases[] = {
        {"deleted", [&] { fs::remove(file(LoginsTable::fileName)); }, 0},
        {"garbage", [&] { spoilTheList(); }, 1},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.damage);
        saveTwoStars();
        row.make();
        const std::string copied = bytesOf(file(copy));
        const auto table = make<LoginsTable>();
        {
            FileSizeLimit full(1024);
            // Unwritable means that the table was read from the copy but the list could not be put
            // back. The table goes on working: "Third" gets a key although nothing reaches the
            // disk, and it lasts only as long as this object until keepCopy() succeeds.
            EXPECT_EQ(table->openRescuing().outcome, Outcome::unwritable);
            EXPECT_THAT(savedNames(*table), ElementsAre("First", "Second"));
            EXPECT_FALSE(table->getMusicStatus());
            EXPECT_NE(save(*table, "Third")->primaryKey, 0);
            table->setSFXStatus(false);
            EXPECT_FALSE(table->keepCopy()) << "as at quit";
            EXPECT_THAT(savedNames(*table), ElementsAre("First", "Second", "Third"));
        }
        EXPECT_EQ(bytesOf(file(copy)), copied);
        EXPECT_FALSE(fs::exists(file(LoginsTable::fileName))) << "no list that holds less than its copy";
        // Garbage is put aside even on the full disk, while a deleted list leaves nothing to put
        // aside.
        EXPECT_EQ(filesPutAside(LoginsTable::fileName).size(), row.keptAside);

        // This one call writes the list back as well as the copy. The start that follows is sound,
        // not restored, and holds "Third"; with the list deleted again, the copy gives the same
        // three names.
        EXPECT_TRUE(table->keepCopy()) << "once there is room";
        EXPECT_NE(bytesOf(file(copy)), copied);
        const Found next = start();
        EXPECT_EQ(next.outcome, Outcome::sound);
        EXPECT_THAT(next.names, ElementsAre("First", "Second", "Third"));
        EXPECT_FALSE(next.musicOn);
        fs::remove(file(LoginsTable::fileName));
        EXPECT_THAT(start().names, ElementsAre("First", "Second", "Third"));
        EXPECT_FALSE(open()->getSFXStatus());
    }
}

TEST_F(Storage, AKeyThatCannotBePutBackIsStoodInForByItsCopyAndNoNewKeyIsMade) {
    const fs::path key = file(sealKeyFile);
    const fs::path keyCopy = file(copyOf(sealKeyFile));
    saveTwoStars();
    const std::string theKey = bytesOf(key);
    fs::resize_file(key, 1);
    {
        const auto table = make<LoginsTable>();
        {
            // With no room for even one byte, the cut key can be moved aside but not replaced. Its
            // copy then serves for reading, while a save is refused with key 0 and no new key is
            // made, which could not open the stars already there.
            FileSizeLimit full(0);
            const LoginsTable::Rescue rescue = table->openRescuing();
            EXPECT_EQ(rescue.outcome, Outcome::unwritable);
            EXPECT_EQ(rescue.fault, Fault::key);
            EXPECT_FALSE(fs::exists(key)) << "the cut key is kept aside";
            EXPECT_THAT(savedNames(*table), ElementsAre("First", "Second"));
            EXPECT_EQ(save(*table, "Third")->primaryKey, 0);
        }
        // The same table recovers without a new start: with room again, the save puts back the
        // former key, byte for byte, and then stores the star.
        EXPECT_NE(save(*table, "Third")->primaryKey, 0);
        EXPECT_EQ(bytesOf(key), theKey);
        EXPECT_EQ(bytesOf(keyCopy), theKey);

        // Lost while the game runs, the key comes back from its copy at the next star.
        fs::remove(key);
        EXPECT_THAT(savedNames(*table), ElementsAre("First", "Second", "Third"));
        EXPECT_NE(save(*table, "Fourth")->primaryKey, 0);
        EXPECT_EQ(bytesOf(key), theKey);
    }
    const std::vector<std::string> aside = filesPutAside(sealKeyFile);
    // Only the key cut to 1 byte was put aside. The later deletion left nothing to keep, so the
    // count stays at one.
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(fs::file_size(file(aside[0])), 1u);
    const Found next = start();
    EXPECT_EQ(next.outcome, Outcome::sound);
    EXPECT_THAT(next.names, ElementsAre("First", "Second", "Third", "Fourth"));
    spoilTheList();
    EXPECT_THAT(start().names, ElementsAre("First", "Second", "Third", "Fourth"));
    EXPECT_EQ(bytesOf(keyCopy), theKey);
}

TEST_F(Storage, AListsCopyThatEitherKeyOpensIsGoodAndTheKeysCopyIsWrittenAgainFromTheKeyAtOnce) {
    const fs::path key = file(sealKeyFile);
    const fs::path keyCopy = file(copyOf(sealKeyFile));
    struct Case {
        const char* damage;
        std::function<void()> make;
        bool isFolder = false;
    };
    const Case cases[] = {
        {"deleted", [&] { fs::remove(keyCopy); }},
        {"another key", [&] { std::ofstream(keyCopy) << std::string(32, 'k'); }},
        {"cut short", [&] { fs::resize_file(keyCopy, 5); }},
        {"a folder", [&] { fs::remove(keyCopy), fs::create_directories(keyCopy / "inside"); }, true},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.damage);
        saveTwoStars();
        const std::string theKey = bytesOf(key);
        row.make();
        // The list has to come from its copy while the key's copy is bad. Judged by the key's copy
        // alone, the list's copy would look damaged and both stars would be lost; the real key
        // still opens it, so it must not be put aside.
        spoilTheList();
        const Found found = start();
        EXPECT_EQ(found.outcome, Outcome::restored);
        EXPECT_THAT(found.names, ElementsAre("First", "Second"));
        EXPECT_FALSE(found.musicOn);
        EXPECT_THAT(filesPutAside(copyOf(LoginsTable::fileName)), IsEmpty());
        EXPECT_EQ(bytesOf(key), theKey);
        EXPECT_TRUE(fs::is_regular_file(keyCopy));
        EXPECT_EQ(bytesOf(keyCopy), theKey);
        const std::vector<std::string> keptAside = filesPutAside(copyOf(sealKeyFile));
        // A bad file is simply replaced, but a folder in its place is moved aside with what it
        // holds.
        EXPECT_EQ(keptAside.size(), row.isFolder ? 1u : 0u);
        if (row.isFolder && !keptAside.empty()) {
            EXPECT_TRUE(fs::exists(file(keptAside[0]) / "inside")) << "a folder is kept aside whole";
        }
    }
}

TEST_F(Storage, EveryDamageWithTheDiskFullingAtAnyMomentOfThatStartLosesNoStarOnceThereIsRoom) {
    const fs::path list = file(LoginsTable::fileName);
    const fs::path key = file(sealKeyFile);
    const fs::path copy = file(copyOf(LoginsTable::fileName));
    const fs::path keyCopy = file(copyOf(sealKeyFile));
    struct Case {
        const char* damage;
        /// Given the bytes of the list's copy as it was when only the first star was saved.
        std::function<void(const std::string& older)> make;
    };
    const Case cases[] = {
        {"the list deleted", [&](auto&) { fs::remove(list); }},
        {"the list cut to half its size", [&](auto&) { fs::resize_file(list, fs::file_size(list) / 2); }},
        {"the list cut to nothing", [&](auto&) { fs::resize_file(list, 0); }},
        {"garbage over the list", [&](auto&) { spoilTheList(); }},
        {"the list failing SQLite's check", [&](auto&) { breakItsIndex(); }},
        {"the key deleted", [&](auto&) { fs::remove(key); }},
        {"the key replaced by another", [&](auto&) { std::ofstream(key) << std::string(32, 'k'); }},
        {"the key cut to 1 byte", [&](auto&) { fs::resize_file(key, 1); }},
        {"garbage over the copy", [&](auto&) { std::ofstream(copy) << std::string(5000, 'x'); }},
        {"the copy cut short", [&](auto&) { fs::resize_file(copy, fs::file_size(copy) / 2); }},
        {"an older copy", [&](const std::string& older) { std::ofstream(copy, std::ios::binary) << older; }},
        {"the copy deleted", [&](auto&) { fs::remove(copy); }},
        {"the key's copy deleted", [&](auto&) { fs::remove(keyCopy); }},
        {"the key's copy replaced", [&](auto&) { std::ofstream(keyCopy) << std::string(32, 'k'); }},
        {"the key's copy a folder", [&](auto&) { fs::remove(keyCopy), fs::create_directory(keyCopy); }},
        {"halves of copies left",
         [&](auto&) {
             for (const fs::path& name : {list, copy, keyCopy})
                 std::ofstream(name.string() + ".new") << "half";
         }},
        {"the key's copy deleted and garbage over the list",
         [&](auto&) { fs::remove(keyCopy), spoilTheList(); }},
    };
    for (const Case& row : cases) {
        row.make(saveTwoStars());
        // This first start with the damage only serves to count its calls, and what it finds is
        // ignored. The count sets how many rounds follow: with 9 calls there would be 10, the last
        // of them with room throughout.
        full_disk::fillAt(dataFolder, 0);
        start();
        const int moments = full_disk::calls();
        full_disk::makeRoom();
        // From the first write, sync or rename of the start, from the second, and so on, to a start whose
        // every call has room.
        for (int full = 1; full <= moments + 1; ++full) {
            SCOPED_TRACE(format("%s, the disk full from the %d%s of %d calls", row.damage, full,
                                full == 1 ? "st" : "th", moments));
            row.make(saveTwoStars());
            {
                // The disk is set to fill only after the damage is done, so the count covers the
                // start alone. Its outcome is not checked, as it depends on the call that fails;
                // both stars and the switch must be readable whichever it is.
                const auto table = make<LoginsTable>();
                full_disk::fillAt(dataFolder, full);
                table->openRescuing();
                EXPECT_THAT(savedNames(*table), ElementsAre("First", "Second"));
                EXPECT_FALSE(table->getMusicStatus());
                full_disk::makeRoom();
                // Once there is room, the same table has to accept a star and write its copy. The
                // list is spoiled afterwards, so all three names can come only from that copy.
                EXPECT_NE(save(*table, "Third")->primaryKey, 0);
                EXPECT_TRUE(table->keepCopy()) << "as at quit";
            }
            spoilTheList();
            const Found found = start();
            EXPECT_EQ(found.outcome, Outcome::restored);
            EXPECT_THAT(found.names, ElementsAre("First", "Second", "Third"));
            EXPECT_FALSE(found.musicOn);
        }
    }
}

TEST_F(Storage, OnlyBareNamesAreFiles) {
    // The rule is a bare name, not merely a path that stays within the folder: "a/b" is refused
    // like "../up". A refused name gives an empty path, and a Database made with it stays closed.
    for (const char* name : {"", ".", "..", "../up", "/etc/passwd", "a/b"}) {
        EXPECT_EQ(FileOperation::getFilePath(name), "") << name;
        EXPECT_FALSE(Database(name).isOpen()) << name;
    }
}

} // namespace
} // namespace vantor
