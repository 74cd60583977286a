// The scrolling scenery of the paparazzi game: the stands with their fans, the reporters, and the rope.
#pragma once

#include "minigames/paparazzi/paparazzi_task.h"

namespace vantor {

class RedCarpet : public Node {
public:
    bool init() override;

    /// From left to right.
    const ObjectArray<PaparazziTask>& reporters() const { return reporters_; }
    /// Null unless a reporter who wants an interview stands at this point of the screen.
    PaparazziTask* callerAt(Point point) const;

    /// A step that would pass either end of the carpet moves nothing.
    void scrollBy(float dx);
    /// The reporters shuffle along until this one stands in the middle; the scenery stays.
    void bringToCentre(const PaparazziTask& reporter);

private:
    Node* addFans(Point first);
    void addReporters();

    Ref<Sprite> background_;
    Ref<Node> backFans_;
    Ref<Node> frontFans_;
    Ref<Node> pressLine_;
    Ref<Sprite> rope_;
    ObjectArray<PaparazziTask> reporters_;
};

} // namespace vantor
