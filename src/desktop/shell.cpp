/*
 * Queues work for later and counts what covers the game. A covering alert is posted first, covers
 * the game when its task runs, and uncovers it after its answer has been handled.
 */
#include "desktop/shell.h"

#include "engine/touch_dispatcher.h"

namespace vantor::desktop {

void Shell::post(Handler task) {
    posted_.push_back(std::move(task));
}

void Shell::runPosted() {
    // Emptied before the tasks run, so what a task posts waits for the next call.
    for (const Handler& task : std::exchange(posted_, {}))
        task();
}

void Shell::cover() {
    if (covers_++ > 0)
        return;
    // Only the first cover gets here; further ones just raise the count.
    TouchDispatcher::sharedDispatcher().cancelTouches();
    if (application_)
        application_->applicationDidEnterBackground();
}

void Shell::uncover() {
    if (--covers_ == 0 && application_)
        application_->applicationWillEnterForeground();
}

void Shell::showCovering(Alert alert) {
    alert.onAnswer = [this, onAnswer = std::move(alert.onAnswer)](int button) {
        if (onAnswer)
            onAnswer(button);
        uncover();
    };
    post([this, alert = std::move(alert)] {
        cover();
        dialogs_.show(alert);
    });
}

} // namespace vantor::desktop
