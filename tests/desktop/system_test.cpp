// Options, folders, the calendar and the frame clock.
#include "desktop/calendar.h"
#include "desktop/desk.h"
#include "desktop/folders.h"
#include "desktop/frame_clock.h"
#include "desktop/options.h"

#include <fstream>

namespace vantor::desktop {
namespace {

using namespace std::chrono_literals;
using testing::FieldsAre;
using testing::HasSubstr;

class CommandLine : public Desk {
protected:
    std::variant<Options, int> parse(std::vector<const char*> arguments) {
        out = errors = {};
        arguments.insert(arguments.begin(), "vantor");
        std::ostringstream outStream, errorStream;
        auto result =
            parseOptions(static_cast<int>(arguments.size()), arguments.data(), outStream, errorStream);
        out = outStream.str();
        errors = errorStream.str();
        return result;
    }

    std::string out;
    std::string errors;
};

TEST_F(CommandLine, GivesDefaultsAndTakesEveryOption) {
    EXPECT_THAT(std::get<Options>(parse({})),
                FieldsAre(home / ".local/share/vantor", "", "", Language::english, testing::_, false));
    setenv("XDG_DATA_HOME", "/data", 1);
    EXPECT_EQ(std::get<Options>(parse({})).dataFolder, "/data/vantor");

    const char* file = VANTOR_ASSETS "/CREDITS.md";
    EXPECT_THAT(std::get<Options>(parse({"--data-dir", "saves", "--server", "https://a.b:1/", "--ca-file",
                                         file, "--language", "fr", "--location", "-33.9,18.4", "--verbose"})),
                FieldsAre("saves", "https://a.b:1", file, Language::french, FieldsAre(-33.9, 18.4), true));

    EXPECT_EQ(std::get<int>(parse({"--help"})), 0);
    EXPECT_THAT(out, HasSubstr("--location LAT,LON"));
}

TEST_F(CommandLine, ABadOptionGetsOneLineThatNamesIt) {
    const std::vector<const char*> cases[] = {
        {"--colour"},
        {"--language", "de"},
        {"--location", "51"},
        {"--location", "91,0"},
        {"--location", "1,2x"},
        {"--location", "nan,0"},
        {"--server", "ftp://a"},
        {"--server", "https://"},
        {"--server", "http://a.b:8443"},
        {"--data-dir"},
        {"--ca-file", "/absent", "--server", "https://a"},
    };
    for (const auto& arguments : cases) {
        EXPECT_THAT(parse(arguments), testing::VariantWith<int>(testing::Ne(0))) << arguments.back();
        EXPECT_THAT(errors, HasSubstr(arguments.front()));
        EXPECT_EQ(std::ranges::count(errors, '\n'), 1) << errors;
    }
    parse({"--server", "http://a.b:8443"});
    EXPECT_THAT(errors, HasSubstr("only talks to a server over https://"));
}

using Folders = Desk;

TEST_F(Folders, ANewDataFolderIsPrivateAndAFileIsRefused) {
    EXPECT_FALSE(prepareDataFolder(home / "a/b"));
    EXPECT_FALSE(prepareDataFolder(home / "a/b"));
    EXPECT_EQ(std::filesystem::status(home / "a/b").permissions(), std::filesystem::perms::owner_all);
    std::ofstream(home / "file") << "x";
    EXPECT_TRUE(prepareDataFolder(home / "file"));
}

TEST_F(Folders, PicturesGoWhereTheUserKeepsThemAndOverwriteNothing) {
    std::ofstream(home / "shot.png") << "x";
    EXPECT_EQ(saveToPictures(home / "shot.png", "Star"), home / "Pictures/Star.png");
    EXPECT_EQ(saveToPictures(home / "shot.png", "Star"), home / "Pictures/Star (2).png");
    EXPECT_EQ(saveToPictures(home / "absent.png", "Star"), "");

    std::filesystem::create_directory(home / ".config");
    std::ofstream(home / ".config/user-dirs.dirs") << "# Folders\nXDG_PICTURES_DIR=\"$HOME/Mes images\"\n";
    EXPECT_EQ(saveToPictures(home / "shot.png", "Star"), home / "Mes images/Star.png");
}

TEST(Calendar, GivesLocalTimeCountedFromOne) {
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    tzset();
    EXPECT_THAT(calendarParts(0), FieldsAre(1970, 1, 1, 1, 1, 0, 0, 3600));
    EXPECT_THAT(calendarParts(4 * 86400), FieldsAre(1970, 1, 2, 5, 1, 0, 0, 3600));
    EXPECT_THAT(calendarParts(1719786615.9), FieldsAre(2024, 7, 27, 1, 0, 30, 15, 7200));
    EXPECT_GT(calendarParts(1e300).year, 9999);
    EXPECT_EQ(calendarParts(NAN).year, 1970);
}

TEST(FrameClock, StepsSixtyTimesASecondOnAnyDisplayAndSkipsAStall) {
    for (const auto refresh : {7ms, 16ms, 50ms}) {
        FrameClock clock({});
        FrameClock::Time now;
        int steps = 0;
        for (; now < FrameClock::Time(10s); now += refresh)
            steps += clock.takeDueSteps(now);
        EXPECT_NEAR(steps, 600, 3);
        EXPECT_EQ(clock.takeDueSteps(now + 5s), 1);
    }
}

} // namespace
} // namespace vantor::desktop
