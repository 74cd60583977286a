/*
 * Parses a font description line by line into glyphs, kernings and metrics, then walks text
 * through them to place glyphs and measure its width. Lengths in the description are pixels and
 * become points as they are read. A font is built when it is first named and shared from then on,
 * until the cache is emptied.
 */
#include "engine/bitmap_font.h"

#include "engine/resources.h"
#include "engine/utf8.h"

#include <algorithm>

namespace vantor {
namespace {

constexpr float pitchPerFontSize = 1.25f;

auto& loadedFonts() {
    // The map itself is never destroyed, so no texture is released from it during static
    // destruction at exit.
    static auto& fonts = *new std::map<std::string, std::shared_ptr<const BitmapFont>>; // they hold textures
    return fonts;
}

/// The value of `key` in a line such as: page id=0 file="font.png"
EngineString field(const std::string& line, const std::string& key) {
    // The space and the equals sign keep a short key from matching inside a longer one: "x" finds
    // " x=" but not " xoffset=".
    size_t start = line.find(' ' + key + '=');
    if (start == std::string::npos)
        return {};
    start += key.size() + 2;
    const bool isQuoted = line[start] == '"';
    start += isQuoted;
    // For the last value of a line the search gives npos, and substr cuts the huge count that
    // results to the end of the line.
    return line.substr(start, line.find(isQuoted ? '"' : ' ', start) - start);
}

} // namespace

std::shared_ptr<const BitmapFont> BitmapFont::named(const std::string& file) {
    // Indexing adds an empty entry for a new name. A file that cannot be read is cached too, as a
    // font without glyphs, so it is not read again.
    auto& font = loadedFonts()[file];
    if (!font)
        font = std::make_shared<const BitmapFont>(resources::read(file).value_or(""));
    return font;
}

void BitmapFont::forgetAll() {
    loadedFonts().clear();
}

BitmapFont::BitmapFont(const EngineString& description) {
    float size = 0;
    for (const EngineString& line : description.componentsSeparatedByString("\n")) {
        const auto code = [&](const char* key) { return static_cast<char32_t>(field(line, key).toInt()); };
        const auto points = [&](const char* key) {
            return static_cast<float>(field(line, key).toInt()) / pixelsPerPoint;
        };
        if (line.starts_with("char ")) {
            // The file counts yoffset downwards while y runs upwards here, hence the minus sign.
            glyphs_[code("id")] = {{points("x"), points("y"), points("width"), points("height")},
                                   {points("xoffset"), -points("yoffset")},
                                   points("xadvance")};
        } else if (line.starts_with("kerning ")) {
            kernings_[{code("first"), code("second")}] = points("amount");
        } else if (line.starts_with("info ")) {
            size = points("size");
            if (const auto rgb = field(line, "colour").componentsSeparatedByString(","); rgb.size() == 3) {
                const auto level = [&](int i) { return static_cast<std::uint8_t>(rgb[i].toInt()); };
                colour_ = {level(0), level(1), level(2)};
            }
        } else if (line.starts_with("common ")) {
            lineHeight_ = points("lineHeight");
        } else if (line.starts_with("page ")) {
            texture_ = TextureCache::sharedTextureCache().addImage(field(line, "file"));
        }
    }
    // Computed after the loop because size and line height come from different lines. With size 20
    // the limit is 25, so a line height of 30 gives a pitch of 25 and one of 22 stays 22.
    linePitch_ = size > 0 ? std::min(lineHeight_, std::ceil(size * pitchPerFontSize)) : lineHeight_;
}

float BitmapFont::layOut(std::string_view line, const std::function<void(const Glyph&, float)>& place) const {
    float pen = 0;
    char32_t previous = 0;
    for (const std::string_view character : utf8::characters(line)) {
        const char32_t code = utf8::codePoint(character);
        auto glyph = glyphs_.find(code);
        // A printable character that the font lacks is shown as a question mark. Control
        // characters without a glyph are skipped and do not break the kerning pair around them.
        if (glyph == glyphs_.end() && code >= U' ')
            glyph = glyphs_.find(U'?');
        if (glyph == glyphs_.end())
            continue;
        // Kerning moves the pen before the glyph is placed: after an advance of 10, a kerning of
        // -1 puts the second glyph at 9.
        if (const auto kerning = kernings_.find({previous, code}); kerning != kernings_.end())
            pen += kerning->second;
        if (place)
            place(glyph->second, pen);
        pen += glyph->second.advance;
        previous = code;
    }
    return pen;
}

} // namespace vantor
