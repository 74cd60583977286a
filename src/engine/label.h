// Text on the screen, in a bitmap font or a TrueType face. Texts are UTF-8.
#pragma once

#include "engine/engine_string.h"
#include "engine/node.h"
#include "engine/texture.h"

namespace vantor {

class BitmapFont;
class TrueTypeFace;

enum class TextAlignment { left, centre, right };

/// Anchored at its centre. A line feed starts a new line.
class Label : public Node {
public:
    Label();

    const EngineString& text() const { return text_; }
    void setText(const std::string& text);
    /// A text that would be wider than this, in the parent's points, is drawn smaller so that it fits.
    void setMaxWidth(float width);

protected:
    virtual void layOut() = 0;
    /// The size of the text as laid out, which the label takes on as far as it fits.
    void setNaturalSize(Size size);
    /// 1, or less for a text that had to shrink.
    float fitScale() const { return fitScale_; }
    void didScale() override;

private:
    EngineString text_;
    Size naturalSize_;
    float maxWidth_ = 0;
    float fitScale_ = 1;
};

/// As large as its text; its colour and opacity go to the glyphs.
class BitmapLabel : public Label {
public:
    BitmapLabel(const std::string& fontFile, const std::string& text);

    /// Breaks lines between words to stay within `width` (before scaling), and aligns them.
    void setWrapping(float width, TextAlignment alignment);

protected:
    void layOut() override;
    void draw(DrawList& list, const Transform& toWorld, float depth) override;

private:
    struct PlacedGlyph {
        Rect source;
        Point corner;
    };

    std::shared_ptr<const BitmapFont> font_;
    std::vector<PlacedGlyph> glyphs_;
    float wrapWidth_ = 0;
    TextAlignment alignment_ = TextAlignment::centre;
};

/// Rendered at the window's true scale, white until tinted. An unknown face gives the default one.
class TrueTypeLabel : public Label {
public:
    /// As large as its text.
    TrueTypeLabel(const std::string& text, const std::string& face, float size);
    /// As large as `box`: the text wraps inside it and starts at its top. A text with too many lines
    /// for the box is set a little smaller.
    TrueTypeLabel(const std::string& text, const std::string& face, float size, Size box,
                  TextAlignment alignment);

    /// The lines stand in the middle of the box's height rather than from its top.
    void setCentredInBox(bool centred) { centredInBox_ = centred; }

protected:
    void layOut() override;
    void draw(DrawList& list, const Transform& toWorld, float depth) override;

private:
    struct Line {
        std::string text;
        Ref<Texture> picture;
    };

    std::shared_ptr<TrueTypeFace> face_;
    float size_;
    float fittedSize_ = 0;
    float lineHeight_ = 0;
    Size box_;
    TextAlignment alignment_;
    bool centredInBox_ = false;
    std::vector<Line> lines_;
    int renderedPixels_ = 0;
};

} // namespace vantor
