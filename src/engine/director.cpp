/*
 * Drives the frame: step() advances the running scene and the overlay, switches to a pending scene
 * and ends the frame, while drawFrame() turns the nodes into quads for the renderer. A replacement
 * scene waits in nextScene_ until step(), so that the switch does not happen in the middle of the
 * old scene's own work. Shutting down takes the nodes away first and empties the shared caches
 * after them.
 */
#include "engine/director.h"

#include "engine/bitmap_font.h"
#include "engine/scheduler.h"
#include "engine/texture.h"
#include "engine/touch_dispatcher.h"
#include "engine/true_type_face.h"

#include <SDL_image.h>

#include <unordered_set>

namespace vantor {
namespace {

constexpr Size screenshotSize{designSize.width * pixelsPerPoint, designSize.height* pixelsPerPoint};

} // namespace

Director& Director::sharedDirector() {
    static auto& director = *new Director; // never destroyed: end() is what takes the scenes down
    return director;
}

// The view

bool Director::hasView() const {
    return viewSize_.width > 0 && viewSize_.height > 0;
}

Size Director::viewSize() const {
    return viewSize_;
}

void Director::setViewSize(Size pixels) {
    viewSize_ = pixels;
}

void Director::setRenderer(SDL_Renderer* renderer) {
    renderer_ = renderer ? std::make_unique<Renderer>(renderer) : nullptr;
}

Point Director::convertToGL(Point pixel) const {
    const Letterbox box(hasView() ? viewSize_ : designSize);
    // Pixels count down from the top and points count up from the bottom, so y is flipped around
    // the design height.
    return {(pixel.x - box.area.x) / box.scale, designSize.height - (pixel.y - box.area.y) / box.scale};
}

Point Director::convertToUI(Point point) const {
    const Letterbox box(hasView() ? viewSize_ : designSize);
    return {box.area.x + point.x * box.scale, box.area.y + (designSize.height - point.y) * box.scale};
}

bool Director::displaysFrameRate() const {
    return displaysFrameRate_;
}

void Director::setDisplayFrameRate(bool display) {
    displaysFrameRate_ = display;
}

// Scenes

Scene* Director::runningScene() const {
    return runningScene_;
}

void Director::runWithScene(Scene* scene) {
    // The pending scene may be the very one passed in, and clearing nextScene_ could drop its last
    // reference.
    const Ref<Scene> kept = scene;
    nextScene_ = nullptr;
    enter(scene);
}

void Director::replaceScene(Scene* scene) {
    // A later call in the same frame replaces an earlier one, and null cancels the change.
    nextScene_ = scene;
}

void Director::enter(Scene* scene) {
    if (scene == runningScene_)
        return;
    if (runningScene_) {
        // Keeps the old scene alive past the assignment below, since this may be called from that
        // scene's own code.
        Scheduler::sharedScheduler().keepUntilEndOfFrame(runningScene_);
        // While the overlay is modal the touches under way are its own, so a change of scene
        // leaves them alone.
        if (!overlayModal_)
            TouchDispatcher::sharedDispatcher().cancelTouches();
        runningScene_->onExit();
    }
    runningScene_ = scene;
    if (scene)
        scene->onEnter();
}

Layer& Director::overlay() {
    if (!overlay_) {
        overlay_ = make<Layer>();
        // The overlay belongs to no scene, so it has to be entered here.
        overlay_->onEnter();
    }
    return *overlay_;
}

void Director::setOverlayModal(bool modal) {
    // Touches are cancelled only when the flag goes from off to on; setting it again changes
    // nothing.
    if (!std::exchange(overlayModal_, modal) && modal)
        TouchDispatcher::sharedDispatcher().cancelTouches();
}

// The frame

void Director::pause() {
    paused_ = true;
}

void Director::resume() {
    paused_ = false;
}

bool Director::isPaused() const {
    return paused_;
}

void Director::step() {
    if (runningScene_ && !paused_)
        Scheduler::advance(*runningScene_);
    Scheduler::advance(overlay());
    // The pending scene is cleared before it is entered, so a replaceScene() made in onEnter()
    // waits for the next step. The switch happens even while paused.
    if (const Ref<Scene> next = std::exchange(nextScene_, nullptr))
        enter(next);
    Scheduler::sharedScheduler().endFrame();
    TextureCache::sharedTextureCache().releaseUnused(); // once the scene that was left has gone
}

void Director::listScene(float pixelScale) {
    drawList_.reset(pixelScale);
    if (runningScene_)
        runningScene_->visit(drawList_, {}, 0);
}

const DrawList& Director::buildFrame() {
    listScene(hasView() ? Letterbox(viewSize_).scale : pixelsPerPoint);
    overlay().visit(drawList_, {}, 0);
    return drawList_;
}

void Director::drawFrame() {
    if (renderer_ && hasView())
        renderer_->draw(buildFrame(), viewSize_);
}

void Director::prepareToDraw(Scene& scene) {
    if (!renderer_)
        return;
    // A list of its own, so that one given out by buildFrame() stays as it is.
    DrawList list;
    list.reset(hasView() ? Letterbox(viewSize_).scale : pixelsPerPoint);
    scene.visit(list, {}, 0);
    std::unordered_set<const Texture*> drawn;
    for (const Quad& quad : list.quads())
        drawn.insert(quad.paint.texture);
    // Only pictures from files: a label's text is another matter, and may go before it is decoded.
    std::vector<Ref<Texture>> files = TextureCache::sharedTextureCache().allTextures();
    std::erase_if(files, [&](const Texture* texture) { return !drawn.contains(texture); });
    renderer_->prepare(std::move(files));
}

bool Director::saveScreenshot(const std::string& path) {
    // This refills drawList_ at a fixed scale, whatever the view, so a list from an earlier
    // buildFrame() no longer holds.
    listScene(pixelsPerPoint);
    const Pixels picture = renderer_ ? renderer_->capture(drawList_, screenshotSize)
                                     : Renderer::captureInSoftware(drawList_, screenshotSize);
    if (!picture)
        return false;
    // The 24-bit format has no alpha, which makes the saved picture opaque.
    const Pixels solid(SDL_ConvertSurfaceFormat(picture.get(), SDL_PIXELFORMAT_RGB24, 0));
    return solid && IMG_SavePNG(solid.get(), path.c_str()) == 0;
}

void Director::end() {
    // Exits the running scene and drops any pending one.
    runWithScene(nullptr);
    if (overlay_)
        overlay_->onExit();
    overlay_ = nullptr;
    // Ends the frame before the reset below, so that a scene kept by enter() can go while the
    // renderer still exists.
    Scheduler::sharedScheduler().endFrame();
    *this = Director();

    TouchDispatcher::sharedDispatcher() = {};
    SpriteFrameCache::sharedSpriteFrameCache().removeAllFrames();
    TextureCache::sharedTextureCache().removeAllTextures();
    BitmapFont::forgetAll();
    TrueTypeFace::forgetAll();
}

} // namespace vantor
