#include "server/fixture.h"

namespace vantor::server::test {
namespace {

class Posters : public ServerTest {
protected:
    Node placesAt(const std::string& latitude = "51.500000", const std::string& longitude = "-0.120000") {
        return ada.ask("getPosterLocations", body({{"lat", latitude}, {"lon", longitude}}));
    }

    void hang(Player& player) {
        player.send("setPoster", body({{"foursquare_id", place},
                                       {"design", "5"},
                                       {"add_friend", "1"},
                                       {"name", "Renamed"},
                                       {"city", "Unknown"}}));
    }

    Node adasPoster() { return ada.ask("getAllPosters")[0]; }
    std::string firstOwner() { return placesAt()[place][0]["user_id"].text(); }

    Player ada = join("Ada");
    std::string place = placesAt().keys().at(0);
};

TEST_F(Posters, EveryPositionHasItsOwnLastingPlacesWithPosters) {
    for (const auto& [latitude, longitude] :
         {std::pair{"0.0", "0.0"}, {"-90.0", "180.0"}, {"48.85", "2.35"}}) {
        const Node places = placesAt(latitude, longitude);
        EXPECT_GE(places.size(), 5);
        EXPECT_THAT(places.keys(), Not(Contains(place)));
        for (const std::string& id : places.keys()) {
            const Node first = places[id][0];
            EXPECT_NE(first["name"].text(), "");
            EXPECT_NE(first["user_name"].text(), "");
            EXPECT_GT(first["change_count"].number(), 0);
            EXPECT_GT(first["post_id"].number(), 0);
            EXPECT_LT(std::stod(first["timestamp"].text()), now);
        }
    }

    const std::string position = body({{"lat", "51.500100"}, {"lon", "-0.120100"}});
    const std::string before = ada.send("getPosterLocations", position);
    EXPECT_THAT(before, HasSubstr(place));
    restart();
    now += oneDay;
    EXPECT_EQ(ada.send("getPosterLocations", position), before);
}

TEST_F(Posters, NewcomersPushAPosterDownAndOffTheWall) {
    const Node before = placesAt()[place][0];
    hang(ada);
    EXPECT_EQ(firstOwner(), ada.id);
    EXPECT_EQ(adasPoster()["n"].text(), before["name"].text());
    EXPECT_EQ(adasPoster()["cc"].number(), before["change_count"].number() + 1);

    for (int position = 1; position <= 4; ++position) {
        Player newcomer = join("Newcomer");
        hang(newcomer);
        EXPECT_EQ(adasPoster()["p"].text(), std::to_string(position));
        EXPECT_EQ(adasPoster()["a"].number(), position < 4);
    }
    EXPECT_THAT(placesAt()[place].column("user_id"), Not(Contains(ada.id)));

    hang(ada);
    EXPECT_THAT(ada.ask("getAllPosters").column("p"), ElementsAre("0"));
}

TEST_F(Posters, AResidentTakesThePlaceBackAndOnlyTheOwnerReclaims) {
    hang(ada);
    now += oneHour;
    EXPECT_EQ(firstOwner(), ada.id);
    now += oneDay;
    EXPECT_EQ(adasPoster()["p"].text(), "1");

    const std::string reclaim = body({{"poster_id", adasPoster()["pi"].text()}});
    EXPECT_EQ(join("Bob").send("reclaimPoster", reclaim), "0");
    EXPECT_NE(firstOwner(), ada.id);
    ada.send("reclaimPoster", reclaim);
    EXPECT_EQ(firstOwner(), ada.id);
}

} // namespace
} // namespace vantor::server::test
