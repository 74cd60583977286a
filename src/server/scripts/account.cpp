// Creating a star, logging in, and the star's own record.
#include "server/rules/alerts.h"
#include "server/rules/belongings.h"
#include "server/rules/look.h"
#include "server/rules/outbox.h"
#include "server/rules/sessions.h"
#include "server/rules/stars.h"
#include "server/scripts/scripts.h"
#include "server/support/secrets.h"
#include "server/town/moving_in.h"

namespace vantor::server::scripts {
namespace {

constexpr double oldestVersion = 5.0;
constexpr double highestVersion = 1000;
constexpr std::size_t longestName = 32;

enum class Login { tooOld = -1, refused = 0, accepted = 1 };

constexpr Wording welcomeTitle{"Welcome back!", "Te revoilà !"};
constexpr Wording welcomeText{"Your neighbours heard you play! Add the friend codes ROXY, MILES and JUNO.",
                              "Tes voisins t'ont entendu jouer ! Ajoute les codes ami ROXY, MILES et JUNO."};

/// What a login tells the game. The game reads every key even when it is turned away.
struct Greeting {
    Login result = Login::refused;
    Json news = Json::array();
    std::int64_t dollars = 0;
    std::int64_t coins = 0;
    Seconds alertedAt = 0;
    std::int64_t game = 0;
};

std::string print(Greeting greeting) {
    Json backstage = Json::object();
    backstage.set("backstageOn", Json::number(greeting.alertedAt != 0))
        .set("backstageGame", Json::text(greeting.game))
        .set("backstageTime", Json::text(greeting.alertedAt));
    Json earnings = Json::array();
    earnings.add(Json::number(greeting.dollars)).add(Json::number(greeting.coins));
    return Json::object()
        .set("login", Json::number(static_cast<int>(greeting.result)))
        .set("shop_sales", Json::array())
        .set("style_sales", Json::array())
        .set("news", std::move(greeting.news))
        .set("backstage", std::move(backstage))
        .set("tapjoy", std::move(earnings))
        .print();
}

Json welcomeNews(std::string_view language) {
    Json item = Json::object();
    item.set("title", Json::text(welcomeTitle.in(language))).set("msg", Json::text(welcomeText.in(language)));
    for (const char* unused : {"button", "alert", "link"})
        item.set(unused, Json::text(""));
    return item;
}

/// `logins` counts the star's sittings: the game logs in again, with the session that it holds, each time it
/// comes back from the background, and that is no new visit.
Greeting greet(World& world, StarId star, std::string_view language, bool sameSitting) {
    const Row row = world.db.one(R"(
        SELECT logins, dollars_owed, coins_owed, alerted_at, game
        FROM stars JOIN varovozov ON star = id WHERE id = ?)",
                                 {star});
    Greeting greeting{
        .result = Login::accepted, .alertedAt = row.integer("alerted_at"), .game = row.integer("game")};
    // A login that the disk will not note hands nothing over: the earnings and the news wait for one it will.
    if (world.writesRefused)
        return greeting;

    world.db.run(R"(
        UPDATE stars SET logins = logins + ?5, language = ?2, dollars_owed = 0, coins_owed = 0,
            login_chain = CASE ?3 / ?4 - last_login / ?4
                WHEN 0 THEN max(login_chain, 1) WHEN 1 THEN login_chain + 1 ELSE 1 END,
            previous_login = iif(logins = 0, ?3, last_login), last_login = ?3
        WHERE id = ?1)",
                 {star, language, world.now, day, sameSitting ? 0 : 1});
    greeting.dollars = row.integer("dollars_owed");
    greeting.coins = row.integer("coins_owed");
    // The first sitting leads to the tutorial, which shows no news; the welcome is for the second.
    if (!sameSitting && row.integer("logins") == 1)
        greeting.news.add(welcomeNews(language));
    return greeting;
}

} // namespace

PasswordWork hashNewPassword(std::string_view body, PasswordCost cost, const UnderLock&) {
    const Fields fields = Fields::parse(body);
    const std::string_view password = fields.text("password");
    return {.newHash = password.empty() ? "" : hashPassword(password, cost)};
}

std::string createUser(Request& request) {
    const Fields fields = request.fields();
    const std::string_view name = fields.text("starname", longestName);
    const bool isMale = fields.flag("ismale");
    if (name.find_first_not_of(' ') == std::string_view::npos || request.passwords.newHash.empty())
        throw BadRequest("no name or no password");

    const StarId star = createStar(request, name, request.passwords.newHash, isMale);
    introduceToResidents(request, star);
    return Json::of(request.db.all("SELECT id AS user_id FROM stars WHERE id = ?", {star})).print();
}

std::optional<std::string> storedPasswordHash(World& world, StarId star) {
    const auto account =
        world.db.find("SELECT password_hash FROM stars WHERE id = ? AND password_hash IS NOT NULL", {star});
    return account ? std::optional(account->text("password_hash")) : std::nullopt;
}

PasswordWork checkPassword(std::string_view body, PasswordCost, const UnderLock& read) {
    const Fields fields = Fields::parse(body);
    const StarId star = fields.starId("user_id");
    std::optional<std::string> stored;
    read([&](World& world) { stored = storedPasswordHash(world, star); });
    PasswordWork work;
    if (stored && passwordMatches(fields.text("password"), *stored))
        work.matchedHash = std::move(stored);
    else
        work.wrongPassword = stored.has_value();
    return work;
}

std::string login(Request& request) {
    const Fields fields = request.fields();
    const StarId star = fields.starId("user_id");
    const std::string_view language = fields.text("language") == "fr" ? "fr" : "en";
    if (fields.decimal("version", 0, highestVersion) < oldestVersion)
        return print({Login::tooOld});

    // The password was checked before the transaction, against the hash that is still stored now.
    const std::optional<std::string> stored = storedPasswordHash(request, star);
    if (!stored || !request.passwords.matches(*stored))
        return print({Login::refused});

    const bool sameSitting = request.star == star;
    request.session = openSession(request, star);
    return print(greet(request, star, language, sameSitting));
}

std::string getPlayer(Request& request) {
    // The game takes any text under "profile" for a yes, even "0".
    const auto rows = request.db.all(R"(
        SELECT id AS user_id, name, house_size, '' AS of_id, ifnull(friend_code, '') AS friend_code, email,
            nullif(profile, 0) AS profile, last_x, last_y, fame, coins, dollars, login_chain,
            previous_login AS timestamp, ?2 AS now, sparkle AS sp_highlight,
            (SELECT count(*) FROM songs WHERE star = ?1) AS num_songs,
            (SELECT max(recorded_at) FROM songs WHERE star = ?1) AS last_song_time, )" +
                                         lookColumns() + R"(
        FROM stars JOIN varovozov ON star = id WHERE id = ?1)",
                                     {request.star, request.now});
    return Json::of(rows, {"sp_highlight"}).print();
}

std::string updatePlayer(Request& request) {
    const Fields fields = request.fields();
    const std::string_view email = fields.text("email");
    // Without an address the game shows e-mail alerts as off, and offers no way to stop them.
    if (email.empty() &&
        request.db.find("SELECT 1 FROM stars WHERE id = ? AND email IS NOT NULL", {request.star}))
        switchAlerts(request, request.star, AlertKind::email, false);

    // The game forgets its social-network id at every start-up, so an empty one erases nothing.
    request.db.run(R"(
        UPDATE stars SET email = nullif(?, ''), fb_id = ifnull(nullif(?, ''), fb_id), version = ?, profile = ?,
            last_x = ?, last_y = ?, fame = ?, coins = ?, dollars = ?, house_size = ?
        WHERE id = ?)",
                   {email, fields.text("fb_id"), fields.decimal("version", 0, highestVersion),
                    fields.flag("profile"), fields.integer("last_x"), fields.integer("last_y"),
                    fields.integer("fame"), fields.integer("coins", 0), fields.integer("dollars", 0),
                    fields.integer("house_size", 1, largestHouseSize), request.star});

    Look look;
    for (const LookField& field : lookFields)
        field.in(look) = fields.integer(field.key);
    saveLook(request, request.star, look);
    return done;
}

} // namespace vantor::server::scripts
