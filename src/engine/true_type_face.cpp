/*
 * Finds an installed scalable font through fontconfig, opens it with SDL_ttf, and uses it to
 * measure lines and render them into textures. named() hands out faces from a process-wide table,
 * one for each requested name, until forgetAll() empties it. Measuring and rendering share one
 * font whose size is switched on demand, so they reach it through at(). Finished textures are
 * remembered weakly by pixel size and line, while the function that renders a texture holds a
 * shared pointer to its face.
 */
#include "engine/true_type_face.h"

#include "engine/log.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>

namespace vantor {
namespace {

constexpr const char* defaultFamily = "Arial";

auto& openFaces() {
    static auto& faces = *new std::map<std::string, std::shared_ptr<TrueTypeFace>>; // labels may die at exit
    return faces;
}

std::string installedFile(const std::string& family) {
    using Pattern = std::unique_ptr<FcPattern, void (*)(FcPattern*)>;
    const Pattern wanted(FcPatternCreate(), FcPatternDestroy);
    // Fontconfig prefers families in the order they were added, so the default counts only when
    // the wanted one is not installed.
    for (const char* name : {family.c_str(), defaultFamily})
        FcPatternAddString(wanted.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(name));
    FcPatternAddBool(wanted.get(), FC_SCALABLE, FcTrue);
    // FcFontMatch() expects both substitutions, the user's configuration and then the defaults, to
    // have been applied to the pattern.
    FcConfigSubstitute(nullptr, wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());

    FcResult result{};
    const Pattern match(FcFontMatch(nullptr, wanted.get(), &result), FcPatternDestroy);
    FcChar8* file = nullptr;
    if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch)
        return {};
    // The string belongs to the matched pattern, so it is copied into the result before the
    // pattern is destroyed.
    return reinterpret_cast<const char*>(file);
}

// At least one pixel, even for a size of 0. With 2 pixels per point, a size of 12.3 gives 24.6,
// rounded to 25.
int measuringPixels(float size) {
    return std::max(static_cast<int>(std::lround(size * pixelsPerPoint)), 1);
}

} // namespace

std::shared_ptr<TrueTypeFace> TrueTypeFace::named(const std::string& name) {
    // A new name gets an empty entry here, which is then filled. Two names that lead to the same
    // file still get a face each.
    auto& face = openFaces()[name];
    if (!face)
        face = std::make_shared<TrueTypeFace>(installedFile(name));
    return face;
}

void TrueTypeFace::forgetAll() {
    openFaces().clear();
}

TrueTypeFace::TrueTypeFace(const std::string& path) {
    // SDL_ttf counts its initialisations, so each face pairs this call with the TTF_Quit() in its
    // destructor.
    TTF_Init();
    font_ = TTF_OpenFont(path.c_str(), pixels_);
    if (font_)
        TTF_SetFontHinting(font_, TTF_HINTING_LIGHT_SUBPIXEL); // widths then grow evenly with the size
    else
        reportMissing("font", defaultFamily);
}

TrueTypeFace::~TrueTypeFace() {
    // The font has to go first, since the TTF_Quit() of the last face shuts the library down.
    TTF_CloseFont(font_);
    TTF_Quit();
}

TTF_Font* TrueTypeFace::at(int pixels) {
    // The new size is recorded and compared with the old one in one step, so the font is resized
    // only on a real change. This relies on pixels_ starting at the size the font was opened with.
    if (std::exchange(pixels_, pixels) != pixels)
        TTF_SetFontSize(font_, pixels);
    return font_;
}

float TrueTypeFace::lineHeight(float size) {
    // Measured in pixels and converted back to points. Without a font, the size itself serves as
    // the line height.
    return font_ ? static_cast<float>(TTF_FontLineSkip(at(measuringPixels(size)))) / pixelsPerPoint : size;
}

float TrueTypeFace::width(const std::string& line, float size) {
    int pixels = 0;
    if (font_)
        TTF_SizeUTF8(at(measuringPixels(size)), line.c_str(), &pixels, nullptr);
    return static_cast<float>(pixels) / pixelsPerPoint;
}

Ref<Texture> TrueTypeFace::picture(const std::string& line, int pixels) {
    // An entry whose texture has been freed counts as not found, and the line is rendered anew.
    if (const auto found = pictures_.find({pixels, line}); found != pictures_.end() && found->second.get())
        return found->second.get();

    int width = 0;
    int height = 0;
    if (!font_ || TTF_SizeUTF8(at(pixels), line.c_str(), &width, &height) != 0 || width == 0)
        return nullptr;
    const Size size{static_cast<float>(width) / pixelsPerPoint, static_cast<float>(height) / pixelsPerPoint};
    // The function owns a copy of the line and a share of the face, so it can run after this call
    // has returned. It asks for the size again because other measuring may have changed it by
    // then. shared_from_this() needs a face held by a shared_ptr, as named() provides.
    auto texture = make<Texture>(line, size, [face = shared_from_this(), line, pixels] {
        return pixels::adopt(TTF_RenderUTF8_Blended(face->at(pixels), line.c_str(), {255, 255, 255, 255}));
    });
    // Dropping the entries of freed textures keeps the map from growing with every line ever
    // shown.
    std::erase_if(pictures_, [](const auto& entry) { return !entry.second.get(); });
    pictures_[{pixels, line}] = texture.get();
    return texture;
}

} // namespace vantor
