#include "desktop/game_loop.h"

#include "engine/director.h"
#include "engine/texture.h"

namespace vantor::desktop {
namespace {

using Clock = DesktopHost::Clock;

constexpr std::chrono::seconds closingGrace{3};
constexpr int minimisedSleepMs = 250;
constexpr std::chrono::milliseconds lateReplyGrace{3};

} // namespace

void GameLoop::run() {
    while (!host_.wantsToQuit())
        turn();
    window_.hide();
    host_.finishRequests(Clock::now() + closingGrace);
}

void GameLoop::turn() {
    if (minimised_) {
        SDL_WaitEventTimeout(nullptr, minimisedSleepMs);
        host_.deliver();
        handleEvents();
        return;
    }

    // Waiting for the next step is waiting for replies, so a chain of requests is not paced by frames. A
    // frame that took longer than a step leaves no wait, and then a chain of quick replies gets a moment of
    // its own.
    const bool isLate = Clock::now() >= clock_.nextStep();
    do
        host_.deliver(clock_.nextStep());
    while (Clock::now() < clock_.nextStep());
    if (isLate)
        host_.finishRequests(Clock::now() + lateReplyGrace);

    handleEvents();
    for (int steps = clock_.takeDueSteps(Clock::now()); steps > 0; --steps)
        Director::sharedDirector().step();
    window_.drawFrame();
}

void GameLoop::handleEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        switch (event.type) {
        case SDL_QUIT: host_.quitGame(); break;
        case SDL_WINDOWEVENT: handleWindowEvent(event.window); break;
        case SDL_RENDER_DEVICE_RESET: TextureCache::sharedTextureCache().reloadAllTextures(); break;
        default: input_.handle(event, window_.density());
        }
    }
    input_.flushMoves();
}

void GameLoop::handleWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED: window_.measure(); break;
    case SDL_WINDOWEVENT_MINIMIZED: setMinimised(true); break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN: setMinimised(false); break;
    case SDL_WINDOWEVENT_FOCUS_LOST: setFocused(false); break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: setFocused(true); break;
    default: break;
    }
}

void GameLoop::setMinimised(bool minimised) {
    if (std::exchange(minimised_, minimised) == minimised)
        return;
    if (minimised)
        host_.shell().cover();
    else
        host_.shell().uncover();
    host_.shell().notifications().setInFront(focused_ && !minimised_);
}

// A window without the focus still plays, but its player looks elsewhere, as at a phone's notification shade.
void GameLoop::setFocused(bool focused) {
    focused_ = focused;
    host_.shell().notifications().setInFront(focused_ && !minimised_);
}

} // namespace vantor::desktop
