// A decoration of the house map. The map's depth sort blends its soft edges, so it draws as any sprite does.
#pragma once

#include "engine/sprite.h"

namespace vantor {

class SMSprite : public Sprite {
public:
    /// Null when the picture cannot be loaded.
    static Ref<SMSprite> spriteWithFile(const std::string& file) {
        Ref<SMSprite> sprite = make<SMSprite>();
        return sprite->setPicture(file) ? sprite : Ref<SMSprite>();
    }
};

} // namespace vantor
