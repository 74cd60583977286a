// A running scene, a folder for made-up resources, and the means to play frames and touch the screen.
#pragma once

#include "engine/build.h"
#include "engine/director.h"
#include "engine/log.h"
#include "engine/resources.h"
#include "engine/touch_dispatcher.h"

#include <SDL_image.h>
#include <gmock/gmock.h>

#include <fstream>

namespace vantor {

// GoogleTest finds PrintTo through the namespace of the argument, so it has to stand beside Point;
// without it a failed check would print raw bytes.
inline void PrintTo(Point point, std::ostream* out) {
    *out << '(' << point.x << ", " << point.y << ')';
}

inline void PrintTo(Colour colour, std::ostream* out) {
    *out << format("rgb(%d, %d, %d)", colour.r, colour.g, colour.b);
}

// Compares by distance, so that the rounding of many small steps does not fail a check.
MATCHER_P2(IsAt, x, y, "") {
    return (arg - Point(x, y)).length() < 0.01f;
}

// Director and dispatcher are shared by the whole test program, so what the constructor sets up
// there the destructor has to undo.
class Stage : public testing::Test {
protected:
    Stage() {
        std::string pattern = testing::TempDir() + "vantor-engine-XXXXXX";
        // mkdtemp writes the real name over the six X's, so it needs a writable string.
        folder = mkdtemp(pattern.data());
        resources::setRoot(folder);
        setMissingObserver([this](const std::string& report) { missing.push_back(report); });
        director.runWithScene(scene);
    }
    ~Stage() override {
        director.end();
        // The observer captures `this` and must not outlive the fixture.
        setMissingObserver({});
        std::filesystem::remove_all(folder);
    }

    void play(int frames) {
        for (int frame = 0; frame < frames; ++frame)
            director.step();
    }

    void tap(Point point) {
        touches.touchBegan({0, point});
        touches.touchEnded({0, point});
    }

    void writeFile(const std::string& name, const std::string& contents) {
        std::ofstream(folder / name) << contents;
        // The temporary stream has closed by now, so the file is complete when the root is set
        // anew.
        resources::setRoot(folder);
    }

    /// `argbAt` gives the pixel at x, y from the top left.
    void writePicture(const std::string& name, int width, int height,
                      const std::function<Uint32(int, int)>& argbAt) {
        const Pixels picture = pixels::blank(width, height);
        // Goes row by row: in a picture 8 wide, i = 10 is x 2, y 1.
        for (int i = 0; i < width * height; ++i)
            static_cast<Uint32*>(picture->pixels)[i] = argbAt(i % width, i / width);
        IMG_SavePNG(picture.get(), (folder / name).c_str());
        resources::setRoot(folder);
    }

    Director& director = Director::sharedDirector();
    TouchDispatcher& touches = TouchDispatcher::sharedDispatcher();
    Ref<Scene> scene = make<Scene>();
    std::filesystem::path folder;
    std::vector<std::string> missing;
};

} // namespace vantor
