/*
 * Turns a frame, that is a texture with a source rectangle, an offset and an untrimmed size, into
 * quads in a draw list. The setters end in a new frame_ and a content size taken from its
 * sourceSize, which drawing and measuring then read. A plain sprite gives one quad and a repeating
 * one a quad per visible tile, while shownArea joins the visible parts of a whole subtree.
 */
#include "engine/sprite.h"

#include "engine/draw_list.h"
#include "engine/log.h"

#include <algorithm>

namespace vantor {
namespace {

// Rectangles that do not meet give a negative size, which isEmpty catches: spans 0 to 10 and 15 to
// 20 give x 15 and width -5.
Rect intersection(const Rect& one, const Rect& other) {
    const float x = std::max(one.x, other.x);
    const float y = std::max(one.y, other.y);
    return {x, y, std::min(one.x + one.width, other.x + other.width) - x,
            std::min(one.y + one.height, other.y + other.height) - y};
}

// Written as a negation so that a size that is not a number counts as empty too.
bool isEmpty(const Rect& rect) {
    return !(rect.width > 0 && rect.height > 0);
}

} // namespace

Sprite::Sprite() {
    setAnchor({0.5f, 0.5f});
}

bool Sprite::setPicture(const std::string& file) {
    setTexture(TextureCache::sharedTextureCache().addImage(file));
    return frame_.texture != nullptr;
}

bool Sprite::setFrame(const std::string& frameName) {
    const SpriteFrame* frame = SpriteFrameCache::sharedSpriteFrameCache().spriteFrameByName(frameName);
    if (!frame) {
        reportMissing("frame", frameName);
        setTexture(nullptr);
        return false;
    }
    std::string name = frameName; // which may be our own
    setSpriteFrame(*frame);
    // setSpriteFrame has just put the texture's name here; the frame's name replaces it.
    pictureName_ = std::move(name);
    return true;
}

void Sprite::setTexture(Texture* texture) {
    const Size size = texture ? texture->size() : Size();
    setSpriteFrame({texture, {0, 0, size.width, size.height}, {}, size});
}

void Sprite::setSpriteFrame(SpriteFrame frame) {
    frame_ = std::move(frame);
    pictureName_ = frame_.texture ? frame_.texture->name() : "";
    setContentSize(frame_.sourceSize);
}

// Keeps the texture and its name but drops the trim: the offset returns to zero and the part
// itself becomes the full size.
void Sprite::setTextureRect(Rect rect) {
    frame_ = {frame_.texture, rect, {}, {rect.width, rect.height}};
    setContentSize(frame_.sourceSize);
}

Rect Sprite::shownRect() const {
    if (!frame_.texture || isEmpty(frame_.rect))
        return {};
    const Size whole = frame_.texture->size();
    Rect shown{frame_.offset.x, frame_.offset.y, frame_.rect.width, frame_.rect.height};
    // The opaque area is measured over the whole texture, so it applies just when the frame shows
    // all of it, untrimmed. A part keeps its own rectangle.
    if (frame_.rect == Rect{0, 0, whole.width, whole.height} && frame_.sourceSize == whole)
        shown = frame_.texture->opaqueArea();
    // Mirrored within the untrimmed width: with width 100, a part 30 wide at x 10 moves to 100 -
    // 10 - 30 = 60.
    if (flipX_)
        shown.x = frame_.sourceSize.width - shown.x - shown.width;
    return shown;
}

// Works from the leaves up: a child's box is found in the child's space, then carried into this
// node's space and merged. The visibility of the node passed in is not asked, just that of its
// descendants.
Rect shownArea(const Node& node) {
    std::optional<Rect> area;
    const auto include = [&area](const Rect& part) {
        if (isEmpty(part))
            return;
        if (!area)
            return void(area = part);
        const float x = std::min(area->x, part.x);
        const float y = std::min(area->y, part.y);
        area = Rect{x, y, std::max(area->x + area->width, part.x + part.width) - x,
                    std::max(area->y + area->height, part.y + part.height) - y};
    };
    if (const auto* sprite = dynamic_cast<const Sprite*>(&node))
        include(sprite->shownRect());
    for (const auto& child : node.children()) {
        if (child->isVisible())
            include(child->nodeToParent().apply(shownArea(*child)));
    }
    return area.value_or(Rect{});
}

void Sprite::draw(DrawList& list, const Transform& toWorld, float depth) {
    const Rect& source = frame_.rect;
    if (!frame_.texture || isEmpty(source))
        return;
    const Paint paint{frame_.texture, colour(), opacity(), depth, opaque_};
    // The mirroring applies before toWorld and maps x to width - x, so the sprite turns within its
    // own box: with width 100, x 10 lands on 90.
    const Transform facing = flipX_ ? toWorld * Transform{.a = -1, .tx = frame_.sourceSize.width} : toWorld;
    if (repeating_)
        drawRepeated(list, facing, paint);
    else
        list.add(facing, {frame_.offset.x, frame_.offset.y, source.width, source.height}, source, paint);
}

/// One quad for each copy of the picture that is on the screen, however long the sprite is.
void Sprite::drawRepeated(DrawList& list, const Transform& toWorld, const Paint& paint) const {
    const Rect& source = frame_.rect;
    const Size tile = frame_.texture->size();
    // Node space has y upwards and texture space downwards. With a source at y 0 and 64 high, node
    // y 0 becomes texture y 64, the bottom edge, and node y 64 becomes 0.
    const Transform nodeToTexture{.d = -1, .tx = source.x, .ty = source.y + source.height};
    const Transform textureToNode = nodeToTexture.inverted();
    const Rect screen =
        (nodeToTexture * toWorld.inverted()).apply(Rect{0, 0, designSize.width, designSize.height});
    const Rect seen = intersection(source, screen);
    if (isEmpty(seen))
        return;

    // floor rather than a bare cast, which rounds towards zero: with tiles 64 long, place -10
    // belongs to copy -1, but the cast alone would give 0.
    const auto copyAt = [](float place, float length) {
        return static_cast<int>(std::floor(place / length));
    };
    for (int row = copyAt(seen.y, tile.height); row <= copyAt(seen.y + seen.height, tile.height); ++row) {
        for (int column = copyAt(seen.x, tile.width); column <= copyAt(seen.x + seen.width, tile.width);
             ++column) {
            const Point corner{static_cast<float>(column) * tile.width,
                               static_cast<float>(row) * tile.height};
            // Cut by the source and not by the screen, so a copy half off the screen is still
            // added whole. The inclusive loops can reach a copy that merely touches the edge: a
            // source that ends at 128 with tiles of 64 also visits column 2, whose part has no
            // width and is skipped.
            const Rect part = intersection(source, {corner.x, corner.y, tile.width, tile.height});
            if (!isEmpty(part)) {
                // Subtracting the corner brings the part back into the first copy, so texture
                // coordinates stay within the picture.
                list.add(toWorld, textureToNode.apply(part),
                         {part.x - corner.x, part.y - corner.y, part.width, part.height}, paint);
            }
        }
    }
}

// The renderer joins neighbouring quads of one texture by itself, so there is only the picture to look for.
SpriteBatchNode::SpriteBatchNode(const std::string& picture) {
    TextureCache::sharedTextureCache().addImage(picture);
}

} // namespace vantor
