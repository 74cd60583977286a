/*
 * Loads pictures by name or from any file, cuts sheets into named frames, and lets go of both once
 * nothing else holds them. A texture keeps its size and a decoder instead of its pixels, so the
 * pixels can be fetched again whenever they are wanted. The two shared caches work together:
 * frames hold references to textures, so releasing a picture has to count and remove its frames
 * too. releaseLoadedSince marks names for release, and releaseUnused finishes the job over as many
 * calls as it takes.
 */
#include "engine/texture.h"

#include "engine/log.h"
#include "engine/object_dictionary.h"
#include "engine/renderer.h"
#include "engine/resources.h"

#include <SDL_image.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <fstream>
#include <sstream>

namespace vantor {
namespace {

Size inPoints(auto width, auto height) {
    return {static_cast<float>(width) / pixelsPerPoint, static_cast<float>(height) / pixelsPerPoint};
}

// Reads the size from the first 24 bytes, so that addImage need not decode a PNG to learn it. Both
// numbers are stored big-endian, hence the swaps. A shorter file or another format gives nullopt,
// and the caller decodes the picture instead.
std::optional<Size> sizeInPngHeader(const std::filesystem::path& path) {
    struct {
        char signature[8];
        char chunk[8];
        Uint32 width;
        Uint32 height;
    } header{};
    std::ifstream file(path, std::ios::binary);
    if (!file.read(reinterpret_cast<char*>(&header), sizeof header) ||
        std::string_view(header.signature, 4) != "\x89PNG")
        return std::nullopt;
    return inPoints(SDL_SwapBE32(header.width), SDL_SwapBE32(header.height));
}

std::optional<Size> sizeOf(const Pixels& picture) {
    return picture ? std::optional(inPoints(picture->w, picture->h)) : std::nullopt;
}

} // namespace

Texture::Texture(std::string name, Size size, Decoder decoder)
    : name_(std::move(name)), size_(size), decoder_(std::move(decoder)) {}

Rect Texture::opaqueArea() const {
    if (!opaqueArea_) {
        const Pixels picture = decode();
        const pixels::Box box = picture ? pixels::opaqueBox(*picture) : pixels::Box{};
        // The box counts pixels from the top, the result counts points from the bottom. In a
        // picture 100 pixels high, a box at y 10 with height 30 begins 100 - 10 - 30 = 60 pixels
        // above the bottom. The result for a picture that cannot be decoded is kept as well, so it
        // is not tried again.
        const float perPoint = picture ? static_cast<float>(picture->w) / size_.width : 1;
        opaqueArea_ = Rect{box.x / perPoint, (picture ? picture->h - box.y - box.height : 0) / perPoint,
                           box.width / perPoint, box.height / perPoint};
    }
    return *opaqueArea_;
}

Texture::~Texture() {
    Renderer::forget(*this);
}

TextureCache& TextureCache::sharedTextureCache() {
    static auto& cache = *new TextureCache; // never destroyed: at exit the renderer may be gone already
    return cache;
}

Texture* TextureCache::addImage(const std::string& name) {
    if (const auto found = textures_.find(name); found != textures_.end()) {
        toRelease_.erase(name); // wanted again, so shared by whoever asks next
        return found->second.texture;
    }

    const auto path = resources::fullPath(name);
    if (!path)
        return nullptr;
    // Holds its own copy of the path, because the decoder outlives this call.
    const auto decode = [path = *path] { return pixels::adopt(IMG_Load(path.c_str())); };
    auto size = sizeInPngHeader(*path);
    if (!size)
        size = sizeOf(decode());
    if (!size) {
        reportMissing("picture", name);
        return nullptr;
    }
    // Orders start at 1, so a picture loaded after loadCount() gave 5 has an order of 6 or more. A
    // failed load uses up no number.
    return (textures_[name] = {make<Texture>(name, *size, decode), ++loads_}).texture;
}

// The decoder owns the file's bytes, and SDL reads them in place, so they must live as long as the
// decoder does. The closing 1 has SDL_image free the stream. Each call makes a new texture, since
// the cache never learns of it.
Ref<Texture> TextureCache::loadFile(const std::string& path) {
    std::ostringstream contents;
    contents << std::ifstream(path, std::ios::binary).rdbuf();
    Texture::Decoder decode = [bytes = std::move(contents).str()] {
        return pixels::adopt(
            IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1));
    };
    const auto size = sizeOf(decode());
    if (!size)
        return nullptr;
    return make<Texture>(std::filesystem::path(path).filename().string(), *size, std::move(decode));
}

void TextureCache::reloadAllTextures() {
    // The textures themselves stay, so pointers to them remain good and their decoders can supply
    // the pixels again.
    Renderer::forgetAll();
}

void TextureCache::setDefaultPixelFormat(PixelFormat) {}

// Whoever holds a texture keeps it, but the next addImage of its name loads a second one. loads_
// runs on, so marks taken earlier keep their meaning.
void TextureCache::removeAllTextures() {
    textures_.clear();
    toRelease_.clear();
}

// The references in the list count as holders: while it exists, releaseUnused lets none of these
// textures go.
std::vector<Ref<Texture>> TextureCache::allTextures() const {
    std::vector<Ref<Texture>> all;
    for (const auto& [name, entry] : textures_)
        all.push_back(entry.texture);
    return all;
}

void TextureCache::releaseLoadedSince(std::size_t mark) {
    for (const auto& [name, entry] : textures_) {
        if (entry.order > mark)
            toRelease_.insert(name);
    }
    releaseUnused();
}

void TextureCache::releaseUnused() {
    SpriteFrameCache& frames = SpriteFrameCache::sharedSpriteFrameCache();
    bool released = false;
    std::erase_if(toRelease_, [&](const std::string& name) {
        const auto found = textures_.find(name);
        if (found == textures_.end())
            return true;
        const Texture& texture = *found->second.texture;
        const int cutFrames = frames.framesCutFrom(texture);
        // The cache holds one reference and each frame one more. With 3 frames, a count of 4 means
        // that nobody else is left; at 5 someone still holds the picture, and its name stays
        // listed for the next call.
        if (texture.referenceCount() > 1 + cutFrames)
            return false;
        // The frames go first, while the texture can still be compared with: erasing the entry
        // drops the last reference.
        frames.removeFramesCutFrom(texture);
        textures_.erase(found); // and with the texture goes its upload
        released = true;
        return true;
    });
#ifdef __GLIBC__
    // The uploads and the decoders' leftovers lie in the heaps between what stays; only a trim gives the
    // pages back.
    if (released)
        malloc_trim(0);
#endif
}

SpriteFrameCache& SpriteFrameCache::sharedSpriteFrameCache() {
    static auto& cache = *new SpriteFrameCache; // never destroyed, like the textures that it holds
    return cache;
}

void SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist) {
    const ObjectDictionary& sheet = ObjectDictionary::withContentsOfFile(plist);
    if (sheet.empty())
        return;
    // Asking for the picture also takes it off the release list. If it is missing, the frames are
    // entered all the same, without a texture.
    Texture* texture = TextureCache::sharedTextureCache().addImage(sheet.text("texture"));
    const ObjectDictionary& frames = sheet.dictionary("frames");
    for (const EngineString& name : frames.keys()) {
        const auto points = [&frame = frames.dictionary(name)](std::string_view key) {
            return static_cast<float>(frame.integer(key)) / pixelsPerPoint;
        };
        const Rect rect{points("x"), points("y"), points("width"), points("height")};
        const Size source{points("sourceWidth"), points("sourceHeight")};
        // The sheet gives the gap above the trimmed part, the offset needs the one below: a part
        // 30 points high, 10 below the top of a source of 100, gets 100 - 10 - 30 = 60.
        frames_[name] = {
            texture, rect, {points("left"), source.height - points("top") - rect.height}, source};
    }
}

// The pointer survives the adding of other frames, but not the removal of this one. Looking a
// frame up does not hold its texture; only a Ref does.
const SpriteFrame* SpriteFrameCache::spriteFrameByName(const std::string& name) const {
    const auto found = frames_.find(name);
    return found == frames_.end() ? nullptr : &found->second;
}

void SpriteFrameCache::removeAllFrames() {
    frames_.clear();
}

int SpriteFrameCache::framesCutFrom(const Texture& texture) const {
    return static_cast<int>(std::ranges::count_if(
        frames_, [&](const auto& named) { return named.second.texture.get() == &texture; }));
}

void SpriteFrameCache::removeFramesCutFrom(const Texture& texture) {
    std::erase_if(frames_, [&](const auto& named) { return named.second.texture.get() == &texture; });
}

} // namespace vantor
