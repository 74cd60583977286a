// An installed TrueType face: measures lines of text and turns them into textures.
#pragma once

#include "engine/texture.h"

#include <SDL_ttf.h>

#include <map>

namespace vantor {

class TrueTypeFace : public std::enable_shared_from_this<TrueTypeFace> {
public:
    /// Opened once and kept. An unknown name gives the default face.
    static std::shared_ptr<TrueTypeFace> named(const std::string& name);
    static void forgetAll();

    explicit TrueTypeFace(const std::string& path);
    TrueTypeFace(const TrueTypeFace&) = delete;
    TrueTypeFace& operator=(const TrueTypeFace&) = delete;
    ~TrueTypeFace();

    /// In points, the same at every window size.
    float lineHeight(float size);
    float width(const std::string& line, float size);

    /// White, with a font size of `pixels`; null for an empty line. Labels with the same line share the
    /// texture, and it is freed with the last of them.
    Ref<Texture> picture(const std::string& line, int pixels);

private:
    TTF_Font* at(int pixels);

    TTF_Font* font_ = nullptr;
    int pixels_ = 1;
    std::map<std::pair<int, std::string>, Weak<Texture>> pictures_;
};

} // namespace vantor
