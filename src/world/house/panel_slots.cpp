/*
 * Empties panel slots and keeps the unanswered pop-ups sorted by kind. After an add or a take, the
 * member for that kind is pointed at its oldest waiting pop-up, or at null when none is left.
 */
#include "world/house/panel_slots.h"

#include "hud/common/panel.h"

namespace vantor {

void PanelSlot::release() {
    if (!panel)
        return;
    panel->deactivate();
    if (setMember) {
        panel->removeFromParent();
        setMember(nullptr);
    }
    *this = {};
}

void PopUpQueue::add(PopUpId id, PanelSlot slot) {
    const auto added = slots_.emplace(id, std::move(slot));
    // With one waiting and a second added, the member still names the first, since equal keys keep
    // their insertion order.
    added->second.setMember(oldest(id));
}

Panel* PopUpQueue::oldest(PopUpId id) const {
    return slots_.contains(id) ? slots_.lower_bound(id)->second.panel.get() : nullptr;
}

Ref<Panel> PopUpQueue::takeOldest(PopUpId id) {
    if (!slots_.contains(id))
        return nullptr;
    const PanelSlot taken = std::move(slots_.extract(slots_.lower_bound(id)).mapped());
    taken.setMember(oldest(id));
    return taken.panel;
}

std::optional<PopUpId> PopUpQueue::next() const {
    return slots_.empty() ? std::nullopt : std::optional(slots_.begin()->first);
}

} // namespace vantor
