// The store's list of packages, and the log that the game writes its purchases to.
#include "server/rules/limits.h"
#include "server/rules/packages.h"
#include "server/scripts/scripts.h"

namespace vantor::server::scripts {

// Takes nothing from the request. Each value goes through Json::text, numbers included, so a new
// entry should do the same.
std::string getStoreItems(Request&) {
    Json list = Json::array();
    for (const Package& package : packagesOnOffer()) {
        Json entry = Json::object();
        entry.set("item_id", Json::text(package.id))
            .set("iap", Json::text(std::string(package.productId)))
            .set("type", Json::text(static_cast<int>(package.type)))
            .set("currency", Json::text(package.currency))
            .set("sms", Json::text(package.sms))
            .set("calls", Json::text(package.calls))
            .set("emails", Json::text("0"))
            .set("cash_bonus", Json::text(package.cashBonus))
            .set("extra_bonus", Json::text(package.sparkles))
            .set("level", Json::text(package.level));
        list.add(std::move(entry));
    }
    return list.print();
}

std::string addToLog(Request& request) {
    const Fields fields = request.fields();
    // The star and the time come from the request's state, not from its body. A body whose action
    // or value is no int, or whose data exceeds 256 bytes, throws before the row is written.
    request.db.run(
        "INSERT INTO action_log VALUES (?, ?, ?, ?, ?)",
        {request.star, request.now, fields.integer("action"), fields.integer("value"), fields.text("data")});
    // The entry just written is part of this count.
    holdWithin(request, "SELECT count(*) FROM action_log WHERE star = ?", request.star, mostLogEntries);
    return done;
}

} // namespace vantor::server::scripts
