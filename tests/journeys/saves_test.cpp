// The list of stars on this computer: put back from its copy when it is damaged, and never lost to a write
// that fails.
#include "foundation/storage/file_operation.h"
#include "support/file_size_limit.h"
#include "support/game_test.h"

#include <fstream>
#include <regex>

namespace vantor::test {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

constexpr rlim_t fullDisk = 1024;

class SavedStars : public GameTest {
protected:
    fs::path file(const std::string& name) const { return dataFolder / name; }
    void spoilTheList() const { std::ofstream(file(LoginsTable::fileName)) << std::string(5000, 'x'); }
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
        FileSizeLimit full(fullDisk);
        house().endTutorial(1);
    }
};

TEST_F(SavedStars, ADamagedListComesBackFromItsCopyOrIsPutAsideWithOneAlert) {
    addSavedStar({.name = "Ziggy"});
    spoilTheList();
    EXPECT_EQ(launchPastAlert().title, text("Saves_Restored_Title"));
    logIn("Ziggy");

    settle();
    spoilTheList();
    fs::remove(file(LoginsTable::fileName + std::string(LoginsTable::copySuffix)));
    const ShownAlert lost = launchPastAlert();
    EXPECT_EQ(lost.title, text("Saves_Lost_Title"));
    std::smatch aside;
    ASSERT_TRUE(std::regex_search(lost.message, aside,
                                  std::regex("\n(vantor_db\\.db\\.damaged-20270115-0800[0-9]{2})\n")))
        << lost.message;
    EXPECT_TRUE(lost.message.ends_with("\n" + dataFolder.string()));
    EXPECT_EQ(fs::file_size(file(aside.str(1))), 5000u);
    EXPECT_TRUE(showsKey("Intro_CreateAStar"));

    launch();
    EXPECT_TRUE(host.alerts.empty()) << "the fresh list is sound";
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
    tap("Settings_SFXOn");
    EXPECT_TRUE(host.alerts.empty());

    launch();
    tap("Intro_ChooseCreatePlayer");
    createStar("Vega");
    finishTutorialOnAFullDisk();
    expectNotSavedAlert();
    launch();
    EXPECT_TRUE(shows("Nova") && shows("Vega"));
    EXPECT_TRUE(host.alerts.empty());

    tap("Edit");
    {
        FileSizeLimit full(fullDisk);
        tap("Nova");
        expectNotSavedAlert();
    }
    EXPECT_FALSE(shows("Nova"));
    launch();
    EXPECT_FALSE(shows("Nova")) << "the removal was written at exit";
    EXPECT_TRUE(shows("Vega"));
}

} // namespace
} // namespace vantor::test
