// A stopwatch that writes minutes and seconds into a label and tells a delegate of every tick.
#pragma once

#include "engine/label.h"

namespace vantor {

class SimpleTimerDelegate {
public:
    virtual ~SimpleTimerDelegate() = default;
    virtual void tick(float total) = 0;
};

/// It counts only while it is in the running scene.
class SimpleTimer : public Node {
public:
    bool init() override;
    bool initWithLabel(Label* label, float interval = 1);
    bool initWithoutLabel(Weak<SimpleTimerDelegate> delegate, float interval);
    void setLabel(Label* label) { label_ = label; }
    void setDelegate(Weak<SimpleTimerDelegate> delegate) { delegate_ = std::move(delegate); }

    void start();
    /// Keeps the total.
    void stop();
    void reset();

    /// Seconds.
    float total() const { return static_cast<float>(total_); }
    /// The text last written; empty before the first.
    const EngineString& toString() const { return text_; }

private:
    void tick();

    Ref<Label> label_;
    EngineString text_;
    double total_ = 0;
    int lastShownSecond_ = 0;
    float interval_ = 1;
    Weak<SimpleTimerDelegate> delegate_;
};

} // namespace vantor
