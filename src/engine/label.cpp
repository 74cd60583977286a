/*
 * Breaks text into lines, sizes a label around them and draws them. A change of text or wrapping
 * runs the subclass's layOut, which ends in setNaturalSize; that derives the shrink factor and the
 * content size. Layout is kept in unshrunk units, so drawing has to apply fitScale itself. Bitmap
 * labels place their glyphs during layout, while TrueType labels leave their pictures until draw,
 * when the pixel scale of the target is known.
 */
#include "engine/label.h"

#include "engine/bitmap_font.h"
#include "engine/draw_list.h"
#include "engine/true_type_face.h"
#include "engine/utf8.h"

#include <algorithm>

namespace vantor {
namespace {

using Measure = std::function<float(const std::string&)>;

/// Breaks at line feeds and, given a width, between words, or inside a word that is too long by itself.
std::vector<std::string> breakLines(const EngineString& text, float width, const Measure& measure) {
    std::vector<std::string> lines;
    for (const EngineString& paragraph : text.componentsSeparatedByString("\n")) {
        // A width of zero or less turns wrapping off. A paragraph that fits is taken over whole.
        if (width <= 0 || measure(paragraph) <= width) {
            lines.push_back(paragraph);
            continue;
        }
        // Gives the paragraph a line of its own, so that its first word is not joined to the
        // previous paragraph.
        lines.emplace_back();
        for (const EngineString& word : paragraph.componentsSeparatedByString(" ")) {
            const std::string longer = lines.back() + (lines.back().empty() ? "" : " ") + word;
            if (measure(longer) <= width) {
                lines.back() = longer;
                continue;
            }
            // When the word is empty no line is started and the loop below adds nothing, so a
            // space that does not fit is dropped.
            if (!lines.back().empty() && !word.empty())
                lines.emplace_back();
            for (const std::string_view character : utf8::characters(word)) {
                // An empty line takes its first character whatever the width, so a very narrow
                // limit gives one character per line and no blank lines between.
                if (!lines.back().empty() && measure(lines.back() + std::string(character)) > width)
                    lines.emplace_back();
                lines.back() += character;
            }
        }
    }
    return lines;
}

float widest(const std::vector<std::string>& lines, const Measure& measure) {
    float width = 0;
    for (const std::string& line : lines)
        width = std::max(width, measure(line));
    return width;
}

float indent(TextAlignment alignment, float spare) {
    switch (alignment) {
    case TextAlignment::left: return 0;
    case TextAlignment::centre: return spare / 2;
    case TextAlignment::right: return spare;
    }
    return 0;
}

} // namespace

Label::Label() {
    setAnchor({0.5f, 0.5f});
}

void Label::setText(const std::string& text) {
    if (text == text_)
        return;
    text_ = text;
    layOut();
}

void Label::setMaxWidth(float width) {
    maxWidth_ = width;
    // Starts again from the unshrunk size, so repeated limits do not compound and a wider limit
    // lets the text grow back.
    setNaturalSize(naturalSize_);
}

void Label::setNaturalSize(Size size) {
    naturalSize_ = size;
    const float width = size.width * std::abs(scaleX());
    // The limit is in the parent's points, so the label's own scale counts. With a limit of 100, a
    // text 200 wide at scale 2 would span 400; the factor becomes 0.25 and the content 50 wide,
    // which the scale brings back to 100.
    fitScale_ = maxWidth_ > 0 && width > maxWidth_ ? maxWidth_ / width : 1;
    setContentSize({size.width * fitScale_, size.height * fitScale_});
}

// The factor depends on the horizontal scale, so it is worked out anew when a limit is set.
void Label::didScale() {
    if (maxWidth_ > 0)
        setNaturalSize(naturalSize_);
}

BitmapLabel::BitmapLabel(const std::string& fontFile, const std::string& text)
    : font_(BitmapFont::named(fontFile)) {
    Node::setColour(font_->colour());
    // An empty text makes setText return before any layout, and the label would then have no
    // height.
    setNaturalSize({0, font_->lineHeight()});
    setText(text);
}

void BitmapLabel::setWrapping(float width, TextAlignment alignment) {
    wrapWidth_ = width;
    alignment_ = alignment;
    layOut();
}

void BitmapLabel::layOut() {
    const Measure measure = [this](const std::string& line) { return font_->layOut(line); };
    const std::vector<std::string> lines = breakLines(text(), wrapWidth_, measure);
    // The pitch counts between lines and the line height once: three lines of height 20 and pitch
    // 24 take 20 + 48 = 68.
    const Size size{widest(lines, measure),
                    font_->lineHeight() + font_->linePitch() * static_cast<float>(lines.size() - 1)};

    glyphs_.clear();
    // Since y grows upwards, the first line starts at the full height and the others step down
    // from it.
    float top = size.height;
    for (const std::string& line : lines) {
        // Lines are aligned against the widest line, not against the wrapping width.
        const float left = indent(alignment_, size.width - measure(line));
        font_->layOut(line, [&](const BitmapFont::Glyph& glyph, float pen) {
            glyphs_.push_back({glyph.source, glyph.offset + Point(left + pen, top - glyph.source.height)});
        });
        top -= font_->linePitch();
    }
    setNaturalSize(size);
}

void BitmapLabel::draw(DrawList& list, const Transform& toWorld, float depth) {
    if (!font_->texture())
        return;
    constexpr float aliasingBelow = 0.45f; // screen pixels per pixel of the font
    // The glyphs were placed in natural units, so the shrink factor goes innermost, before the
    // label's own transform.
    const Transform fitted = toWorld * Transform{.a = fitScale(), .d = fitScale()};
    // The length of the transformed x axis is the horizontal scale even when the label is rotated.
    const float magnification = Point(fitted.a, fitted.b).length() * list.pixelScale() / pixelsPerPoint;
    const Paint paint{font_->texture(), colour(), opacity(), depth, false, magnification < aliasingBelow};
    for (const auto& [source, corner] : glyphs_)
        list.add(fitted, {corner.x, corner.y, source.width, source.height}, source, paint);
}

TrueTypeLabel::TrueTypeLabel(const std::string& text, const std::string& face, float size)
    : TrueTypeLabel(text, face, size, {}, TextAlignment::centre) {}

TrueTypeLabel::TrueTypeLabel(const std::string& text, const std::string& face, float size, Size box,
                             TextAlignment alignment)
    : face_(TrueTypeFace::named(face)), size_(size), box_(box), alignment_(alignment) {
    // setText ignores a text equal to the initial empty one, so the layout is run here to give the
    // label its size and line height.
    if (text.empty())
        TrueTypeLabel::layOut();
    setText(text);
}

void TrueTypeLabel::layOut() {
    constexpr float smallestShare = 0.7f;
    constexpr float sizeStep = 0.5f;
    constexpr float spareLeading = 0.25f; // of a line, which the last one does not need

    // Reads fittedSize_ at the time of each call, so every pass of the loop below measures at its
    // own size.
    const Measure measure = [this](const std::string& line) { return face_->width(line, fittedSize_); };
    std::vector<std::string> lines;
    float height = 0;
    // Smaller type can also wrap into fewer lines, so the text is broken again at each step. From
    // size 20 the steps of 0.5 end at 14, because 13.5 would be under 70 percent; that last size
    // is used even if the text still does not fit.
    for (fittedSize_ = size_;; fittedSize_ -= sizeStep) {
        lines = breakLines(text(), box_.width, measure);
        lineHeight_ = face_->lineHeight(fittedSize_);
        height = lineHeight_ * static_cast<float>(lines.size());
        // A single line is accepted whatever the box's height. Three lines of 20 need 60 - 5 = 55.
        const bool fits =
            box_.height <= 0 || lines.size() == 1 || height - lineHeight_ * spareLeading <= box_.height;
        if (fits || fittedSize_ - sizeStep < size_ * smallestShare)
            break;
    }

    lines_.clear();
    for (const std::string& line : lines)
        lines_.push_back({line, nullptr});
    // draw asks for at least one pixel, so zero makes the next draw render the new lines.
    renderedPixels_ = 0;
    // A positive side of the box replaces the measured one, so the label keeps that side however
    // little text it holds.
    setNaturalSize(
        {box_.width > 0 ? box_.width : widest(lines, measure), box_.height > 0 ? box_.height : height});
}

void TrueTypeLabel::draw(DrawList& list, const Transform& toWorld, float depth) {
    const float size = fittedSize_ * fitScale();
    // Rounds up only from three quarters: 20.75 gives 21, while 20.7 gives 20.
    const int pixels = std::max(static_cast<int>(size * list.pixelScale() + 0.25f), 1);
    // Stores the new size while comparing the old one, so pictures are fetched again only when the
    // pixel size changes or a layout reset it.
    if (std::exchange(renderedPixels_, pixels) != pixels) {
        for (Line& line : lines_)
            line.picture = face_->picture(line.text, pixels);
    }

    // Undoes the pixel scale that went into the rendering, so the text keeps its size in points; a
    // pixel scale of 4 gives 0.5.
    const float scale = pixelsPerPoint / list.pixelScale();
    const float linesHeight = lineHeight_ * fitScale() * static_cast<float>(lines_.size());
    float top = centredInBox_ ? (contentSize().height + linesHeight) / 2 : contentSize().height;
    for (const Line& line : lines_) {
        if (line.picture) {
            const auto [width, height] = line.picture->size();
            const float left = indent(alignment_, contentSize().width - width * scale);
            list.add(toWorld, {left, top - height * scale, width * scale, height * scale},
                     {0, 0, width, height}, {line.picture, colour(), opacity(), depth});
        }
        // A line without a picture still takes its height, so blank lines keep their place.
        top -= lineHeight_ * fitScale();
    }
}

} // namespace vantor
