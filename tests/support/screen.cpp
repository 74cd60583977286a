/*
 * Flattens the running scene into a list of visible nodes and answers questions about the texts,
 * pictures and buttons in it. The queries walk the tree afresh at each call, so they follow the
 * game from frame to frame. The node pointers they return belong to the scene and must not be kept
 * once it may have changed.
 */
#include "support/screen.h"

#include "engine/director.h"
#include "foundation/common.h"
#include "foundation/storage/csv_parser.h"
#include "foundation/ui/build.h"

#include <algorithm>
#include <ranges>

namespace vantor::test {
namespace {

// A parent goes in before its children. A hidden node ends the walk there, so its children are
// left out even if they are marked visible themselves.
void collect(Node& node, std::vector<Node*>& found) {
    if (!node.isVisible())
        return;
    found.push_back(&node);
    for (Node* child : node.children())
        collect(*child, found);
}

/// The pictures and texts that a button carries.
std::vector<std::string> namesOf(MenuItem& item) {
    std::vector<Node*> parts;
    collect(item, parts);
    std::vector<std::string> names;
    for (const Node* part : parts) {
        if (const auto* picture = dynamic_cast<const Sprite*>(part))
            names.push_back(picture->pictureName());
        else if (const auto* caption = dynamic_cast<const Label*>(part))
            names.push_back(caption->text());
    }
    return names;
}

} // namespace

std::vector<Node*> visibleNodes() {
    std::vector<Node*> found;
    if (Scene* scene = Director::sharedDirector().runningScene())
        collect(*scene, found);
    return found;
}

Rect screenBox(const Node& node) {
    return node.nodeToWorld().apply(Rect{0, 0, node.contentSize().width, node.contentSize().height});
}

// Judged by the centre alone: a node that hangs half over the edge still counts if its centre is
// inside the design area.
bool isOnScreen(const Node& node) {
    return Rect{0, 0, designSize.width, designSize.height}.contains(screenBox(node).centre());
}

std::vector<std::string> textsOnScreen() {
    std::vector<std::string> texts;
    for (const Label* label : visible<Label>()) {
        if (!label->text().empty() && isOnScreen(*label))
            texts.push_back(label->text());
    }
    return texts;
}

std::vector<std::string> wholeScreen() {
    std::vector<std::string> seen = textsOnScreen();
    // Unlike the texts, sprites outside the screen are listed too. Places are rounded to whole
    // units, so a move from 10.1 to 10.3 leaves the line as it was.
    for (const Sprite* sprite : visible<Sprite>()) {
        const Rect box = screenBox(*sprite);
        const Rect part = sprite->textureRect();
        const Colour tint = sprite->colour();
        seen.push_back(format("%s (%.0f, %.0f) at %.0f, %.0f in %d %d %d", sprite->pictureName(), part.x,
                              part.y, box.x, box.y, tint.r, tint.g, tint.b));
    }
    return seen;
}

bool shows(const std::string& text) {
    return std::ranges::any_of(
        textsOnScreen(), [&](const std::string& shown) { return shown.find(text) != std::string::npos; });
}

bool showsKey(const std::string& key) {
    return shows(text(key));
}

std::vector<Sprite*> spritesShowing(const std::string& picture) {
    auto sprites = visible<Sprite>();
    std::erase_if(sprites, [&](const Sprite* sprite) {
        return sprite->pictureName() != picture || !isOnScreen(*sprite);
    });
    return sprites;
}

std::vector<MenuItem*> buttons() {
    std::vector<MenuItem*> found;
    for (const auto menus = visible<Menu>(); const Menu* menu : menus | std::views::reverse) {
        for (Node* child : menu->children()) {
            auto* item = dynamic_cast<MenuItem*>(child);
            // The items come straight from the menu, not from visibleNodes(), so their own
            // visibility has to be tested here.
            if (item && menu->isTouchEnabled() && item->isVisible() && item->isEnabled() && isOnScreen(*item))
                found.push_back(item);
        }
    }
    return found;
}

std::vector<MenuItem*> buttonsNamed(const std::string& name) {
    // Language 0 reads column 1. A name without an entry there is searched for as it stands.
    const size_t column = static_cast<size_t>(Common::sharedCommon().language) + 1;
    const std::string wanted =
        CSVParser::parseFileForKey("LocalisedStrings.csv", name, column).value_or(name);
    auto found = buttons();
    // The whole string must match, whereas shows() accepts a part of a text.
    std::erase_if(found, [&](MenuItem* item) { return std::ranges::count(namesOf(*item), wanted) == 0; });
    return found;
}

std::string describeScreen() {
    std::string description = "texts:";
    for (const std::string& shown : textsOnScreen())
        description += " \"" + shown + "\"";
    description += "\nbuttons:";
    for (MenuItem* item : buttons()) {
        description += " [";
        for (const std::string& name : namesOf(*item))
            description += name + " ";
        // The space after the last name becomes the bracket: A and B give "[A B]".
        description.back() = ']';
    }
    return description;
}

} // namespace vantor::test
