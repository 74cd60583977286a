// Hands draw lists to an SDL renderer, and keeps the textures that it has uploaded for them.
#pragma once

#include "engine/decode_queue.h"
#include "engine/draw_list.h"

#include <array>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;

namespace vantor {

/// Where the design space lies in a view: as large as fits, centred, on whole pixels.
struct Letterbox {
    explicit Letterbox(Size view);

    float scale; ///< pixels per point
    Rect area;   ///< in pixels, from the view's top left
};

class Renderer {
public:
    explicit Renderer(SDL_Renderer* target);
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;
    ~Renderer();

    /// Clears the view to black and draws the list into its letterbox.
    void draw(const DrawList& list, Size view);
    /// The same, off the screen. Null when that fails.
    Pixels capture(const DrawList& list, Size view);
    /// The same where there is no renderer.
    static Pixels captureInSoftware(const DrawList& list, Size view);

    /// Decodes those of these pictures that it has not uploaded yet on threads of its own, and uploads them
    /// over the next frames, a few at a time; so the first frame of a scene that was made in advance does not
    /// wait.
    void prepare(std::vector<Ref<Texture>> textures);

    /// Every renderer lets go of its upload of a texture, or of them all.
    static void forget(const Texture& texture);
    static void forgetAll();

private:
    struct TextureDeleter {
        void operator()(SDL_Texture* texture) const;
    };
    using TexturePointer = std::unique_ptr<SDL_Texture, TextureDeleter>;
    struct Upload {
        TexturePointer texture;
        bool attempted = false;
    };

    SDL_Texture* textureFor(const Paint& paint);
    /// Decoded, filtered for this renderer, and reported if it cannot be read.
    Pixels picture(const Paint& paint);
    Pixels filtered(Pixels picture) const;
    TexturePointer upload(Pixels picture) const;
    void uploadPrepared();
    void submitAsTriangles(SDL_Texture* texture, std::span<const Quad> batch, const Letterbox& box);
    void submitAsCopies(SDL_Texture* texture, std::span<const Quad> batch, const Letterbox& box);

    SDL_Renderer* target_;
    bool isSoftware_ = false;
    std::unordered_map<const Texture*, std::array<Upload, 2>> uploads_; ///< sharp and softened
    std::vector<SDL_Vertex> vertices_;
    std::unique_ptr<DecodeQueue> decodeQueue_;
};

} // namespace vantor
