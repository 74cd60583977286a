// A node that shows a picture, a part of one, or a frame of a sheet.
#pragma once

#include "engine/node.h"
#include "engine/texture.h"

namespace vantor {

struct Paint;

/// Anchored at its centre and as large as its picture. Without one it only holds children.
class Sprite : public Node {
public:
    Sprite();

    /// Both report a name that is missing, show nothing and return false.
    bool setPicture(const std::string& file);
    bool setFrame(const std::string& frameName);
    void setTexture(Texture* texture);
    void setSpriteFrame(SpriteFrame frame);
    /// The file or frame on show.
    const std::string& pictureName() const { return pictureName_; }
    Texture* texture() const { return frame_.texture.get(); }

    /// The part of the texture on show, in points from its top left. Setting it resizes the sprite.
    Rect textureRect() const { return frame_.rect; }
    /// Where its visible pixels lie in its own space: a sheet's frame is trimmed already, and a picture of
    /// its own is searched once. Empty when it shows nothing.
    Rect shownRect() const;
    void setTextureRect(Rect rect);
    /// The texture wraps around, so the rectangle may be larger than the picture.
    void setRepeating(bool repeating) { repeating_ = repeating; }
    /// Drawn without blending.
    void setOpaque(bool opaque) { opaque_ = opaque; }
    void setFlipX(bool flipped) { flipX_ = flipped; }

protected:
    void draw(DrawList& list, const Transform& toWorld, float depth) override;

private:
    void drawRepeated(DrawList& list, const Transform& toWorld, const Paint& paint) const;

    std::string pictureName_;
    SpriteFrame frame_;
    bool repeating_ = false;
    bool opaque_ = false;
    bool flipX_ = false;
};

/// The box around every picture that the node and its visible children show, in the node's own space.
Rect shownArea(const Node& node);

/// Holds sprites of one sheet, which are then drawn in one call.
class SpriteBatchNode : public Node {
public:
    explicit SpriteBatchNode(const std::string& picture);
};

} // namespace vantor
