// Text on the screen, in a bitmap font or a TrueType face. Texts are UTF-8.
#pragma once

#include "engine/engine_string.h"
#include "engine/node.h"

namespace vantor {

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

private:
    EngineString text_;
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
};

/// Rendered at the window's true scale, white until tinted. An unknown face gives the default one.
class TrueTypeLabel : public Label {
public:
    /// As large as its text.
    TrueTypeLabel(const std::string& text, const std::string& face, float size);
    /// As large as `box`: the text wraps inside it and starts at its top.
    TrueTypeLabel(const std::string& text, const std::string& face, float size, Size box,
                  TextAlignment alignment);

protected:
    void layOut() override;
    void draw(DrawList& list, const Transform& toWorld, float depth) override;
};

} // namespace vantor
