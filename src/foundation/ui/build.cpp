/*
 * Gives screens one look for labels and wide buttons on top of the engine's builders. The coloured
 * buttons differ only in their picture: each goes through captionedButton, which looks up the text
 * of the key and lays it on the button with buttonCaption. The label functions and buttonCaption
 * take text that is ready to show, so a localisation key must pass through text() first.
 */
#include "foundation/ui/build.h"

#include "foundation/common.h"

namespace vantor {
namespace {

// The default caption x of 95 is half of this width; change them together.
constexpr float buttonWidth = 190;
constexpr float captionMargin = 12;
constexpr const char* plainFace = "arial";
constexpr const char* helveticaFace = "Helvetica";

const char* fileOf(Font font) {
    switch (font) {
    case Font::title: return "Coolvetica.fnt";
    case Font::body: return "black.fnt";
    // Covers Font::small, and gives any value outside the enum a font too.
    default: return "black_small.fnt";
    }
}

Build<MenuItem> captionedButton(const char* picture, const std::string& key, Handler handler,
                                Caption caption) {
    // The key is looked up here, once, while the button is being built.
    return button(picture, std::move(handler)).with(buttonCaption(text(key), caption));
}

} // namespace

EngineString text(const std::string& key) {
    return Common::sharedCommon().getLocalisedString(key);
}

Build<BitmapLabel> label(Font font, const std::string& text) {
    return make<BitmapLabel>(fileOf(font), text);
}

Build<TrueTypeLabel> plainLabel(const std::string& text, float size) {
    return build(make<TrueTypeLabel>(text, plainFace, size)).colour(colours::black);
}

Build<TrueTypeLabel> plainLabel(const std::string& text, float size, Size box, TextAlignment alignment) {
    return build(make<TrueTypeLabel>(text, plainFace, size, box, alignment)).colour(colours::black);
}

Build<TrueTypeLabel> helveticaLabel(const std::string& text, float size, Size box, TextAlignment alignment) {
    return build(make<TrueTypeLabel>(text, helveticaFace, size, box, alignment)).colour(colours::black);
}

Build<BitmapLabel> buttonCaption(const std::string& text, Caption caption) {
    // The caption may take 190 - 2 * 12 = 166 of the button's width; a wider one shrinks below the
    // scale asked for.
    return label(Font::title, text)
        .scale(caption.scale)
        .fit(buttonWidth - 2 * captionMargin)
        .at(caption.x, caption.y);
}

Build<MenuItem> greenButton(const std::string& key, Handler handler, Caption caption) {
    return captionedButton("button_green.png", key, std::move(handler), caption);
}

Build<MenuItem> blueButton(const std::string& key, Handler handler, Caption caption) {
    return captionedButton("button_blue.png", key, std::move(handler), caption);
}

Build<MenuItem> redButton(const std::string& key, Handler handler, Caption caption) {
    return captionedButton("button_red.png", key, std::move(handler), caption);
}

} // namespace vantor
