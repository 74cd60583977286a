// The VaroVozov's settings, its phone number and the end of a visit backstage.
#include "server/rules/alerts.h"
#include "server/rules/outbox.h"
#include "server/rules/packages.h"
#include "server/scripts/scripts.h"
#include "server/support/secrets.h"

namespace vantor::server::scripts {
namespace {

constexpr int triesPerCode = 5;
/// New numbers count too, or changing the number would give endless tries.
constexpr int codesPerDay = 5;
constexpr const char* noMoreCodes = "-1";

constexpr Wording codeText{"Your confirmation code is ", "Ton code de confirmation est le "};

bool isPhoneNumber(std::string_view number) {
    return number.size() >= 8 && number.size() <= 15 &&
           number.find_first_not_of("0123456789") == std::string_view::npos;
}

void setNumber(Request& request, std::string_view number) {
    request.db.run(
        "UPDATE varovozov SET phone = ?, confirmed = 0, code_digest = NULL, tries_left = 0 WHERE star = ?",
        {number, request.star});
}

/// Returns false when the star has had its codes for the day.
bool sendCode(Request& request, const std::string& number) {
    const std::string code = newConfirmationCode();
    if (request.db.run(R"(
            UPDATE varovozov SET code_digest = ?2, tries_left = ?3,
                codes_sent = iif(codes_day = ?4, codes_sent + 1, 1), codes_day = ?4
            WHERE star = ?1 AND (codes_day != ?4 OR codes_sent < ?5))",
                       {request.star, digestOf(code), triesPerCode, request.now / day, codesPerDay}) == 0)
        return false;
    post(request, request.star, {"sms", number}, codeText, code);
    return true;
}

} // namespace

std::string getVaroVozovSettings(Request& request) {
    const Row settings = request.db.one(R"(
        SELECT email_on AS sp_emailOn, phone_on AS sp_phoneOn, level AS sp_subscriptionType,
            phone AS sp_phoneNumber, confirmed AS sp_phoneConfirmed, sms AS sp_smsRemaining,
            calls AS sp_callsRemaining, gold AS gold_package, window_start AS sp_timeStart,
            window_end AS sp_timeEnd
        FROM varovozov WHERE star = ?)",
                                        {request.star});
    return Json::of(settings).print();
}

/// The window in this body is zeros or local time, so it is not kept.
std::string activate(Request& request) {
    const Fields fields = request.fields();
    switchAlerts(request, request.star, fields.flag("type") ? AlertKind::phone : AlertKind::email,
                 fields.flag("activate"));
    return done;
}

std::string changeTimes(Request& request) {
    const Fields fields = request.fields();
    request.db.run("UPDATE varovozov SET window_start = ?, window_end = ? WHERE star = ?",
                   {fields.integer("timeStart", 0, quartersPerDay - 1),
                    fields.integer("timeEnd", 0, quartersPerDay - 1), request.star});
    return done;
}

std::string newPhoneNumber(Request& request) {
    const std::string number(request.fields().text("phoneNumber"));
    setNumber(request, number);
    if (isPhoneNumber(number) && sendCode(request, number))
        return done;
    // After a refusal the game shows no number at all.
    setNumber(request, "");
    return refused;
}

std::string resendConfirm(Request& request) {
    const auto waiting = request.db.find(
        "SELECT phone FROM varovozov WHERE star = ? AND phone != '' AND NOT confirmed", {request.star});
    return waiting && sendCode(request, waiting->text("phone")) ? done : noMoreCodes;
}

std::string phoneConfirm(Request& request) {
    const std::string digest = digestOf(request.fields().text("code"));
    const auto attempt = request.db.find(R"(
        UPDATE varovozov SET tries_left = tries_left - 1 WHERE star = ? AND tries_left > 0
        RETURNING code_digest, had_free_package)",
                                         {request.star});
    if (!attempt || attempt->text("code_digest") != digest)
        return refused;

    request.db.run("UPDATE varovozov SET confirmed = 1, had_free_package = 1 WHERE star = ?", {request.star});
    // Choosing the free package leads the player here, and the game then asks no store for it.
    if (!attempt->integer("had_free_package"))
        deliver(request, request.star, freePackage());
    return done;
}

std::string removePhoneNumber(Request& request) {
    setNumber(request, "");
    return done;
}

std::string finishBackstage(Request& request) {
    closeBackstage(request, request.star);
    return done;
}

} // namespace vantor::server::scripts
