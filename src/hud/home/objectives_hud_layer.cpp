/*
 * Builds a screen of four category tabs above one shared table, and writes a row into the table
 * for each objective of the open tab. init() makes the buttons, icons and table, and setup() has
 * to follow it: it sorts the active objectives into the tabs and opens the first tab that holds
 * one. From then on a tab press empties the table and writes its rows again from the lists that
 * setup() stored.
 */
#include "hud/home/objectives_hud_layer.h"

#include "core/app_core_layer.h"
#include "world/house/house_scene_layer.h"

namespace vantor {
namespace {

constexpr std::array tabIcons{"hud_icon_shop.png", "hud_icon_wardrobe.png", "objective_music_icon.png",
                              "objective_special_icon.png"};
constexpr int closedTabOpacity = 125;

/// Whether the goal is a number of things: furniture, clothes, posters or friends.
bool isCountable(const Objective& objective) {
    // param(0) tells the variants of a type apart, and only the variants named here have a count
    // in param(1) that describe() can show.
    switch (objective.type) {
    case ObjectiveType::shop: return objective.param(0) == 3;
    case ObjectiveType::poster: return objective.param(0) == 0;
    case ObjectiveType::style:
    case ObjectiveType::friends: return objective.param(0) == 1;
    default: return false;
    }
}

EngineString describe(const Objective& objective) {
    EngineString description = inPlayersLanguage(objective.description, objective.descriptionFr);
    // With a counter of 2 and a param(1) of 5 the text ends in " (2/5)".
    if (objective.showCount && isCountable(objective))
        description.appendFormat(" (%d/%d)", objective.counter, objective.param(1));
    return description;
}

} // namespace

bool ObjectivesHUDLayer::init() {
    addBackground();
    addTitle(text("Objectives_Title"), 312);
    addCloseButton({435, 283}, onPress([] { house().hideObjectiveHUD(); }));
    table_ = add(sprite("objective_table.png").anchor(0, 0).at(25, 25));

    Menu* menu = add(menuOf().at(240, 208));
    for (int index = 0; index < tabCount; ++index) {
        tabs_[index].button =
            menu->add(button("objective_tab.png", whileActive([this, index] { tabPressed(index); }))
                          .opacity(closedTabOpacity));
        // The icons are children of the screen, not of the buttons, so their 110 step has to match
        // the row of tabs: x is 76, 186, 296 and 406.
        add(sprite(tabIcons[index]).at(76 + 110 * index, 208));
    }
    menu->alignItemsHorizontally(8);
    return true;
}

void ObjectivesHUDLayer::setup() {
    house().statusBar().objectiveNewIsVisible(false);
    // The category is used directly as the index, so its values must stay within 0 to 3 and in the
    // order of tabIcons. The lists are added to and not cleared first, which suits one call per
    // screen.
    for (Objective* objective : core().objectives.active())
        tabs_[static_cast<size_t>(objective->category)].objectives.emplace_back(objective);

    bool opened = false;
    for (int index = 0; index < tabCount; ++index) {
        const size_t count = tabs_[index].objectives.size();
        if (count == 0)
            continue;
        add(sprite("objective_badge.png").at(121 + 110 * index, 253));
        add(label(Font::title, std::to_string(count)).scale(0.5f).at(121 + 110 * index, 250));
        // exchange() returns the old value, so only the first tab with objectives is opened; later
        // ones find it true.
        if (!std::exchange(opened, true))
            openTab(index);
    }
}

void ObjectivesHUDLayer::tabPressed(int index) {
    if (tabs_[index].objectives.empty())
        return;
    core().playSFX(Sfx::click);
    openTab(index);
}

void ObjectivesHUDLayer::openTab(int index) {
    for (const Tab& tab : tabs_)
        tab.button->setOpacity(&tab == &tabs_[index] ? 255 : closedTabOpacity);
    // The rows are children of the table, so clearing it removes the previous tab's rows before
    // the new ones go in at y 72, 52, 32 and on down.
    table_->removeAllChildren();
    float y = 72;
    for (const Objective* objective : tabs_[index].objectives) {
        addRow(*objective, y);
        y -= 20;
    }
}

void ObjectivesHUDLayer::addRow(const Objective& objective, float y) {
    // Held by the middle of the line, so that a text which has to shrink stays in its row.
    const auto cell = [&](const std::string& content, float x, float room) {
        Build<BitmapLabel> line = label(Font::small, content).scale(0.9f);
        // The height is read before fit() can shrink the line, so a shortened text and a full one
        // share the same middle.
        return line.at(x, y + line->boundingBox().height / 2).fit(room);
    };
    const auto reward = [&](int amount, float x) {
        return cell(amount == 0 ? "-" : std::to_string(amount), x, 40);
    };
    build(table_).with(cell(describe(objective), 10, 282).anchor(0, 0.5f), reward(objective.rewardFame, 318),
                       reward(objective.rewardCash, 363), reward(objective.rewardCoins, 408));
}

} // namespace vantor
