/*
 * Ties the 17 numbers of a look to their columns through one table. The column list and the values
 * to save are both made by walking it, so their orders agree.
 */
#include "server/rules/look.h"

namespace vantor::server {

// The accessors return references, so one entry serves for reading a number and for setting it.
const std::array<LookField, 17> lookFields{{
    {"skin_colour", [](Look& look) -> int& { return look.skin; }},
    {"shirt", [](Look& look) -> int& { return look.shirt.item; }},
    {"trousers", [](Look& look) -> int& { return look.trousers.item; }},
    {"shoes", [](Look& look) -> int& { return look.shoes.item; }},
    {"head_acc", [](Look& look) -> int& { return look.glasses.item; }},
    {"hand_acc", [](Look& look) -> int& { return look.watch.item; }},
    {"eyes", [](Look& look) -> int& { return look.eyes.item; }},
    {"mouth", [](Look& look) -> int& { return look.mouth.item; }},
    {"hair", [](Look& look) -> int& { return look.hair.item; }},
    {"shirt_colour", [](Look& look) -> int& { return look.shirt.colour; }},
    {"trousers_colour", [](Look& look) -> int& { return look.trousers.colour; }},
    {"shoes_colour", [](Look& look) -> int& { return look.shoes.colour; }},
    {"head_acc_colour", [](Look& look) -> int& { return look.glasses.colour; }},
    {"hand_acc_colour", [](Look& look) -> int& { return look.watch.colour; }},
    {"eyes_colour", [](Look& look) -> int& { return look.eyes.colour; }},
    {"mouth_colour", [](Look& look) -> int& { return look.mouth.colour; }},
    {"hair_colour", [](Look& look) -> int& { return look.hair.colour; }},
}};

const std::string& lookColumns() {
    // Built on the first call and kept, so the returned reference stays good while the server
    // runs.
    static const std::string columns = [] {
        std::string list;
        for (const LookField& field : lookFields)
            list.append(list.empty() ? "" : ", ").append(field.key);
        return list;
    }();
    return columns;
}

Look firstLook(bool isMale) {
    // What is not named here keeps its -1: the glasses, the watch, and the colours of eyes, mouth,
    // trousers and shoes. The hair is item 6 or 3, in colour 0.
    return {.skin = 2,
            .hair = {isMale ? 6 : 3, 0},
            .eyes = {12},
            .mouth = {5},
            .shirt = {11, 0},
            .trousers = {2},
            .shoes = {0}};
}

// Takes a copy of the look, because the accessors need one that they could change.
void saveLook(World& world, StarId star, Look look) {
    Values values;
    for (const LookField& field : lookFields)
        values.emplace_back(field.in(look));
    values.emplace_back(star);
    // The 17 marks must match the size of lookFields; the star is the eighteenth value.
    world.db.run("UPDATE stars SET (" + lookColumns() +
                     ") = (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?) WHERE id = ?",
                 values);
}

} // namespace vantor::server
