// A font whose glyphs are parts of one picture, read from a .fnt file. Lengths are points.
#pragma once

#include "engine/engine_string.h"
#include "engine/texture.h"

#include <map>
#include <string_view>

namespace vantor {

class BitmapFont {
public:
    struct Glyph {
        Rect source;
        Point offset; ///< of its top left corner from the pen, which runs along the top of the line
        float advance = 0;
    };

    /// Read once and kept. A missing file is reported and gives a font without glyphs.
    static std::shared_ptr<const BitmapFont> named(const std::string& file);
    static void forgetAll();

    explicit BitmapFont(const EngineString& description);

    const Texture* texture() const { return texture_; }
    /// What its labels are drawn in until they are given a colour. A font that names none is drawn in the
    /// colours of its picture; one that names its colour has white glyphs, which take a label's colour.
    Colour colour() const { return colour_; }
    /// The height of a label of one line, which leaves generous room above and below the letters.
    float lineHeight() const { return lineHeight_; }
    /// From one line of a paragraph to the next.
    float linePitch() const { return linePitch_; }

    /// Calls `place` with each glyph of a line and the pen's x, and gives the line's width.
    float layOut(std::string_view line, const std::function<void(const Glyph&, float)>& place = {}) const;

private:
    Ref<Texture> texture_;
    Colour colour_;
    float lineHeight_ = 0;
    float linePitch_ = 0;
    std::unordered_map<char32_t, Glyph> glyphs_;
    std::map<std::pair<char32_t, char32_t>, float> kernings_;
};

} // namespace vantor
