// The game server as a library: scripts in, replies out, and what its operator can do besides.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vantor::server {

/// The reply to a request that is malformed, too large or could not be carried out. Nothing has changed.
inline constexpr std::string_view failureReply = "Failure";
/// The reply to a request that needs a session and has none.
inline constexpr std::string_view notLoggedInReply = "not logged in";
inline constexpr std::size_t maxBodyBytes = std::size_t{256} * 1024;

enum class PasswordCost { normal, cheapForTests };

struct Settings {
    /// Holds the database; made, for its owner only, when it is missing.
    std::filesystem::path dataFolder;
    /// Seconds since 1970. The system's clock when empty.
    std::function<double()> clock;
    /// Seeds the game's decisions, such as when the next alert comes. Sessions and codes never use it.
    std::optional<std::uint32_t> seed;
    PasswordCost passwordCost = PasswordCost::normal;
};

struct Reply {
    std::string body;
    /// The session to send from now on: a new one after a good login, else the one that came in.
    std::string session;
    /// A login whose password did not match the star's, after the tens of milliseconds that checking took.
    bool wrongPassword = false;
    /// The disk would not take the request's writes: nothing has changed, and the same request may succeed
    /// once there is room. Told as a server that is down is, so that the client sends it again.
    bool unavailable = false;
};

enum class BackstageGame { paperToss, paparazzi, crowdPleaser, ampFixer };

/// Something that a real service would have sent to the player's phone or mailbox.
struct OutboxMessage {
    enum class Kind { confirmationCode, alert };

    Kind kind = Kind::alert;
    std::string starId;
    /// "sms", "call", "email", or "notice" for a star that can be reached by none of them.
    std::string channel;
    std::string recipient;
    /// The title and the text are in the language of the star's last login.
    std::string title;
    std::string text;
    /// The digits alone, for a confirmation code.
    std::string code;
};

/// A star that is ready to play, as if it had been created and had finished its first start-up.
struct StarSetup {
    std::string name = "Vuri";
    std::string password;
    bool isMale = false;
    int fame = 0;
    int coins = 0;
    int dollars = 0;
    int houseSize = 6;
};

/// Safe to call from any thread, and to open from several processes at once. Nothing here throws.
class GameServer {
public:
    /// Returns nothing, and says why in `error`, when the data folder cannot be used.
    static std::unique_ptr<GameServer> open(Settings settings, std::string& error);
    ~GameServer();

    /// Runs one script, named as in its address ("login.php"), in one transaction, after its password work.
    /// When the disk refuses its writes, it runs once more without those that can wait, such as a session.
    Reply handle(std::string_view script, std::string_view body, std::string_view session);
    static std::vector<std::string_view> scriptNames();
    /// Whether the script hashes or checks a password first, which takes tens of milliseconds.
    static bool hashesPassword(std::string_view script);

    // The operator's calls. No script reaches them. Those that name a star fail when it is no player's.

    /// Alerts the star whatever its settings; its next login opens backstage.
    bool sendAlert(std::string_view starId, std::optional<BackstageGame> game = {});
    /// Sends the alerts whose time has come, and returns how many.
    int runDueAlerts();
    /// Delivers "silver_txt", "silver_calls" or "gold". The game credits currency packs by itself.
    bool deliverPackage(std::string_view starId, std::string_view productId);
    /// Credits offer-wall earnings, which the star collects from the news after its next login.
    bool creditOffer(std::string_view starId, int dollars, int coins);
    /// Takes the waiting messages out of the outbox, oldest first.
    std::vector<OutboxMessage> drainOutbox();
    /// The star that logged in last, or an empty text: on a private server, the one being played.
    std::string latestStarId();
    /// Adds a star with the first house and the starter clothes. Returns its id, or an empty text.
    std::string addStar(const StarSetup& setup);

private:
    struct State;
    explicit GameServer(std::unique_ptr<State> state);

    std::unique_ptr<State> state_;
};

} // namespace vantor::server
