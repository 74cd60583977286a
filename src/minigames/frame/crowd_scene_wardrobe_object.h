// The look of one fan, and the pictures that show it.
#pragma once

#include "engine/build.h"

namespace vantor {

enum class FanFace { excited, waiting, delighted };

/// A value. The pictures need the frames of `sheet`.
struct CrowdSceneWardrobeObject {
    static constexpr const char* sheet = "fan.plist";

    static CrowdSceneWardrobeObject random();

    /// The body in its clothes and shoes.
    Build<Sprite> body() const;
    /// The head with its hair, for a face to be added to.
    Build<Sprite> head() const;
    Build<Sprite> face(FanFace expression) const;
    EngineString faceFrame(FanFace expression) const;

    bool isMale = false;
    int headIndex = 0;
    int hairIndex = 0;
    int bodyIndex = 0;
    int shoeIndex = 0;
    int skinIndex = 0;
    int hairColourIndex = 0;

private:
    const char* prefix() const { return isMale ? "m_" : "f_"; }
};

} // namespace vantor
