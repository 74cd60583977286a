/*
 * Reads the command line into Options, or into an exit status when there is nothing to play. The
 * options' handlers run inside parse and write to one Options object that starts with the
 * defaults. What a handler refuses is thrown as a CLI11 error, so it ends in the same catch as a
 * misspelt option.
 */
#include "desktop/options.h"

#include "desktop/folders.h"

#include <CLI/CLI.hpp>

#include <charconv>

namespace vantor::desktop {
namespace {

constexpr int usageStatus = 2;

// The text must be a number to its last character: "48.86" passes, while "48.86N" and an empty
// text do not. The limit itself is allowed, and "nan" fails the comparison.
std::optional<double> degrees(std::string_view text, double limit) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    const bool isNumber = error == std::errc() && end == text.data() + text.size();
    return isNumber && std::abs(value) <= limit ? std::optional(value) : std::nullopt;
}

Location parseLocation(const EngineString& text) {
    const auto parts = text.stringByRemovingCharacterInSet(" ").componentsSeparatedByString(",");
    const auto latitude = degrees(parts.front(), 90);
    const auto longitude = degrees(parts.back(), 180);
    // In "1,2,3" both ends are good numbers, and only the count refuses it.
    if (parts.size() != 2 || !latitude || !longitude)
        throw CLI::ValidationError("--location", "expected a latitude and a longitude, such as 48.86,2.35");
    return {*latitude, *longitude};
}

std::string parseServer(const std::string& text) {
    std::string address = text.substr(0, text.find_last_not_of('/') + 1);
    // Passwords travel in every request, so a plain address would show them to the whole network.
    if (address.starts_with("http://"))
        throw CLI::ValidationError("--server", "the game only talks to a server over https://, such as "
                                               "https://example.org:8443");
    if (!address.starts_with("https://"))
        throw CLI::ValidationError("--server", "expected an address such as https://example.org:8443");
    return address;
}

} // namespace

std::variant<Options, int> parseOptions(int argc, const char* const* argv, std::ostream& out,
                                        std::ostream& errors) {
    Options options{.dataFolder = defaultDataFolder()};
    CLI::App app("Vantor: create a star, furnish a home, record songs with friends.", "vantor");
    app.footer("The mouse is your finger, the wheel zooms and Esc goes back.");
    app.failure_message([](const CLI::App*, const CLI::Error& error) {
        return "vantor: " + std::string(error.what()) + '\n';
    });
    const auto option = [&](const char* name, const char* value, const char* description,
                            const std::function<void(const std::string&)>& take) {
        return app.add_option_function<std::string>(name, take, description)->option_text(value);
    };

    option("--data-dir", "DIR", "Where stars are saved (default: vantor in the XDG data folder)",
           [&](const std::string& text) { options.dataFolder = text; });
    CLI::Option* server =
        option("--server", "URL", "Play on this https:// server in place of the built-in one",
               [&](const std::string& text) { options.server = parseServer(text); });
    // A certificate without a server is refused, as the built-in server brings its own.
    option("--ca-file", "FILE", "Trust this certificate for that server",
           [&](const std::string& text) { options.caFile = text; })
        ->check(CLI::ExistingFile)
        ->needs(server);
    option("--language", "en|fr", "The game's language (default: en)", [&](const std::string& text) {
        // The check on the allowed names runs before this, so whatever is not "fr" is "en" here.
        options.language = text == "fr" ? Language::french : Language::english;
    })->check(CLI::IsMember({"en", "fr"}));
    option("--location", "LAT,LON", "Where you put up posters (default: London)",
           [&](const std::string& text) { options.location = parseLocation(text); });
    app.add_flag("--verbose", options.verbose, "Log what the game does");

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // A call for help also arrives as an error, but with status 0: its text goes to `out` and
        // the result is success, while a real mistake becomes status 2.
        return app.exit(error, out, errors) == 0 ? EXIT_SUCCESS : usageStatus;
    }
    return options;
}

} // namespace vantor::desktop
