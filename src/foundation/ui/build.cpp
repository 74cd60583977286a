#include "foundation/ui/build.h"

#include "foundation/common.h"

#include <cctype>

namespace vantor {
namespace {

constexpr float buttonWidth = 190;
constexpr float captionMargin = 12;
constexpr const char* plainFace = "arial";
constexpr const char* helveticaFace = "Helvetica";

const char* fileOf(Font font) {
    switch (font) {
    case Font::title: return "Coolvetica.fnt";
    case Font::body: return "black.fnt";
    default: return "black_small.fnt";
    }
}

Build<MenuItem> captionedButton(const char* picture, const std::string& key, Handler handler,
                                Caption caption) {
    return button(picture, std::move(handler)).with(buttonCaption(text(key), caption));
}

} // namespace

EngineString text(const std::string& key) {
    return Common::sharedCommon().getLocalisedString(key);
}

// A mark counts only where it ends a clause, before a space, another mark or the end: "02:05", "Yo!Man" and
// "?id=3" stay as they are.
EngineString typeset(const std::string& joined) {
    constexpr std::string_view noBreak = "\u00a0";
    constexpr std::string_view marks = "!?;:";
    const bool french = Common::sharedCommon().language == Language::french;
    const auto isMark = [&](char c) { return marks.find(c) != std::string_view::npos; };
    const auto isSpace = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    std::string set;
    for (size_t at = 0; at < joined.size(); ++at) {
        const char next = joined[at];
        const bool afterSpace = set.ends_with(' ') || set.ends_with(noBreak);
        if (next == ' ' && afterSpace)
            continue;
        const bool endsClause = at + 1 == joined.size() || isSpace(joined[at + 1]) ||
                                isMark(joined[at + 1]) || joined[at + 1] == '"';
        if (french && isMark(next) && endsClause && !set.empty()) {
            if (set.ends_with(' '))
                set.replace(set.size() - 1, 1, noBreak);
            else if (!afterSpace && !isSpace(set.back()) && !isMark(set.back()))
                set += noBreak;
        }
        set += next;
    }
    return set;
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
