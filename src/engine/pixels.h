// Decoded pictures in memory, and the filters that prepare them for drawing.
#pragma once

#include <memory>

struct SDL_Surface;

namespace vantor {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const;
};

/// 32-bit ARGB, with straight alpha unless premultiplied.
using Pixels = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

namespace pixels {

/// Transparent.
Pixels blank(int width, int height);
/// Takes over a surface of any format, or null.
Pixels adopt(SDL_Surface* surface);

void premultiply(SDL_Surface& picture);
/// Gives transparent pixels the colour of a visible neighbour, so that filtering draws no dark fringe.
void bleedEdges(SDL_Surface& picture);
/// Blurred by one pixel, which keeps thin strokes whole when it is drawn at less than half its size.
Pixels softened(const SDL_Surface& picture);
/// In pixels, from the top left.
struct Box {
    int x = 0, y = 0, width = 0, height = 0;
};
/// The smallest box that holds every pixel that is not wholly transparent; empty for a transparent picture.
Box opaqueBox(const SDL_Surface& picture);

} // namespace pixels
} // namespace vantor
