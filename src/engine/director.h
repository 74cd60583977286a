// Runs one scene at a time: steps it at a fixed rate and draws it, letterboxed, into the view.
#pragma once

#include "engine/draw_list.h"
#include "engine/layer.h"
#include "engine/renderer.h"

namespace vantor {

class Director {
public:
    static constexpr float frameInterval = 1.0f / 60;

    static Director& sharedDirector();

    // The view

    bool hasView() const;
    /// In pixels.
    Size viewSize() const;
    void setViewSize(Size pixels);
    /// Without a renderer the game runs and nothing is drawn. The renderer must outlive its use here.
    void setRenderer(SDL_Renderer* renderer);
    /// From pixels counted from the view's top left to design-space points, and back.
    Point convertToGL(Point pixel) const;
    Point convertToUI(Point point) const;
    bool displaysFrameRate() const;
    void setDisplayFrameRate(bool display);

    // Scenes

    Scene* runningScene() const;
    /// Takes effect at once.
    void runWithScene(Scene* scene);
    /// Takes effect at the end of the frame. The scene that is left keeps its steps and actions.
    void replaceScene(Scene* scene);
    /// Where the host draws its own dialogs: above every scene, and running even while paused.
    Layer& overlay();
    /// While set, only the overlay gets touches.
    void setOverlayModal(bool modal);
    bool isOverlayModal() const { return overlayModal_; }

    // The frame

    void pause();
    void resume();
    bool isPaused() const;
    /// Advances actions and steps by one frame interval, then ends the frame.
    void step();
    /// What drawFrame would draw. It needs no renderer, and holds until a node changes.
    const DrawList& buildFrame();
    /// Draws the scene and the overlay; presenting is the caller's.
    void drawFrame();
    /// Has the renderer decode in the background the pictures from files that this scene would draw now, so
    /// that a scene made in advance shows at once when it runs.
    void prepareToDraw(Scene& scene);
    /// Draws the scene alone into a PNG file.
    bool saveScreenshot(const std::string& path);

    /// Lets go of the scenes, the view and everything cached, as if nothing had ever run.
    void end();

private:
    Director() = default;

    void enter(Scene* scene);
    void listScene(float pixelScale);

    Size viewSize_;
    std::unique_ptr<Renderer> renderer_;
    DrawList drawList_;
    Ref<Scene> runningScene_;
    Ref<Scene> nextScene_;
    Ref<Layer> overlay_;
    bool overlayModal_ = false;
    bool paused_ = false;
    bool displaysFrameRate_ = false;
};

} // namespace vantor
