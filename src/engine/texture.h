// Pictures, the sheets of frames cut from them, and the caches that keep both.
#pragma once

#include "engine/geometry.h"
#include "engine/object.h"
#include "engine/pixels.h"

#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace vantor {

/// A picture. Its pixels are decoded and handed to the renderer when it is first drawn.
class Texture : public EngineObject {
public:
    using Decoder = std::function<Pixels()>;

    Texture(std::string name, Size size, Decoder decoder);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture() override;

    const std::string& name() const { return name_; }
    Size size() const { return size_; }
    /// Decodes anew on every call. Null when the picture is damaged.
    Pixels decode() const { return decoder_(); }
    /// Where its visible pixels lie, in points from its bottom left; decoded for the first call only.
    Rect opaqueArea() const;

private:
    std::string name_;
    Size size_;
    Decoder decoder_;
    mutable std::optional<Rect> opaqueArea_;
};

/// Requests for a format are accepted; textures stay 32-bit.
enum class PixelFormat { rgba8888 = 1, rgb888, rgb565, rgba4444 = 7, rgb5a1 };

class TextureCache {
public:
    static TextureCache& sharedTextureCache();

    /// A resource by its bare name, loaded once. Null, and reported, when it is missing.
    Texture* addImage(const std::string& name);
    /// Any picture file, read now and not kept. Null when it cannot be read.
    static Ref<Texture> loadFile(const std::string& path);
    /// After the renderer was lost or replaced.
    void reloadAllTextures();
    void setDefaultPixelFormat(PixelFormat format);
    void removeAllTextures();
    std::vector<Ref<Texture>> allTextures() const;

    /// Counts the pictures loaded so far; a mark for those that are loaded after it.
    std::size_t loadCount() const { return loads_; }
    /// The pictures loaded since the mark are let go of, with the frames cut from them, once nothing but the
    /// caches holds them: a node that still shows one keeps it until it lets go. A picture asked for again
    /// before that stays.
    void releaseLoadedSince(std::size_t mark);
    /// Lets go of those of them that nothing else holds any longer. The director calls it after every frame.
    void releaseUnused();

private:
    struct Entry {
        Ref<Texture> texture;
        std::size_t order = 0; ///< of its loading
    };

    std::unordered_map<std::string, Entry> textures_;
    std::unordered_set<std::string> toRelease_;
    std::size_t loads_ = 0;
};

/// A trimmed part of a sheet that stands for a picture of `sourceSize`.
struct SpriteFrame {
    Ref<Texture> texture;
    Rect rect;    ///< in the texture, from its top left
    Point offset; ///< of the trimmed part's bottom left corner, from the picture's
    Size sourceSize;
};

class SpriteFrameCache {
public:
    static SpriteFrameCache& sharedSpriteFrameCache();

    /// A frame of a later sheet replaces an earlier one of the same name.
    void addSpriteFramesWithFile(const std::string& plist);
    /// Null when no loaded sheet has it.
    const SpriteFrame* spriteFrameByName(const std::string& name) const;
    void removeAllFrames();
    /// How many of its frames are cut from the texture, and letting go of them.
    int framesCutFrom(const Texture& texture) const;
    void removeFramesCutFrom(const Texture& texture);

private:
    std::unordered_map<std::string, SpriteFrame> frames_;
};

} // namespace vantor
