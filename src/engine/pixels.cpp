/*
 * Creates, converts and filters 32-bit pictures in memory. blank and adopt produce surfaces in the
 * one layout that the other functions assume when they read pixels as whole integers. premultiply
 * and bleedEdges change a picture in place, whereas softened writes to a new one because it needs
 * the unblurred neighbours.
 */
#include "engine/pixels.h"

#include <SDL_surface.h>

#include <algorithm>

namespace vantor {

void SurfaceDeleter::operator()(SDL_Surface* surface) const {
    SDL_FreeSurface(surface);
}

namespace pixels {
namespace {

constexpr Uint32 layout = SDL_PIXELFORMAT_ARGB8888;
constexpr Uint32 alphaMask = 0xFF000000;

Uint32* rowOf(const SDL_Surface& picture, int y) {
    // The pitch is in bytes and a pixel takes four. Clamping lets the filters ask for rows beyond
    // the edge: row -1 gives row 0.
    const ptrdiff_t stride = picture.pitch / 4;
    return static_cast<Uint32*>(picture.pixels) + std::clamp(y, 0, picture.h - 1) * stride;
}

} // namespace

Pixels blank(int width, int height) {
    return Pixels(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, layout));
}

Pixels adopt(SDL_Surface* surface) {
    // Owning the surface from here on frees it after a conversion, and also when the conversion
    // fails and null is returned.
    Pixels original(surface);
    if (!surface || surface->format->format == layout)
        return original;
    return Pixels(SDL_ConvertSurfaceFormat(surface, layout, 0));
}

Box opaqueBox(const SDL_Surface& picture) {
    // The bounds start inside out, so right is still -1 if no visible pixel turns up. Visible
    // columns 3 to 5 give a width of 5 - 3 + 1 = 3.
    int left = picture.w, right = -1, top = picture.h, bottom = -1;
    for (int y = 0; y < picture.h; ++y) {
        const Uint32* row = rowOf(picture, y);
        for (int x = 0; x < picture.w; ++x) {
            if (!(row[x] & alphaMask))
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    return right < 0 ? Box{} : Box{left, top, right - left + 1, bottom - top + 1};
}

void premultiply(SDL_Surface& picture) {
    SDL_PremultiplyAlpha(picture.w, picture.h, layout, picture.pixels, picture.pitch, layout, picture.pixels,
                         picture.pitch);
}

void bleedEdges(SDL_Surface& picture) {
    for (int y = 0; y < picture.h; ++y) {
        Uint32* row = rowOf(picture, y);
        const Uint32* above = rowOf(picture, y - 1);
        const Uint32* below = rowOf(picture, y + 1);
        for (int x = 0; x < picture.w; ++x) {
            if (row[x] & alphaMask)
                continue;
            const int left = x > 0 ? x - 1 : x;
            const int right = x + 1 < picture.w ? x + 1 : x;
            Uint32 strongest = 0; // alpha is the top byte, so the largest value is the most opaque pixel
            for (int column = left; column <= right; ++column) {
                strongest = above[column] > strongest ? above[column] : strongest;
                strongest = row[column] > strongest ? row[column] : strongest;
                strongest = below[column] > strongest ? below[column] : strongest;
            }
            // The colour is taken but alpha stays 0: 0x80FF0000 becomes 0x00FF0000. A filled pixel
            // therefore never counts as a visible neighbour, and working in place spreads colour
            // by one pixel only.
            if (strongest & alphaMask)
                row[x] = strongest & ~alphaMask;
        }
    }
}

Pixels softened(const SDL_Surface& picture) {
    constexpr Uint32 weights[] = {1, 2, 1};
    constexpr Uint32 totalWeight = 16;

    Pixels result = blank(picture.w, picture.h);
    for (int y = 0; result && y < picture.h; ++y) {
        const Uint32* rows[] = {rowOf(picture, y - 1), rowOf(picture, y), rowOf(picture, y + 1)};
        Uint32* out = rowOf(*result, y);
        // The outer columns are left transparent, so that x - 1 and x + 1 stay inside the row.
        for (int x = 1; x + 1 < picture.w; ++x) {
            Uint32 alpha = 0, red = 0, green = 0, blue = 0;
            for (int i = 0; i < 9; ++i) {
                const Uint32 pixel = rows[i / 3][x + i % 3 - 1];
                // Weighting by alpha keeps the colour of transparent pixels out of the blur. A
                // lone opaque pixel keeps 4 * 255 / 16 = 63 of its alpha, its side neighbours get
                // 31 and its corners 15, all in its own colour.
                const Uint32 weight = weights[i / 3] * weights[i % 3] * (pixel >> 24);
                alpha += weight;
                red += weight * (pixel >> 16 & 0xFF);
                green += weight * (pixel >> 8 & 0xFF);
                blue += weight * (pixel & 0xFF);
            }
            if (alpha > 0)
                out[x] = alpha / totalWeight << 24 | red / alpha << 16 | green / alpha << 8 | blue / alpha;
        }
    }
    return result;
}

} // namespace pixels
} // namespace vantor
