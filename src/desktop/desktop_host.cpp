/*
 * Carries the game's requests to the desktop's services and brings the answers back between
 * frames. Requests and alerts go out with an id, and the native entry points receive that id again
 * with the reply or the chosen button. Body pieces and event parameters gather in strings until
 * the next request or event uses them up.
 */
#include "desktop/desktop_host.h"

#include "desktop/folders.h"
#include "desktop/stand_ins/offer_wall.h"
#include "desktop/stand_ins/phone.h"
#include "engine/director.h"
#include "engine/log.h"
#include "foundation/platform/native_entries.h"
#include "foundation/ui/build.h"

namespace vantor::desktop {
namespace {

constexpr std::chrono::seconds pollInterval{1};

} // namespace

// Without a data folder the social network gets an empty path. The host becomes the current one
// last, when its members are ready.
DesktopHost::DesktopHost(const Options& options, server::GameServer* embeddedServer)
    : server_(embeddedServer), location_(options.location), http_({options.caFile}),
      socialNetwork_(shell_, options.dataFolder.empty() ? std::filesystem::path()
                                                        : options.dataFolder / "social_session") {
    setCurrent(this);
}

DesktopHost::~DesktopHost() {
    setCurrent(nullptr);
}

void DesktopHost::deliver(Clock::time_point deadline) {
    shell_.runPosted();
    // A request under way holds the server's database, and the frame should not wait for it.
    if (Clock::now() >= nextPoll_ && !http_.isBusy()) {
        // Counted from now, so missed polls are not made up for. While a request is under way the
        // poll stays due, and runs at the first call that finds none.
        nextPoll_ = Clock::now() + pollInterval;
        store_.deliver();
        if (server_)
            showOutbox(shell_, *server_);
    }
    deliverReplies(deadline);
}

// A reply may lead the game to send another request, so isBusy() is asked again after each batch.
void DesktopHost::finishRequests(Clock::time_point deadline) {
    while (http_.isBusy() && Clock::now() < deadline)
        deliverReplies(deadline);
}

void DesktopHost::deliverReplies(Clock::time_point deadline) {
    for (const HttpClient::Reply& reply : http_.takeReplies(deadline))
        native::connectorCompleteWithData(reply.id, reply.body);
}

bool DesktopHost::sendConnector(Text url, Text body, int connectorId) {
    // The pieces go in front of the body, and the exchange leaves none for the next request: "a=1"
    // and "&b=2" with the body "&c=3" send "a=1&b=2&c=3".
    http_.send({connectorId, url, std::exchange(bodyPieces_, {}) + body});
    return true;
}

void DesktopHost::showAlertView(Text title, Text message, Text button0, Text button1, Text button2,
                                int alertId) {
    // Just the empty captions at the end are dropped, so the remaining buttons keep the indexes
    // the game knows. If all three are empty, Dialogs::show() adds its OK button.
    std::vector<std::string> buttons{button0, button1, button2};
    while (!buttons.empty() && buttons.back().empty())
        buttons.pop_back();
    shell_.dialogs().show({title, message, buttons,
                           [alertId](int button) { native::alertViewDidSelectButton(alertId, button); }});
}

void DesktopHost::tjShowCoinsOffersForUserID(Text userId) {
    showOfferWall(shell_, server_, userId, OfferCurrency::coins);
}

void DesktopHost::tjShowCashOffersForUserID(Text userId) {
    showOfferWall(shell_, server_, userId, OfferCurrency::cash);
}

void DesktopHost::tjActionIsComplete(Text actionId) {
    logLine("Offer wall: action %s is complete", actionId);
}

void DesktopHost::flurryAddParam(Text value, Text key) {
    eventParameters_ += format(" %s=%s", key, value);
}

// Takes the gathered parameters along and empties them, so they are logged with one event.
void DesktopHost::logEvent(const char* kind, Text name) {
    logLine("Analytics: %s %s%s", kind, name, std::exchange(eventParameters_, {}));
}

void DesktopHost::takeScreenshot(Text path) {
    if (!Director::sharedDirector().saveScreenshot(path))
        writeLog("Cannot write the screenshot " + path);
}

void DesktopHost::saveScreenshot(Text path) {
    const CalendarParts now = calendarParts(currentTime());
    const std::filesystem::path saved =
        saveToPictures(path, format("Vantor %d-%02d-%02d %02d.%02d.%02d", now.year, now.month, now.day,
                                    now.hour, now.minute, now.second));
    // An empty path means the copy failed. The player then gets a dialog naming the folder,
    // otherwise a notification with the file's path.
    if (saved.empty())
        shell_.dialogs().show(
            {text("Generic_Error_Title"), text("Host_Picture_NotSaved") + '\n' + picturesFolder().string()});
    else
        shell_.notifications().show({text("Host_Picture_Saved"), saved.string()});
}

} // namespace vantor::desktop
