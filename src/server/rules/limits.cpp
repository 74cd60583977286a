/*
 * Refuses a request when the caller's statement, whose column must be named count(*), counts more
 * rows than the bound; exactly the bound passes.
 */
#include "server/rules/limits.h"

#include "server/support/body.h"

namespace vantor::server {

void holdWithin(World& world, std::string_view countStatement, StarId star, int most) {
    if (world.db.one(countStatement, {star}).integer("count(*)") > most)
        throw BadRequest("more than the bound");
}

} // namespace vantor::server
