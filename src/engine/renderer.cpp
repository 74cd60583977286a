/*
 * Draws a frame's quads through SDL, scaled into a centred box with black bars around it. draw
 * first uploads some prepared pictures, then walks the list in order and submits each run of quads
 * that share a texture and its state. textureFor uploads a picture at its first use, taking it
 * from the decode queue when it is held there and decoding it on the spot otherwise. Hardware
 * targets get premultiplied colours and triangles; software targets get straight alpha and
 * rectangle copies, so filter, blend mode and submission must change together. A list of live
 * renderers lets a texture be forgotten by all of them.
 */
#include "engine/renderer.h"

#include "engine/log.h"
#include "engine/texture.h"

#include <SDL_render.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <chrono>
#include <numbers>

namespace vantor {
namespace {

std::vector<Renderer*>& liveRenderers() {
    static auto& renderers = *new std::vector<Renderer*>; // never destroyed: textures may die at exit
    return renderers;
}

/// Prepared pictures are uploaded at the start of a frame until this much of it has gone, and at least one.
constexpr std::chrono::milliseconds uploadBudget{4};
constexpr int mappedPictureBytes = 1 << 20;

// Rounds halves upwards: 10.5 and 10.495 both give 11, and -0.5 gives 0.
int nearest(float pixels) {
    // The nudge keeps neighbours that stand on half pixels from rounding different ways.
    return static_cast<int>(std::floor(pixels + 0.51f));
}

/// A quad in the letterbox's pixels, where y grows downwards.
struct Placement {
    Point topLeft;
    Point right;
    Point down;

    Placement(const Quad& quad, const Letterbox& box) {
        const Point scale{box.area.width / designSize.width, box.area.height / designSize.height};
        // The quad's corner is its bottom left in a space where y grows upwards, so its top left
        // is one up vector further. With a box 960 high and a scale of 2, a top at 400 lands at
        // 960 - 800 = 160.
        const Point top = quad.corner + quad.up;
        topLeft = {top.x * scale.x, box.area.height - top.y * scale.y};
        right = {quad.across.x * scale.x, -quad.across.y * scale.y};
        down = {-quad.up.x * scale.x, quad.up.y * scale.y};

        // A picture at its own size stays crisp only on whole pixels.
        const auto isOwnSize = [](float pixels, float points) {
            // The inner absolute value lets mirrored pictures pass, and the quarter pixel allows
            // for rounding in the scale.
            return std::abs(std::abs(pixels) - points * pixelsPerPoint) < 0.25f;
        };
        if (isUpright() && isOwnSize(right.x, quad.source.width) && isOwnSize(down.y, quad.source.height))
            topLeft = {nearest(topLeft.x), nearest(topLeft.y)};
    }

    // Mirrored quads count as upright too, since only the slanted parts are tested.
    bool isUpright() const { return right.y == 0 && down.x == 0; }
};

// Colour and opacity may differ within a batch: they are passed with the vertices, or set before
// each copy.
bool sharesState(const Paint& one, const Paint& other) {
    return one.texture == other.texture && one.opaque == other.opaque && one.softened == other.softened;
}

// The source factor is one because the colours already contain their alpha; multiplying again
// would darken soft edges.
SDL_BlendMode premultipliedBlend() {
    static const SDL_BlendMode mode = SDL_ComposeCustomBlendMode(
        SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
        SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    return mode;
}

// Opacity scales the colour as well as the alpha, to keep the product premultiplied: level 100 at
// opacity 128 gives 50. Opacity must lie between 0 and 255 to fit the byte.
SDL_Color premultipliedColour(const Paint& paint) {
    const auto faded = [&](int level) { return static_cast<Uint8>(level * paint.opacity / 255); };
    return {faded(paint.colour.r), faded(paint.colour.g), faded(paint.colour.b), faded(255)};
}

} // namespace

// The smaller ratio makes the whole design fit, and the space left over is halved into margins: a
// view 1000 wide around an area of 901 puts it at x = 49.
Letterbox::Letterbox(Size view)
    : scale(std::min(view.width / designSize.width, view.height / designSize.height)) {
    area.width = std::round(designSize.width * scale);
    area.height = std::round(designSize.height * scale);
    area.x = std::floor((view.width - area.width) / 2);
    area.y = std::floor((view.height - area.height) / 2);
}

void Renderer::TextureDeleter::operator()(SDL_Texture* texture) const {
    SDL_DestroyTexture(texture);
}

Renderer::Renderer(SDL_Renderer* target) : target_(target) {
#ifdef __GLIBC__
    // A decoded picture is large and lives until its upload. Mapped on its own, it gives its memory back when
    // it goes; otherwise the threshold rises to the largest picture freed, and the heap keeps the rest.
    mallopt(M_MMAP_THRESHOLD, mappedPictureBytes);
#endif
    // Zeroed first, so that a failed query leaves the flags clear and the target is treated as
    // hardware.
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(target, &info);
    isSoftware_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    liveRenderers().push_back(this);
}

Renderer::~Renderer() {
    std::erase(liveRenderers(), this);
}

// Uploads are keyed by the texture's address. An entry left behind would be found by another
// texture made later at the same address.
void Renderer::forget(const Texture& texture) {
    for (Renderer* renderer : liveRenderers())
        renderer->uploads_.erase(&texture);
}

// The marks of failed attempts go too, so the next draw tries those pictures again.
void Renderer::forgetAll() {
    for (Renderer* renderer : liveRenderers())
        renderer->uploads_.clear();
}

void Renderer::prepare(std::vector<Ref<Texture>> textures) {
    if (decodeQueue_) // what the last one has not handed over yet joins this one
        std::ranges::copy(decodeQueue_->waiting(), std::back_inserter(textures));
    // Index 0 is the unsoftened upload, the only kind that the queue prepares. One already
    // attempted is left out, even if it failed.
    std::erase_if(textures, [this](const Texture* texture) {
        const auto found = uploads_.find(texture);
        return found != uploads_.end() && found->second[0].attempted;
    });
    // The new queue is complete before the old one is dropped. Its pictures are filtered inside
    // it, which is why picture() does not filter what it takes from there.
    decodeQueue_ = textures.empty()
                       ? nullptr
                       : std::make_unique<DecodeQueue>(std::move(textures), [this](Pixels picture) {
                             return filtered(std::move(picture));
                         });
}

void Renderer::uploadPrepared() {
    const auto end = std::chrono::steady_clock::now() + uploadBudget;
    // The clock is read between uploads, not during them: at 3 ms each, the second starts at 3 and
    // ends at 6, and then the loop stops.
    for (bool first = true; decodeQueue_ && (first || std::chrono::steady_clock::now() < end);
         first = false) {
        Texture* next = decodeQueue_->nextReady();
        if (!next)
            break;
        textureFor({.texture = next});
    }
    if (decodeQueue_ && decodeQueue_->isDone())
        decodeQueue_ = nullptr;
}

void Renderer::draw(const DrawList& list, Size view) {
    uploadPrepared();
    const Letterbox box(view);
    const SDL_Rect viewport{nearest(box.area.x), nearest(box.area.y), nearest(box.area.width),
                            nearest(box.area.height)};
    SDL_SetRenderDrawColor(target_, 0, 0, 0, SDL_ALPHA_OPAQUE);
    // Clearing ignores the viewport, which is what blackens the bars.
    SDL_RenderClear(target_);
    SDL_RenderSetViewport(target_, &viewport);

    for (std::span<const Quad> rest = list.quads(); !rest.empty();) {
        const Paint& paint = rest.front().paint;
        // Only neighbours are joined, so the drawing order holds: textures A, A, B, A make three
        // batches.
        size_t count = 1;
        while (count < rest.size() && sharesState(rest[count].paint, paint))
            ++count;
        if (SDL_Texture* texture = textureFor(paint)) {
            if (isSoftware_)
                submitAsCopies(texture, rest.first(count), box);
            else
                submitAsTriangles(texture, rest.first(count), box);
        }
        rest = rest.subspan(count);
    }
    // Back to the whole target, so that capture reads the full canvas and not just the box.
    SDL_RenderSetViewport(target_, nullptr);
}

Pixels Renderer::capture(const DrawList& list, Size view) {
    Pixels picture = pixels::blank(nearest(view.width), nearest(view.height));
    if (!picture)
        return nullptr;
    const Uint32 layout = picture->format->format;
    const TexturePointer canvas(
        SDL_CreateTexture(target_, layout, SDL_TEXTUREACCESS_TARGET, picture->w, picture->h));
    if (!canvas || SDL_SetRenderTarget(target_, canvas.get()) != 0)
        return nullptr;
    draw(list, view);
    // Reading must come before the target is switched back, since it takes its pixels from the
    // current one.
    const bool read = SDL_RenderReadPixels(target_, nullptr, layout, picture->pixels, picture->pitch) == 0;
    SDL_SetRenderTarget(target_, nullptr);
    return read ? std::move(picture) : nullptr;
}

Pixels Renderer::captureInSoftware(const DrawList& list, Size view) {
    // The surface only serves to create the software renderer; the picture is drawn on a canvas of
    // its own size.
    const Pixels screen = pixels::blank(1, 1);
    const std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> software(
        SDL_CreateSoftwareRenderer(screen.get()), SDL_DestroyRenderer);
    if (!software)
        return nullptr;
    // Declared last and so destroyed first: its textures must go before the SDL renderer that made
    // them. It shares no uploads with other renderers, so pictures are decoded anew.
    Renderer renderer(software.get());
    return renderer.capture(list, view);
}

SDL_Texture* Renderer::textureFor(const Paint& paint) {
    Upload& entry = uploads_[paint.texture][paint.softened];
    // The mark is set whatever the outcome, so a broken picture is decoded and reported once, not
    // in every frame.
    if (!std::exchange(entry.attempted, true))
        entry.texture = upload(picture(paint));
    if (entry.texture) {
        const SDL_BlendMode blend = isSoftware_ ? SDL_BLENDMODE_BLEND : premultipliedBlend();
        // Set at each use because the same upload may be drawn opaque in one batch and blended in
        // the next.
        SDL_SetTextureBlendMode(entry.texture.get(), paint.opaque ? SDL_BLENDMODE_NONE : blend);
    }
    return entry.texture.get();
}

Pixels Renderer::picture(const Paint& paint) {
    if (!paint.texture) {
        // Plain coloured quads use one white pixel, which lets them take the same path as
        // pictures. White at full alpha is the same with or without premultiplying.
        Pixels white = pixels::blank(1, 1);
        SDL_FillRect(white.get(), nullptr, 0xFFFFFFFF);
        return white;
    }
    Pixels picture;
    // Softening needs straight alpha, and the queue's pictures are already filtered, so a softened
    // one is decoded afresh, blurred and only then filtered.
    if (decodeQueue_ && decodeQueue_->holds(*paint.texture) && !paint.softened)
        picture = decodeQueue_->take(*paint.texture);
    else if (Pixels decoded = paint.texture->decode())
        picture = filtered(paint.softened ? pixels::softened(*decoded) : std::move(decoded));
    if (!picture)
        reportMissing("picture", paint.texture->name());
    return picture;
}

Pixels Renderer::filtered(Pixels picture) const {
    if (isSoftware_) // which cannot blend premultiplied colours
        pixels::bleedEdges(*picture);
    else
        pixels::premultiply(*picture);
    return picture;
}

Renderer::TexturePointer Renderer::upload(Pixels picture) const {
    if (!picture)
        return nullptr;
    TexturePointer texture(SDL_CreateTexture(target_, picture->format->format, SDL_TEXTUREACCESS_STATIC,
                                             picture->w, picture->h));
    if (!texture) {
        writeLog(
            format("Cannot make a texture of %d x %d pixels: %s", picture->w, picture->h, SDL_GetError()));
        return nullptr;
    }
    SDL_UpdateTexture(texture.get(), nullptr, picture->pixels, picture->pitch);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

void Renderer::submitAsTriangles(SDL_Texture* texture, std::span<const Quad> batch, const Letterbox& box) {
    const Texture* picture = batch.front().paint.texture;
    const Size size = picture ? picture->size() : Size{1, 1};
    // Texture coordinates are shares of the picture: a source from 16 to 48 in a width of 64 runs
    // from 0.25 to 0.75. The clamp keeps them from reaching past its edges.
    const auto share = [](float part, float whole) { return std::clamp(part / whole, 0.0f, 1.0f); };

    vertices_.clear();
    for (const Quad& quad : batch) {
        const Placement place(quad, box);
        const SDL_Color colour = premultipliedColour(quad.paint);
        const auto vertex = [&](Point at, float u, float v) {
            return SDL_Vertex{{at.x, at.y}, colour, {u, v}};
        };
        const float left = share(quad.source.x, size.width);
        const float right = share(quad.source.x + quad.source.width, size.width);
        const float top = share(quad.source.y, size.height);
        const float bottom = share(quad.source.y + quad.source.height, size.height);

        const SDL_Vertex topLeft = vertex(place.topLeft, left, top);
        const SDL_Vertex topRight = vertex(place.topLeft + place.right, right, top);
        const SDL_Vertex bottomRight = vertex(place.topLeft + place.right + place.down, right, bottom);
        const SDL_Vertex bottomLeft = vertex(place.topLeft + place.down, left, bottom);
        // Two triangles that share the diagonal from top left to bottom right.
        vertices_.insert(vertices_.end(), {topLeft, topRight, bottomRight, topLeft, bottomRight, bottomLeft});
    }
    SDL_RenderGeometry(target_, texture, vertices_.data(), static_cast<int>(vertices_.size()), nullptr, 0);
}

// SDL's software renderer crashes on triangles over large textures, so it gets rectangles, turned if need be.
void Renderer::submitAsCopies(SDL_Texture* texture, std::span<const Quad> batch, const Letterbox& box) {
    const auto wholePixels = [](Point from, Point to) {
        // Both edges are rounded and the size is their difference, so adjoining quads meet: 10.4
        // to 20.6 covers 10 to 21, and the next begins at 21. The braces matter: minmax then
        // returns values, not references to temporaries.
        const auto [left, right] = std::minmax({nearest(from.x), nearest(to.x)});
        const auto [top, bottom] = std::minmax({nearest(from.y), nearest(to.y)});
        return SDL_Rect{left, top, right - left, bottom - top};
    };

    for (const Quad& quad : batch) {
        const Placement place(quad, box);
        const Point sourceCorner = Point(quad.source.x, quad.source.y) * pixelsPerPoint;
        const SDL_Rect source = wholePixels(
            sourceCorner, sourceCorner + Point(quad.source.width, quad.source.height) * pixelsPerPoint);
        const Point diagonal = place.right + place.down;

        SDL_Rect destination = wholePixels(place.topLeft, place.topLeft + diagonal);
        double degrees = 0;
        int flip = (place.right.x < 0 ? SDL_FLIP_HORIZONTAL : 0) | (place.down.y < 0 ? SDL_FLIP_VERTICAL : 0);
        if (!place.isUpright()) {
            // SDL turns a copy about the centre of its destination, so the rectangle is laid out
            // unturned around the quad's centre, with the lengths of its sides.
            const Point centre = place.topLeft + diagonal * 0.5f;
            const Point half = Point(place.right.length(), place.down.length()) * 0.5f;
            destination = wholePixels(centre - half, centre + half);
            // With y downwards, a positive angle is clockwise, as SDL expects: a right vector of
            // (0, 30) gives 90 degrees.
            degrees = std::atan2(place.right.y, place.right.x) * 180 / std::numbers::pi;
            // A negative cross product means that the quad is mirrored. The angle already follows
            // the right vector, so a vertical flip is enough.
            flip = place.right.x * place.down.y < place.right.y * place.down.x ? SDL_FLIP_VERTICAL : 0;
        }
        if (SDL_RectEmpty(&destination))
            continue;
        // Straight colour and separate alpha, to match the unpremultiplied pictures of software
        // targets.
        SDL_SetTextureColorMod(texture, quad.paint.colour.r, quad.paint.colour.g, quad.paint.colour.b);
        SDL_SetTextureAlphaMod(texture, static_cast<Uint8>(quad.paint.opacity));
        SDL_RenderCopyEx(target_, texture, quad.paint.texture ? &source : nullptr, &destination, degrees,
                         nullptr, static_cast<SDL_RendererFlip>(flip));
    }
}

} // namespace vantor
