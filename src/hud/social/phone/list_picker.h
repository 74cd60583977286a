// A card on which one entry of a list is picked, or one of each of two lists.
#pragma once

#include "foundation/ui/build.h"

namespace vantor {

class ListPicker : public Layer {
public:
    using Entries = std::vector<EngineString>;

    using Layer::init;
    /// The first list pages when it is longer than the card. The second may be empty.
    bool init(Entries first, Entries second, Handler confirm, Handler cancel);
    int firstSelection() const { return selections_[0]; }
    int secondSelection() const { return selections_[1]; }

private:
    void pickerMenuSetup();
    Build<Menu> listMenu(int list, int offset);
    void turnPage(int direction);

    std::array<Entries, 2> lists_;
    std::array<int, 2> selections_{};
    int offset_ = 0;
    Ref<Node> content_;
};

} // namespace vantor
