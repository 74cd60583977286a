// The list of stars on this computer: put back from its copy when it is damaged, and never lost to a write
// that fails.
#include "app/native_init.h"
#include "foundation/storage/file_operation.h"
#include "foundation/storage/password_seal.h"
#include "support/file_size_limit.h"
#include "support/game_test.h"

#include <fstream>
#include <map>
#include <regex>

namespace vantor::test {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

// Damages, deletes or blocks the saved list of stars and the key that seals its passwords, then
// starts the game again and checks the alert, the stars shown and the files left behind. The tests
// write straight into the data folder, so the game should be stopped or settled first and launched
// afterwards to notice. A FileSizeLimit makes writes fail for as long as it is in scope, so the
// braces around it decide which writes are hit.
constexpr rlim_t fullDisk = 1024;

class SavedStars : public GameTest {
protected:
    fs::path file(const std::string& name) const { return dataFolder / name; }
    // The list and the key use the same suffix, so this serves both.
    static std::string copyOf(const std::string& name) { return name + LoginsTable::copySuffix; }
    // Read as binary, so that contents can be compared byte for byte. A file that is not there
    // gives an empty string, not an error.
    std::string bytesOf(const std::string& name) const {
        std::ifstream stream(file(name), std::ios::binary);
        return {std::istreambuf_iterator<char>(stream), {}};
    }
    // Opening the stream empties the file, so nothing of the real list remains. The stream is a
    // temporary and closes at the end of the statement, before the game can read the file.
    void spoilTheList() const { std::ofstream(file(LoginsTable::fileName)) << std::string(5000, 'x'); }
    /// The files of the data folder that the game has put aside.
    std::vector<std::string> putAside() const {
        std::vector<std::string> aside;
        for (const auto& entry : fs::directory_iterator(dataFolder)) {
            // Matches by the marker in the name, whichever file was put aside. The order of the
            // result is unspecified, so use it for emptiness or for removal.
            if (entry.path().filename().string().find(".damaged-") != std::string::npos)
                aside.push_back(entry.path().filename());
        }
        return aside;
    }
    // Changes a setting that is stored beside the stars, so that a test can tell the latest list
    // from an older one.
    void switchMusicOff() const { make<LoginsTable>()->setMusicStatus(false); }
    // Takes the alert off the host, then makes sure that no second one waits behind it. The folder
    // must stand on a line of its own, hence the line breaks on both sides.
    void expectNotSavedAlert() {
        const ShownAlert alert = answerAlert();
        EXPECT_EQ(alert.title, text("Saves_NotSaved_Title"));
        EXPECT_THAT(alert.message, HasSubstr("\n" + dataFolder.string() + "\n"));
        EXPECT_TRUE(host.alerts.empty());
    }
    /// To the choose or create screen, past the one alert that the launch shows.
    ShownAlert launchPastAlert() {
        startGame();
        wait(4.5);
        const ShownAlert alert = answerAlert();
        EXPECT_TRUE(host.alerts.empty());
        tap("Generic_Continue");
        wait(0.4);
        return alert;
    }
    /// As the last stage of the tutorial does.
    void finishTutorialOnAFullDisk() {
        // The limit ends with this function, so it hits the write that ends the tutorial and
        // nothing that the test does afterwards.
        FileSizeLimit full(fullDisk);
        house().endTutorial(1);
    }
};

TEST_F(SavedStars, ADamagedListComesBackFromItsCopyOrIsPutAsideWithOneAlert) {
    addSavedStar({.name = "Ziggy"});
    spoilTheList();
    EXPECT_EQ(launchPastAlert().title, text("Saves_Restored_Title"));
    logIn("Ziggy");

    // The list is spoilt a second time, now without its copy, so there is nothing to restore from
    // and the game must begin with an empty list.
    settle();
    spoilTheList();
    fs::remove(file(LoginsTable::fileName + std::string(LoginsTable::copySuffix)));
    const ShownAlert lost = launchPastAlert();
    EXPECT_EQ(lost.title, text("Saves_Lost_Title"));
    std::smatch aside;
    // The last two digits of the time are left open, so the launch may take some seconds but must
    // stay within the same minute of the test's clock.
    ASSERT_TRUE(std::regex_search(lost.message, aside,
                                  std::regex("\n(vantor_db\\.db\\.damaged-20270115-0800[0-9]{2})\n")))
        << lost.message;
    EXPECT_TRUE(lost.message.ends_with("\n" + dataFolder.string()));
    // The size of the garbage shows that the spoilt file itself was kept, not a new one written
    // under that name.
    EXPECT_EQ(fs::file_size(file(aside.str(1))), 5000u);
    EXPECT_TRUE(showsKey("Intro_CreateAStar"));

    launch();
    EXPECT_TRUE(host.alerts.empty()) << "the fresh list is sound";
}

TEST_F(SavedStars, ACopyDamagedAloneIsHealedAtTheNextStartWithNoAlertAndLaterPutsTheListBack) {
    const std::string copy = copyOf(LoginsTable::fileName);
    addSavedStar({.name = "Ziggy"});
    // Taken while Ziggy is the sole star, so it is a sound copy that is merely out of date.
    const std::string older = bytesOf(copy);
    addSavedStar({.name = "Stardust"});
    switchMusicOff();
    std::map<std::string, std::string> saved;
    // List, key and both copies are kept as one set, so that a case never mixes a list with files
    // from the case before.
    for (const std::string& name :
         {std::string(LoginsTable::fileName), copy, std::string(sealKeyFile), copyOf(sealKeyFile)})
        saved[name] = bytesOf(name);

    struct Case {
        const char* damage;
        std::function<void()> make;
    };
    const Case cases[] = {
        {"garbage", [&] { std::ofstream(file(copy)) << std::string(5000, '\x93'); }},
        {"cut short", [&] { fs::resize_file(file(copy), fs::file_size(file(copy)) / 2); }},
        {"an older copy", [&] { std::ofstream(file(copy), std::ios::binary) << older; }},
        {"missing", [&] { fs::remove(file(copy)); }},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.damage);
        nativeShutdown(); // the game has stopped when its folder is damaged
        for (const auto& [name, bytes] : saved)
            std::ofstream(file(name), std::ios::binary) << bytes;
        row.make();
        launch();
        EXPECT_TRUE(host.alerts.empty());
        EXPECT_TRUE(shows("Ziggy") && shows("Stardust"));
        EXPECT_THAT(putAside(), testing::IsEmpty());

        // With the list spoilt, the stars can come from the copy alone. Had the launch left the
        // older copy in place, Stardust would be missing and the music still on.
        spoilTheList();
        EXPECT_EQ(launchPastAlert().title, text("Saves_Restored_Title"));
        EXPECT_TRUE(shows("Ziggy") && shows("Stardust"));
        EXPECT_FALSE(core().options.musicOn);
        // The spoilt list was put aside just now, and the next case expects to find no such file.
        for (const std::string& aside : putAside())
            fs::remove(file(aside));
    }
}

TEST_F(SavedStars, AMissingKeyIsToldAsTheKeysFaultAndComesBackAloneFromItsCopy) {
    addSavedStar({.name = "Ziggy"});
    addSavedStar({.name = "Stardust"});
    const std::string list = bytesOf(LoginsTable::fileName);
    fs::remove(file(sealKeyFile));
    const ShownAlert restored = launchPastAlert();
    EXPECT_EQ(restored.title, text("Saves_KeyRestored_Title"));
    // When the key alone is missing, the list must not be rewritten or put aside.
    EXPECT_EQ(bytesOf(LoginsTable::fileName), list);
    EXPECT_THAT(putAside(), testing::IsEmpty());
    logIn("Ziggy"); // with the password that the key unseals

    settle();
    // Without the key and its copy the list is intact but its passwords cannot be unsealed, so it
    // is put aside like a damaged one.
    fs::remove(file(sealKeyFile));
    fs::remove(file(copyOf(sealKeyFile)));
    const ShownAlert lost = launchPastAlert();
    EXPECT_EQ(lost.title, text("Saves_KeyLost_Title"));
    EXPECT_THAT(lost.message, HasSubstr(text("Saves_KeyLost_Message")));
    std::smatch aside;
    ASSERT_TRUE(std::regex_search(lost.message, aside, std::regex("\n(vantor_db\\.db\\.damaged-[0-9-]+)\n")))
        << lost.message;
    EXPECT_TRUE(lost.message.ends_with("\n" + dataFolder.string()));
    EXPECT_EQ(bytesOf(aside.str(1)), list) << "kept untouched, for the day its key is found";
    EXPECT_TRUE(showsKey("Intro_CreateAStar"));
}

TEST_F(SavedStars, AStarThatCannotBeWrittenStaysAndIsWrittenAtTheNextChangeOrAtExit) {
    launch();
    createStar("Nova");
    finishTutorialOnAFullDisk();
    expectNotSavedAlert();
    pressBack();
    answerAlert(AlertId::quitHouse, confirmButton);
    logIn("Nova"); // still in the list
    closeNewsAndPopUps();
    tap("hud_icon_settings.png");
    // Any change of a setting writes the list, and with room on the disk this also brings in Nova,
    // whose own write failed.
    tap("Settings_SFXOn");
    EXPECT_TRUE(host.alerts.empty());

    launch();
    tap("Intro_ChooseCreatePlayer");
    createStar("Vega");
    finishTutorialOnAFullDisk();
    expectNotSavedAlert();
    // Launching ends the running game first, and that exit is what writes Vega.
    launch();
    EXPECT_TRUE(shows("Nova") && shows("Vega"));
    EXPECT_TRUE(host.alerts.empty());

    tap("Edit");
    {
        // The removal shows on the screen at once although it cannot be written yet.
        FileSizeLimit full(fullDisk);
        tap("Nova");
        expectNotSavedAlert();
    }
    EXPECT_FALSE(shows("Nova"));
    launch();
    EXPECT_FALSE(shows("Nova")) << "the removal was written at exit";
    EXPECT_TRUE(shows("Vega"));
}

TEST_F(SavedStars, OnAFullDiskTheCopiesStandInForAListOrKeyThatCannotBePutBackUntilThereIsRoom) {
    struct Case {
        const char* damage;
        std::function<void()> make;
        /// Else the next change writes them back.
        bool writtenBackAtQuit = false;
    };
    // The last two cases do the same damage and differ in when the files are written back.
    const Case cases[] = {
        {"garbage over the list", [&] { spoilTheList(); }},
        {"the list deleted", [&] { fs::remove(file(LoginsTable::fileName)); }, true},
        {"the key cut to 1 byte", [&] { fs::resize_file(file(sealKeyFile), 1); }},
        {"the key cut to 1 byte", [&] { fs::resize_file(file(sealKeyFile), 1); }, true},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(
            format("%s, written back at %s", row.damage, row.writtenBackAtQuit ? "quit" : "the next star"));
        nativeShutdown();
        // Also clears what the case before put aside, so that each case begins without stars.
        for (const auto& entry : fs::directory_iterator(dataFolder)) {
            if (entry.path().filename().string().starts_with("vantor"))
                fs::remove(entry.path());
        }
        addSavedStar({.name = "Ziggy"});
        addSavedStar({.name = "Stardust"});
        switchMusicOff();
        const std::string copy = bytesOf(copyOf(LoginsTable::fileName));
        row.make();
        {
            // With 0 not even a very short file can be written, where the limit of 1024 would let
            // it through.
            FileSizeLimit full(0);
            EXPECT_EQ(launchPastAlert().title, text("Saves_NotSaved_Title"));
        }
        EXPECT_TRUE(shows("Ziggy") && shows("Stardust"));
        EXPECT_FALSE(core().options.musicOn);
        logIn("Stardust");
        pressBack();
        answerAlert(AlertId::quitHouse, confirmButton);
        EXPECT_EQ(bytesOf(copyOf(LoginsTable::fileName)), copy) << "untouched while the list is owed";
        if (row.writtenBackAtQuit) {
            nativeShutdown();
            // With both copies gone, a launch without an alert proves that quitting wrote a sound
            // list and key.
            fs::remove(file(copyOf(LoginsTable::fileName)));
            fs::remove(file(copyOf(sealKeyFile)));
            launch();
            EXPECT_TRUE(host.alerts.empty()) << "the list and its key are whole";
        }

        tap("Intro_ChooseCreatePlayer");
        createStar("Nova");
        house().endTutorial(1);
        EXPECT_TRUE(host.alerts.empty()) << "there is room again";
        // Spoiling the list makes the copy answer for all three stars, which shows that the copy
        // was renewed together with the list.
        spoilTheList();
        EXPECT_EQ(launchPastAlert().title, text("Saves_Restored_Title"));
        EXPECT_TRUE(shows("Ziggy") && shows("Stardust") && shows("Nova"));
        EXPECT_FALSE(core().options.musicOn);
        logIn("Ziggy");
    }
}

} // namespace
} // namespace vantor::test
