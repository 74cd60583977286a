/*
 * Runs the game's scripts and the operator's calls as database transactions, one at a time.
 * `State::transact` takes the turn, builds the `World` that the rules work on and commits.
 * `guarded` turns exceptions into outcomes, which the public calls turn into a failure reply,
 * false, zero or an empty result. `handle` does a script's password work before it takes the turn
 * for the script itself, and runs the script a second time when the disk refuses the first.
 */
#include "server/game_server.h"

#include "server/rules/alerts.h"
#include "server/rules/outbox.h"
#include "server/rules/packages.h"
#include "server/rules/sessions.h"
#include "server/rules/stars.h"
#include "server/schema.h"
#include "server/scripts/scripts.h"
#include "server/support/secrets.h"
#include "server/town/moving_in.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <iostream>
#include <mutex>
#include <utility>

namespace vantor::server {
namespace {

double systemTime() {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

std::filesystem::path databaseIn(const std::filesystem::path& folder) {
    // True only when the folder was made just now, so the permissions of an existing folder are
    // left alone.
    if (std::filesystem::create_directories(folder))
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
    std::filesystem::path file = folder / "server.db";
    createOwnerOnly(file);
    return file;
}

/// Hands the database over in the order in which it was asked for. A plain mutex may go back to a worker
/// that has just let it go, so that one star's requests, one after the other, could keep another waiting.
class TurnLock {
public:
    // Each caller draws a number and sleeps until it is served. While 5 is served, 6 and 7 wait,
    // and `unlock` lets 6 through. The mutex guards only the two counters, not the work done
    // during a turn. Locking again from within a turn would wait for ever.
    void lock() {
        std::unique_lock guard(mutex_);
        const std::uint64_t turn = next_++;
        turned_.wait(guard, [&] { return serving_ == turn; });
    }
    void unlock() {
        {
            const std::lock_guard guard(mutex_);
            ++serving_;
        }
        // Wakes everyone, because all waiters share one condition: a single wake-up could reach a
        // thread whose turn it is not, and the right one would sleep on.
        turned_.notify_all();
    }

private:
    std::mutex mutex_;
    std::condition_variable turned_;
    std::uint64_t next_ = 0;
    std::uint64_t serving_ = 0;
};

} // namespace

struct GameServer::State {
    explicit State(Settings chosen)
        : settings(std::move(chosen)), db(databaseIn(settings.dataFolder)),
          random(settings.seed ? *settings.seed : std::random_device()()) {}

    // A refusal by the disk is kept apart from other failures because `handle` tries again after
    // it and marks the reply as unavailable.
    enum class Outcome { done, failed, refusedByDisk };

    void transact(const std::function<void(World&)>& work) { transact(work, false, false); }

    /// A script's transaction. Unless the disk has refused it already, it also writes the sessions that the
    /// disk refused before.
    void serve(const std::function<void(World&)>& work, bool writesRefused) {
        transact(work, writesRefused, !writesRefused);
    }

    /// No exception gets past here.
    Outcome guarded(std::string_view what, const std::function<void()>& work) {
        try {
            work();
            return Outcome::done;
        } catch (const BadRequest&) {
            return Outcome::failed;
        } catch (const DiskRefused& problem) {
            // The exchange returns the old value, so only the first refusal is logged until
            // `transact` clears the flag.
            if (!diskRefuses.exchange(true))
                std::cerr << "game server: " << what << ": the disk refuses to write (" << problem.what()
                          << "); writes are answered as by a server that is down until it takes them again\n";
            return Outcome::refusedByDisk;
        } catch (const std::exception& problem) {
            std::cerr << "game server: " << what << ": " << problem.what() << '\n';
            return Outcome::failed;
        }
    }

    /// Returns false when the work threw, and so changed nothing.
    bool attempt(std::string_view what, const std::function<void(World&)>& work) {
        return guarded(what, [&] { transact(work); }) == Outcome::done;
    }

    bool attemptFor(std::string_view starId, std::string_view what,
                    const std::function<void(World&, StarId)>& work) {
        // The star is looked up in the same transaction as the work, so it cannot cease to be a
        // player in between. An unknown star ends as false, without a line in the log.
        return attempt(what, [&](World& world) {
            const StarId star = parseStarId(starId);
            if (!isPlayer(world, star))
                throw BadRequest("no such star");
            work(world, star);
        });
    }

    // Must stay ahead of `db` and `random`, which are built from it: members are initialised in
    // the order of their declaration.
    Settings settings;
    Database db;
    std::mt19937 random;
    UnsavedSessions unsavedSessions;
    /// Told and cleared outside the turns: a script that the disk refused has given its turn up.
    std::atomic<bool> diskRefuses = false;
    TurnLock turns;

private:
    void transact(const std::function<void(World&)>& work, bool writesRefused, bool savesSessions) {
        // Held until the function returns, so the unsaved sessions are checked, written and
        // forgotten within one turn.
        const std::lock_guard lock(turns);
        // The clock is read after the wait for the turn, so the work sees the time at which it
        // runs and not the time at which it was asked for.
        World world{db, static_cast<Seconds>(settings.clock ? settings.clock() : systemTime()), random,
                    unsavedSessions, writesRefused};
        savesSessions = savesSessions && !unsavedSessions.empty();
        const std::int64_t changesBefore = db.changesSoFar();
        db.transaction([&] {
            // Written in the same transaction as the work: if either throws, neither is kept.
            if (savesSessions)
                unsavedSessions.write(world);
            work(world);
        });
        // Reached only after the transaction has succeeded. After an exception the sessions stay
        // in memory for a later try.
        if (savesSessions)
            unsavedSessions.forget();
        // Only a transaction that changed something shows that the disk takes writes, so one that
        // merely read leaves the flag as it is.
        if (db.changesSoFar() != changesBefore && diskRefuses.exchange(false)) {
            std::cerr << "game server: the disk takes writes again\n";
        }
    }
};

std::unique_ptr<GameServer> GameServer::open(Settings settings, std::string& error) {
    // Copied before `settings` is moved from, because the error message needs it.
    const std::string folder = settings.dataFolder.string();
    try {
        prepareSecrets();
        auto state = std::make_unique<State>(std::move(settings));
        // Called without `guarded`, so that the exception reaches the handler below and its text
        // ends up in `error`.
        state->transact(prepareDatabase);
        // The constructor is private, which rules out `std::make_unique`.
        return std::unique_ptr<GameServer>(new GameServer(std::move(state)));
    } catch (const std::exception& problem) {
        error = "cannot use the server's data in " + folder + ": " + problem.what();
        return nullptr;
    }
}

GameServer::GameServer(std::unique_ptr<State> state) : state_(std::move(state)) {}

// Defined here because `State` is an incomplete type in the header, and `unique_ptr` needs the
// whole type to delete it.
GameServer::~GameServer() = default;

Reply GameServer::handle(std::string_view name, std::string_view body, std::string_view session) {
    const Script* script = findScript(name);
    // A body of exactly 262144 bytes is still accepted. The caller keeps the session that it sent.
    if (!script || body.size() > maxBodyBytes)
        return {std::string(failureReply), std::string(session)};
    PasswordWork passwords;
    // Runs outside any turn, so slow hashing does not hold up other requests. `read` takes a turn
    // just for the lookups. It must not be called from inside a transaction, as the turn cannot be
    // taken twice.
    const auto prepare = [&] {
        const UnderLock read = [&](const std::function<void(World&)>& work) { state_->transact(work); };
        passwords = script->prepare(body, state_->settings.passwordCost, read);
    };
    if (script->prepare && state_->guarded(script->name, prepare) != State::Outcome::done)
        return {std::string(failureReply), std::string(session)};

    Reply reply{.body = {}, .session = {}, .wrongPassword = passwords.wrongPassword};
    // May run twice for one request. Each run builds its `Request` from the session that came in,
    // so a session given out by a refused first run is not carried over.
    const auto run = [&](World& world) {
        const std::optional<StarId> star = starOfSession(world, session);
        // Without a valid session the star is 0, which only scripts open to anyone get to see.
        Request request{world,    body, star.value_or(0), std::string(session), state_->settings.passwordCost,
                        passwords};
        reply.body = star || script->access == Access::anyone ? script->run(request) : notLoggedInReply;
        reply.session = request.session;
    };
    const auto serve = [&](bool writesRefused) {
        return state_->guarded(script->name, [&] { state_->serve(run, writesRefused); });
    };
    // The first run also saves the sessions refused earlier. The second leaves them waiting and
    // tells the `World` that writes are being refused.
    State::Outcome outcome = serve(false);
    // A login, or a read whose bookkeeping can wait, is answered all the same.
    if (outcome == State::Outcome::refusedByDisk)
        outcome = serve(true);
    if (outcome == State::Outcome::done)
        return reply;
    // Built afresh, since `reply` may hold the body and session of a run that was rolled back.
    // `unavailable` is set only when the second run was refused by the disk too.
    return {.body = std::string(failureReply),
            .session = std::string(session),
            .wrongPassword = passwords.wrongPassword,
            .unavailable = outcome == State::Outcome::refusedByDisk};
}

std::vector<std::string_view> GameServer::scriptNames() {
    std::vector<std::string_view> names;
    for (const Script& script : allScripts())
        names.push_back(script.name);
    return names;
}

bool GameServer::hashesPassword(std::string_view script) {
    const Script* found = findScript(script);
    return found && found->prepare;
}

bool GameServer::sendAlert(std::string_view starId, std::optional<BackstageGame> game) {
    return state_->attemptFor(starId, "alert", [&](World& world, StarId star) { alert(world, star, game); });
}

int GameServer::runDueAlerts() {
    int sent = 0;
    // `sent` may be set before the commit fails, so it counts only when the attempt succeeded.
    return state_->attempt("due alerts", [&](World& world) { sent = sendDueAlerts(world); }) ? sent : 0;
}

bool GameServer::deliverPackage(std::string_view starId, std::string_view productId) {
    // An unknown product gives false without starting a transaction.
    const Package* package = findPaidVaroVozovPackage(productId);
    return package && state_->attemptFor(starId, "delivery",
                                         [&](World& world, StarId star) { deliver(world, star, *package); });
}

bool GameServer::creditOffer(std::string_view starId, int dollars, int coins) {
    // Zero is allowed for either amount. A negative one is refused before a transaction starts.
    return dollars >= 0 && coins >= 0 && state_->attemptFor(starId, "offer", [&](World& world, StarId star) {
        owe(world, star, dollars, coins);
    });
}

std::vector<OutboxMessage> GameServer::drainOutbox() {
    std::vector<OutboxMessage> messages;
    // After a failed commit the messages are still in the outbox. Returning them now would hand
    // them out a second time at the next drain.
    if (!state_->attempt("outbox", [&](World& world) { messages = takeOutbox(world); }))
        messages.clear();
    return messages;
}

std::string GameServer::latestStarId() {
    std::optional<StarId> star;
    state_->attempt("latest star", [&](World& world) { star = starOfLatestSession(world); });
    // An empty text stands both for no session yet and for a failed lookup.
    return star ? std::to_string(*star) : "";
}

std::string GameServer::addStar(const StarSetup& setup) {
    StarId star = 0;
    // One transaction covers all the steps, so a failure in the set-up leaves no half-made star.
    // `star` may already hold an id by then, hence the check of `added` below.
    const bool added = state_->attempt("new star", [&](World& world) {
        const std::string hash = hashPassword(setup.password, state_->settings.passwordCost);
        star = createStar(world, setup.name, hash, setup.isMale);
        introduceToResidents(world, star);
        setUpStar(world, star, setup);
    });
    return added ? std::to_string(star) : "";
}

} // namespace vantor::server
