/*
 * Adds the interval to a total at each scheduled tick and reports it to the delegate, if one is
 * still there. Stopping leaves the total, so a new start carries on from it.
 */
#include "foundation/ui/simple_timer.h"

namespace vantor {

bool SimpleTimer::init() {
    reset();
    return true;
}

bool SimpleTimer::initWithLabel(Label* label, float interval) {
    label_ = label;
    interval_ = interval;
    return init();
}

bool SimpleTimer::initWithoutLabel(Weak<SimpleTimerDelegate> delegate, float interval) {
    delegate_ = std::move(delegate);
    return initWithLabel(nullptr, interval);
}

void SimpleTimer::start() {
    schedule(&SimpleTimer::tick, interval_);
}

void SimpleTimer::stop() {
    unschedule(&SimpleTimer::tick);
}

void SimpleTimer::reset() {
    stop();
    total_ = 0;
}

void SimpleTimer::tick() {
    total_ += interval_;
    const int second = static_cast<int>(total_);
    // At 0.25 a tick, a total of 1.0 writes 00:01 and the next three ticks write nothing.
    if (label_ && std::exchange(lastShownSecond_, second) != second) {
        text_ = format("%02d:%02d", second / 60, second % 60);
        label_->setText(text_);
    }
    if (SimpleTimerDelegate* delegate = delegate_.get())
        delegate->tick(total());
}

} // namespace vantor
