// vantor-server: serves the game over HTTPS, or carries out one operator's command on the same data.
#include "server/service.h"

#include <CLI/CLI.hpp>

#include <csignal>
#include <iostream>

namespace {

using namespace vantor::server;

constexpr int defaultPort = 8443;

int fail(const std::string& reason) {
    std::cerr << "vantor-server: " << reason << '\n';
    return EXIT_FAILURE;
}

// Returns only after SIGINT or SIGTERM, or when the start fails. The service is a local, so it is
// destroyed before the process exits.
int serve(const Settings& settings, const Endpoint& endpoint) {
    // Blocked before any thread starts, so that only sigwait sees them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    std::string error;
    const std::unique_ptr<Service> service = Service::start(settings, endpoint, error);
    if (!service)
        return fail(error);
    // The address is asked of the service, since the port in the endpoint may be 0. The flush
    // matters because this thread then sleeps in sigwait, and a reader on a pipe would otherwise
    // see nothing.
    std::cout << "Listening on " << service->baseAddress() << '\n'
              << "Certificate: " << service->certificateFile().string() << '\n'
              << std::flush;
    int received = 0;
    sigwait(&stopSignals, &received);
    return EXIT_SUCCESS;
}

// Draining removes the messages, so what is printed here does not appear in the next run.
void printOutbox(GameServer& game) {
    for (const OutboxMessage& message : game.drainOutbox())
        std::cout << message.starId << '\t' << message.channel << '\t' << message.recipient << '\t'
                  << message.text << '\n';
}

int run(int argc, char** argv) {
    CLI::App app("The game server of Vantor. Without a command, it serves until it is interrupted.",
                 "vantor-server");
    // Subcommands take over these settings when they are added, so this comes first. Falling
    // through lets the general options stand after a command's name, as in "latest --data-dir
    // folder".
    app.require_subcommand(0, 1)->fallthrough();
    app.failure_message([](const CLI::App*, const CLI::Error& error) {
        return "vantor-server: " + std::string(error.what()) + '\n';
    });

    Settings settings;
    // The port is set before the options are added, because capture_default_str copies the value
    // of that moment into the help.
    Endpoint endpoint{.port = defaultPort};
    app.add_option("--data-dir", settings.dataFolder, "Folder for the database and the certificate")
        ->required();
    app.add_option("--listen", endpoint.address, "Address to listen on")->capture_default_str();
    app.add_option("--port", endpoint.port, "Port to listen on; 0 takes a free one")
        ->check(CLI::Range(0, 65535))
        ->capture_default_str();
    auto* certificate =
        app.add_option("--cert", endpoint.certificateFile, "Certificate, in place of its own");
    auto* key = app.add_option("--key", endpoint.keyFile, "That certificate's private key");
    // Each option needs the other, so a certificate without its key, or a key without its
    // certificate, is refused while parsing. Both must have been added before they can be tied
    // together.
    certificate->check(CLI::ExistingFile)->needs(key);
    key->check(CLI::ExistingFile)->needs(certificate);

    std::string star;
    // The star commands share one variable, which is enough because at most one command is
    // accepted. Parsing writes to it later by reference, so it must outlive the parse.
    const auto starCommand = [&](const char* name, const char* description) {
        CLI::App* command = app.add_subcommand(name, description);
        command->add_option("star", star, "The star's id")->required();
        return command;
    };

    const std::map<std::string, BackstageGame> games{{"paper-toss", BackstageGame::paperToss},
                                                     {"paparazzi", BackstageGame::paparazzi},
                                                     {"crowd-pleaser", BackstageGame::crowdPleaser},
                                                     {"amp-fixer", BackstageGame::ampFixer}};
    std::string gameName;
    CLI::App* alert = starCommand("alert", "Call a star backstage now");
    // The check looks at the map's keys and leaves the name as typed, so the lookup further down
    // cannot miss. An empty name means that no game was asked for.
    alert->add_option("--game", gameName, "The game to play there")->check(CLI::IsMember(games));

    std::string product;
    CLI::App* deliver = starCommand("deliver", "Deliver a VaroVozov package that a star has bought");
    deliver->add_option("product", product)
        ->required()
        ->check(CLI::IsMember({"silver_txt", "silver_calls", "gold"}));

    int dollars = 0;
    int coins = 0;
    CLI::App* credit = starCommand("credit", "Credit a star with the earnings of an offer");
    // Neither sum is required, and one left out counts as 0.
    credit->add_option("--cash", dollars, "Vuri Cash")->check(CLI::NonNegativeNumber);
    credit->add_option("--coins", coins, "Vuri Coins")->check(CLI::NonNegativeNumber);

    CLI::App* outbox = app.add_subcommand("outbox", "Print the waiting codes and alerts, and remove them");
    CLI::App* latest = app.add_subcommand("latest", "Print the id of the star that logged in last");

    // The macro returns from this function on a bad command line and after printing help, so
    // nothing below opens any data then.
    CLI11_PARSE(app, argc, argv);
    if (app.get_subcommands().empty())
        return serve(settings, endpoint);

    std::string error;
    const std::unique_ptr<GameServer> game = GameServer::open(settings, error);
    if (!game)
        return fail(error);

    // A subcommand converts to true when it was named on the command line. Only the three that
    // take a star can fail here, which is why the message below can name it.
    bool succeeded = true;
    if (*alert)
        succeeded =
            game->sendAlert(star, gameName.empty() ? std::nullopt : std::optional(games.at(gameName)));
    else if (*deliver)
        succeeded = game->deliverPackage(star, product);
    else if (*credit)
        succeeded = game->creditOffer(star, dollars, coins);
    else if (*outbox)
        printOutbox(*game);
    else if (*latest)
        std::cout << game->latestStarId() << '\n';
    return succeeded ? EXIT_SUCCESS : fail("no player has the star " + star);
}

} // namespace

int main(int argc, char** argv) {
    // A file that may grow no further is a write that fails, which the server answers, and not its end.
    std::signal(SIGXFSZ, SIG_IGN);
    // An exception from anywhere in the run becomes one line on the error stream and a failing
    // exit status.
    try {
        return run(argc, argv);
    } catch (const std::exception& problem) {
        return fail(problem.what());
    }
}
