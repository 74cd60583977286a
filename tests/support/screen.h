// Reads the running scene as a player would: only what is visible and on the screen counts.
#pragma once

#include "engine/menu.h"

namespace vantor::test {

/// In drawing order.
std::vector<Node*> visibleNodes();

template <class T>
std::vector<T*> visible() {
    std::vector<T*> found;
    for (Node* node : visibleNodes()) {
        if (auto* match = dynamic_cast<T*>(node))
            found.push_back(match);
    }
    return found;
}

/// The box that a node takes on the screen.
Rect screenBox(const Node& node);
bool isOnScreen(const Node& node);

std::vector<std::string> textsOnScreen();
/// Every text, and every picture with its place and tint: what must come back as it was.
std::vector<std::string> wholeScreen();
/// Whether some text on the screen contains this one.
bool shows(const std::string& text);
/// The same for the text of a localisation key.
bool showsKey(const std::string& key);
std::vector<Sprite*> spritesShowing(const std::string& picture);
inline bool showsPicture(const std::string& picture) {
    return !spritesShowing(picture).empty();
}

/// Every button that takes touches, front-most menu first and in each menu's own order.
std::vector<MenuItem*> buttons();
/// Those that carry this picture, this text, or the text of this localisation key.
std::vector<MenuItem*> buttonsNamed(const std::string& name);
inline bool hasButton(const std::string& name) {
    return !buttonsNamed(name).empty();
}

/// The texts and buttons on show, for the message of a failure.
std::string describeScreen();

} // namespace vantor::test
