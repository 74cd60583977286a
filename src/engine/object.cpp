#include "engine/object.h"

namespace vantor {

void EngineObject::release() const {
    if (--count_ > 0)
        return;
    lifetime_.reset(); // watchers must not reach an object whose destructors are running
    delete this;
}

std::weak_ptr<void> EngineObject::lifetime() const {
    if (!lifetime_)
        lifetime_ = std::make_shared<char>();
    return lifetime_;
}

} // namespace vantor
