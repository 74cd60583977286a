/*
 * Fills the node's content rectangle with plain colour by adding one quad that has no texture and
 * an empty source.
 */
#include "engine/colour_node.h"

#include "engine/draw_list.h"

namespace vantor {

ColourNode::ColourNode(Size size) {
    setContentSize(size);
}

void ColourNode::draw(DrawList& list, const Transform& toWorld, float depth) {
    list.add(toWorld, {0, 0, contentSize().width, contentSize().height}, {},
             {nullptr, colour(), opacity(), depth});
}

} // namespace vantor
