/*
 * Answers the game's social requests on this machine from one login flag, which a marker file
 * carries through restarts. Logging in asks the player through a covering alert. Most answers pass
 * through answer(), which turns them into failures outside a session, and report() posts them, so
 * that the delegate hears back from Shell::runPosted() and not inside its own request.
 */
#include "desktop/stand_ins/social_network.h"

#include "engine/log.h"
#include "foundation/net/json.h"
#include "foundation/ui/build.h"
#include "server/social_network.h"

#include <fcntl.h>
#include <unistd.h>

namespace vantor::desktop {
namespace {

// The key is written as it stands, "id" for the player and "uid" for a friend; the name and the id
// are escaped.
std::string toJson(const server::SocialProfile& profile, const char* idKey) {
    return format(R"({"name":"%s","%s":"%s"})", jsonEscaped(profile.name), idKey, jsonEscaped(profile.id));
}

} // namespace

SocialNetwork::SocialNetwork(Shell& shell, std::filesystem::path sessionMark)
    : shell_(shell), sessionMark_(std::move(sessionMark)) {
    std::error_code ignored;
    // With an error code exists() does not throw, and a mark that cannot be looked up counts as no
    // session.
    loggedIn_ = !sessionMark_.empty() && std::filesystem::exists(sessionMark_, ignored);
}

void SocialNetwork::setLoggedIn(bool loggedIn) {
    // Set before the file is touched, so the session holds for this run even if the mark cannot be
    // written.
    loggedIn_ = loggedIn;
    if (sessionMark_.empty())
        return;
    namespace fs = std::filesystem;
    std::error_code problem;
    constexpr std::string_view mark = "session\n";
    if (!loggedIn) {
        fs::remove(sessionMark_, problem);
    } else if (const int file =
                   open(sessionMark_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW,
                        S_IRUSR | S_IWUSR);
               file >= 0) {
        // For its owner alone from the moment it is made, as every file of the data folder.
        const bool written = write(file, mark.data(), mark.size()) == static_cast<ssize_t>(mark.size());
        // Closed first, so that a short write does not leave the file open; a failure of either
        // counts.
        if (close(file) != 0 || !written)
            problem = std::make_error_code(std::errc::io_error);
    } else {
        // Taken at once, before another call can change errno.
        problem.assign(errno, std::generic_category());
    }
    if (problem)
        logLine("The social network's session lasts only until the game closes: %s", problem.message());
}

void SocialNetwork::logIn() {
    shell_.showCovering({text("Host_Social_Title"),
                         text("Host_Social_Message"),
                         {text("Alert_Button_Cancel"), text("Host_Social_LogIn")},
                         [this](int button) {
                             // The flag must be set before answer() reads it. Any button but 1
                             // ends a session that was still open and reports a failure.
                             setLoggedIn(button == 1);
                             answer(SocialRequestKind::login);
                         }});
}

void SocialNetwork::logOut() {
    setLoggedIn(false);
    // Past answer(), which would report a failure now that the session is over.
    report(SocialRequestKind::logout, "{}");
}

void SocialNetwork::sendProfile() {
    if (loggedIn_) // the game meets a failure by asking again, which would never end
        answer(SocialRequestKind::userInfo, toJson(server::socialIdentity(), "id"));
}

void SocialNetwork::sendFriends() {
    std::string list;
    // A comma goes before each profile but the first, and no friends at all give "[]".
    for (const server::SocialProfile& profile : server::socialFriends())
        list += (list.empty() ? "" : ",") + toJson(profile, "uid");
    answer(SocialRequestKind::friends, '[' + list + ']');
}

void SocialNetwork::publish(SocialRequestKind kind) {
    if (loggedIn_)
        shell_.notifications().show({text("Host_Social_Title"), text("Host_Social_Posted")});
    answer(kind);
}

void SocialNetwork::answer(SocialRequestKind kind, const std::string& data) {
    // No data is how report() knows a failure.
    report(kind, loggedIn_ ? std::optional(data) : std::nullopt);
}

void SocialNetwork::report(SocialRequestKind kind, std::optional<std::string> data) {
    shell_.post([kind = static_cast<int>(kind), data = std::move(data)] {
        // Looked up when the task runs, so a delegate that was replaced or cleared after the
        // request is respected.
        PlatformDelegate* receiver = TouchDispatcher::sharedDispatcher().facebookDelegate;
        if (receiver && data)
            receiver->facebookRequestCompleted(*data, kind);
        else if (receiver)
            receiver->facebookRequestFailure(kind);
    });
}

} // namespace vantor::desktop
