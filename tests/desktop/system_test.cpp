// Options, folders, the calendar and the frame clock.
#include "desktop/calendar.h"
#include "desktop/desk.h"
#include "desktop/folders.h"
#include "desktop/frame_clock.h"
#include "desktop/options.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <fstream>
#include <thread>

namespace vantor::desktop {
namespace {

using namespace std::chrono_literals;
using testing::FieldsAre;
using testing::HasSubstr;

class CommandLine : public Desk {
protected:
    // Puts a program name first, because parseOptions receives a whole argument vector. The result
    // is either the options or an exit status, and both texts belong to the latest call alone.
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
    // XDG_DATA_HOME takes the place of ~/.local/share, and the game's own folder name is still
    // appended to it.
    setenv("XDG_DATA_HOME", "/data", 1);
    EXPECT_EQ(std::get<Options>(parse({})).dataFolder, "/data/vantor");

    const char* file = VANTOR_ASSETS "/CREDITS.md";
    // The slash that ends the server address is dropped, so that paths such as "/android/..." can
    // be appended to it.
    EXPECT_THAT(std::get<Options>(parse({"--data-dir", "saves", "--server", "https://a.b:1/", "--ca-file",
                                         file, "--language", "fr", "--location", "-33.9,18.4", "--verbose"})),
                FieldsAre("saves", "https://a.b:1", file, Language::french, FieldsAre(-33.9, 18.4), true));

    EXPECT_EQ(std::get<int>(parse({"--help"})), 0);
    EXPECT_THAT(out, HasSubstr("--location LAT,LON"));
}

TEST_F(CommandLine, ABadOptionGetsOneLineThatNamesIt) {
    // The option to blame stands first in each row, because the loop looks for the front argument
    // in the message. In the last row the server is fine and the absent file has to be named.
    // Latitude 91 is out of range, "1,2x" has text left after the number, and "nan" reads as a
    // number but lies in no range.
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
    // A false result means success, and the second call shows that a folder which already exists
    // is accepted too.
    EXPECT_FALSE(prepareDataFolder(home / "a/b"));
    EXPECT_FALSE(prepareDataFolder(home / "a/b"));
    EXPECT_EQ(std::filesystem::status(home / "a/b").permissions(), std::filesystem::perms::owner_all);
    std::ofstream(home / "file") << "x";
    EXPECT_TRUE(prepareDataFolder(home / "file"));
}

TEST_F(Folders, PicturesGoWhereTheUserKeepsThemAndOverwriteNothing) {
    std::ofstream(home / "shot.png") << "x";
    // A name that is taken gets a number, so the second picture becomes "Star (2).png" and the
    // first stays as it was.
    EXPECT_EQ(saveToPictures(home / "shot.png", "Star"), home / "Pictures/Star.png");
    EXPECT_EQ(saveToPictures(home / "shot.png", "Star"), home / "Pictures/Star (2).png");
    // A source that can't be copied gives an empty path.
    EXPECT_EQ(saveToPictures(home / "absent.png", "Star"), "");

    std::filesystem::create_directory(home / ".config");
    // The user's own setting wins over ~/Pictures. The comment line has to be skipped and $HOME
    // replaced by the home folder.
    std::ofstream(home / ".config/user-dirs.dirs") << "# Folders\nXDG_PICTURES_DIR=\"$HOME/Mes images\"\n";
    EXPECT_EQ(saveToPictures(home / "shot.png", "Star"), home / "Mes images/Star.png");
}

/// The real game, on a virtual screen of SDL's own, with its built-in server.
class RealGame : public Desk {
protected:
    // Ends the games that a test left running, also after an ASSERT returned early. This runs
    // before the base fixture is destroyed, and waitpid leaves no zombies behind.
    ~RealGame() override {
        for (const pid_t game : running) {
            kill(game, SIGKILL);
            waitpid(game, nullptr, 0);
        }
    }

    // Starts the game on the test's data folder, with its error output in a file of the given name
    // under home. The SDL drivers are set in this process, and the child inherits them through
    // environ.
    pid_t start(const std::string& errors) {
        const std::string folder = dataFolder.string();
        const char* arguments[] = {VANTOR_PROGRAM, "--data-dir", folder.c_str(), nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, (home / errors).c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0600);
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        pid_t game = 0;
        EXPECT_EQ(
            posix_spawn(&game, VANTOR_PROGRAM, &actions, nullptr, const_cast<char**>(arguments), environ), 0);
        posix_spawn_file_actions_destroy(&actions);
        running.push_back(game);
        return game;
    }

    /// Waits until a game holds the folder, and its built-in server has written its certificate.
    bool awaitHolder() const {
        return within(std::chrono::seconds(60), [&] {
            // Opened without O_CREAT, so the probe can't create the lock file itself and fails
            // until a game has made it.
            const int file = open((dataFolder / lockFileName).c_str(), O_RDWR | O_CLOEXEC);
            // EWOULDBLOCK means that another open file holds the lock. Should the probe get the
            // lock instead, the close below gives it up again.
            const bool held = file >= 0 && flock(file, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
            if (file >= 0)
                close(file);
            return held && std::filesystem::exists(dataFolder / serverFolderName / "cert.pem");
        });
    }

    // Asks before it looks at the time, so the condition is tried at least once. It returns on the
    // first success without asking again, which matters for a condition like waitpid that succeeds
    // once per process.
    static bool within(std::chrono::seconds limit, const std::function<bool()>& done) {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (!done()) {
            if (std::chrono::steady_clock::now() > end)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return true;
    }

    // When waitpid returns, the process has ended and its locks are released, so another game can
    // start at once. The id leaves the list because the system may give it to another process,
    // which the destructor would then kill.
    void killGame(pid_t game) {
        kill(game, SIGKILL);
        waitpid(game, nullptr, 0);
        std::erase(running, game);
    }

    static mode_t modeOf(const std::filesystem::path& file) {
        // Zeroed first, so a file that is absent yields mode 0 and matches no expected mode.
        struct stat found {};
        lstat(file.c_str(), &found);
        return found.st_mode & 07777;
    }

    // A file that can't be opened reads as empty text.
    std::string bytesOf(const std::string& file) const {
        std::ifstream stream(home / file);
        return {std::istreambuf_iterator<char>(stream), {}};
    }

    const std::filesystem::path dataFolder = home / "stars";
    std::vector<pid_t> running;
};

TEST_F(RealGame, OneGameHoldsADataFolderUntilItEndsHoweverItEnds) {
    const pid_t first = start("first");
    ASSERT_TRUE(awaitHolder()) << bytesOf("first");

    const auto began = std::chrono::steady_clock::now();
    const pid_t second = start("second");
    int status = 0;
    // WNOHANG keeps the wait within its limit. A second game that doesn't end stays in the list,
    // and the destructor kills it.
    ASSERT_TRUE(within(std::chrono::seconds(10), [&] { return waitpid(second, &status, WNOHANG) == second; }))
        << "the second game runs beside the first";
    std::erase(running, second);
    const auto took = std::chrono::steady_clock::now() - began;
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == EXIT_FAILURE) << status;
    // The whole error output is compared, so one extra line from the second game would fail here.
    EXPECT_EQ(bytesOf("second"),
              "vantor: the game already runs with the data folder " + dataFolder.string() + "\n");
    std::cout << "the second game ended after " << std::chrono::duration<double, std::milli>(took).count()
              << " ms\n";

    // SIGKILL gives the game no chance to tidy up, so the third start shows that the lock file
    // left behind doesn't block it.
    killGame(first);
    start("third");
    EXPECT_TRUE(awaitHolder()) << "the lock of a killed game is gone with it";
    EXPECT_EQ(bytesOf("third"), "");
}

TEST_F(RealGame, EveryStartKeepsTheDataFolderForItsOwnerAlone) {
    namespace fs = std::filesystem;
    const auto exists = [&](const char* file) {
        return within(std::chrono::seconds(60), [&] { return fs::exists(dataFolder / file); });
    };
    const pid_t first = start("first");
    ASSERT_TRUE(awaitHolder() && exists("vantor_db.db.last-good")) << bytesOf("first");
    killGame(first);
    std::ofstream(dataFolder / "vantor.key") << std::string(32, 'k'); // its copy is written at the start
    // The list is made while no game runs, so the files can't change during the walk.
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(dataFolder)) {
        if (entry.is_regular_file())
            files.push_back(entry.path());
    }
    // Without this check an empty or partial list would let the loop at the end pass with nothing
    // tested.
    ASSERT_THAT(files, testing::IsSupersetOf({dataFolder / "vantor.key", dataFolder / "vantor_db.db",
                                              dataFolder / serverFolderName / "key.pem"}));
    // Opens everything to other users, so the modes checked below must come from the second start.
    for (const auto& file : files)
        chmod(file.c_str(), 0644);
    chmod(dataFolder.c_str(), 0755);
    chmod((dataFolder / serverFolderName).c_str(), 0755);

    start("second");
    ASSERT_TRUE(awaitHolder() && exists("vantor.key.last-good"));
    files.push_back(dataFolder / "vantor.key.last-good");
    EXPECT_TRUE(within(std::chrono::seconds(10), [&] {
        return modeOf(dataFolder) == 0700 && modeOf(dataFolder / serverFolderName) == 0700;
    }));
    for (const auto& file : files) {
        // The certificate is public and keeps the 0644 it was given above. The other files, among
        // them both keys and the database, must be back at 0600.
        const bool isCertificate = file.filename() == "cert.pem";
        EXPECT_EQ(modeOf(file), isCertificate ? 0644u : 0600u) << file;
    }
}

TEST(Calendar, GivesLocalTimeCountedFromOne) {
    // One hour ahead of UTC in winter and two in summer. Written out as a rule, it needs no time
    // zone database on the machine.
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    tzset();
    // The fields are year, month, week, day, hour, minute, second and offset from UTC in seconds.
    // Midnight UTC is one o'clock here.
    EXPECT_THAT(calendarParts(0), FieldsAre(1970, 1, 1, 1, 1, 0, 0, 3600));
    // 5 January 1970 was a Monday, so the week goes from 1 to 2 after four days.
    EXPECT_THAT(calendarParts(4 * 86400), FieldsAre(1970, 1, 2, 5, 1, 0, 0, 3600));
    // This is 22:30:15 UTC on 30 June, and two hours of summer offset carry it into July. The
    // fraction of a second is dropped.
    EXPECT_THAT(calendarParts(1719786615.9), FieldsAre(2024, 7, 27, 1, 0, 30, 15, 7200));
    // Far more seconds than a 64-bit integer can count, and the result must still be a late year.
    // NaN falls back to 1970.
    EXPECT_GT(calendarParts(1e300).year, 9999);
    EXPECT_EQ(calendarParts(NAN).year, 1970);
}

TEST(FrameClock, StepsSixtyTimesASecondOnAnyDisplayAndSkipsAStall) {
    // Ten seconds at sixty steps each make 600, whatever the refresh. At 50 ms each call owes
    // about three steps, while at 7 ms many calls owe none.
    for (const auto refresh : {7ms, 16ms, 50ms}) {
        FrameClock clock({});
        FrameClock::Time now;
        int steps = 0;
        for (; now < FrameClock::Time(10s); now += refresh)
            steps += clock.takeDueSteps(now);
        EXPECT_NEAR(steps, 600, 3);
        // Five seconds would be 300 steps, but a stall is skipped and yields a single one.
        EXPECT_EQ(clock.takeDueSteps(now + 5s), 1);
    }
}

} // namespace
} // namespace vantor::desktop
