// A reporter on the red carpet, whose speech bubble calls the star or somebody else.
#pragma once

#include "engine/build.h"

namespace vantor {

class PaparazziTask : public Node {
public:
    enum class Face { annoyed, waiting, pleased };

    explicit PaparazziTask(bool callsStar);

    bool isMale() const { return isMale_; }
    /// A bubble may be on show without being open: only an open one invites an interview.
    bool wantsInterview() const { return bubbleOpen_ && callsStar_; }

    /// Once a second: may close the bubble, or open it with a new call.
    void tick(double now);
    void openBubble(double now);
    /// These two leave the bubble open or closed as it is.
    void hideBubble() { speech_->setVisible(false); }
    void popBubble();
    void setBubbleForFinished();

    /// The waiting face comes back by itself.
    void setFace(Face face);

private:
    Build<Sprite> dressedBody();
    const char* prefix() const { return isMale_ ? "m_" : "f_"; }
    EngineString faceFrame() const;
    void setDefaultFace() { setFace(Face::waiting); }
    void call(bool star);

    Ref<Sprite> head_;
    Ref<Node> speech_;
    Ref<Sprite> bubble_;
    Ref<Label> nameLabel_;

    bool isMale_;
    int headIndex_;
    Face face_ = Face::waiting;
    bool callsStar_ = false;
    bool bubbleOpen_ = false;
    bool interviewed_ = false;
    double lastChange_;
};

} // namespace vantor
