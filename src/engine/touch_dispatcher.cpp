/*
 * Decides which layers hear of a finger, a key or a pinch, and in which order. Each event walks
 * the scene tree afresh to find the layers, while tracks_ remembers every finger that is down and
 * who claimed it. A finger's layers are chosen once, in touchBegan; moves, the end and a cancel go
 * only to those claimants. Handlers may change the scene or cancel touches at any time, so the
 * code holds references to the layers and checks their state again before most calls.
 */
#include "engine/touch_dispatcher.h"

#include "engine/director.h"
#include "engine/menu.h"
#include "engine/tiled_map.h"

#include <algorithm>

namespace vantor {
namespace {

struct PlacedLayer {
    Layer* layer;
    float depth;
};

// Follows the order of drawing: children with a negative z-order, then the node itself, then the
// rest. This needs the children sorted by z-order.
void collectInDrawingOrder(Node& node, float parentDepth, std::vector<PlacedLayer>& found) {
    const size_t first = found.size();
    const float depth = parentDepth + node.vertexZ();
    auto child = node.children().begin();
    for (; child != node.children().end() && (*child)->zOrder() < 0; ++child)
        collectInDrawingOrder(**child, depth, found);
    if (auto* layer = dynamic_cast<Layer*>(&node))
        found.push_back({layer, depth});
    for (; child != node.children().end(); ++child)
        collectInDrawingOrder(**child, depth, found);
    // A map draws everything below it by depth, so its part of the list is sorted the same way.
    // The sort is stable and leaves entries from outside the map in place.
    if (dynamic_cast<TiledMap*>(&node))
        std::ranges::stable_sort(std::span(found).subspan(first), {}, &PlacedLayer::depth);
}

/// The layers within the player's reach that have an input switched on, front-most first.
ObjectArray<Layer> layersWith(bool (Layer::*isEnabled)() const) {
    Director& director = Director::sharedDirector();
    std::vector<PlacedLayer> found;
    // A modal overlay keeps all input from the scene. The overlay is collected last, which puts it
    // in front once the list is walked backwards.
    if (director.runningScene() && !director.isOverlayModal())
        collectInDrawingOrder(*director.runningScene(), 0, found);
    collectInDrawingOrder(director.overlay(), 0, found);

    ObjectArray<Layer> layers;
    for (auto placed = found.rbegin(); placed != found.rend(); ++placed) {
        if ((placed->layer->*isEnabled)())
            layers.emplace_back(placed->layer);
    }
    return layers;
}

bool isMenu(const Layer* layer) {
    return dynamic_cast<const Menu*>(layer) != nullptr;
}

// Accepts null, which is what a claim on a layer that is gone may yield.
bool takesTouches(const Layer* layer) {
    return layer && layer->isRunning() && layer->isTouchEnabled() && !layer->isShielded();
}

ObjectArray<Layer> layersInTouchOrder() {
    ObjectArray<Layer> layers = layersWith(&Layer::isTouchEnabled);
    // Menus come before all other layers, whatever their priority, and the others follow with the
    // lowest number first. With priorities 0 and -5, the order is menu, -5, 0. Layers that tie
    // stay front-most first.
    std::ranges::stable_sort(layers, {}, [](const Layer* layer) {
        return isMenu(layer) ? std::pair(0, 0) : std::pair(1, layer->touchPriority());
    });
    return layers;
}

} // namespace

TouchDispatcher& TouchDispatcher::sharedDispatcher() {
    static auto& dispatcher =
        *new TouchDispatcher; // never destroyed: receivers that die at exit sign off here
    return dispatcher;
}

// Any handler may cancel the touches, so a track is looked up afresh after each.

void TouchDispatcher::touchBegan(Finger finger) {
    // If the id is still down, its old claimants are told of a cancel before the new touch
    // replaces it.
    cancel(finger.id);
    const Touch touch{finger.id, finger.location, finger.location};
    tracks_[finger.id] = {touch, {}};
    for (const auto& layer : layersInTouchOrder()) {
        const bool claims = takesTouches(layer) && layer->touchBegan(touch);
        // The handler has cancelled this finger. The layer was not yet among the claimants, so the
        // cancel missed it and it has to be told here.
        if (!tracks_.contains(finger.id)) {
            if (claims)
                layer->touchCancelled(touch);
            return;
        }
        if (claims)
            tracks_[finger.id].claimants.emplace_back(layer.get());
        // A menu that claims the touch keeps it from the layers after it. A claim by another layer
        // does not.
        if (claims && isMenu(layer))
            return;
    }
}

void TouchDispatcher::touchesMoved(std::span<const Finger> fingers) {
    // All positions are updated before any handler runs, and the handlers get copies, so a
    // cancelled track does not disturb the list. Fingers without a track are left out.
    std::vector<Touch> touches;
    for (const Finger& finger : fingers) {
        if (const auto track = tracks_.find(finger.id); track != tracks_.end()) {
            Touch& touch = track->second.touch;
            touch.previousLocation = std::exchange(touch.location, finger.location);
            touches.push_back(touch);
        }
    }

    ObjectArray<Layer> involved;
    for (const Touch& touch : touches) {
        for (const auto& layer : claimantsOf(touch.id)) {
            if (takesTouches(layer) && tracks_.contains(touch.id))
                layer->touchMoved(touch);
            if (std::find(involved.begin(), involved.end(), layer.get()) == involved.end())
                involved.push_back(layer);
        }
    }
    for (const auto& layer : involved) {
        // Comes after the single moves, once for each layer, and carries all the fingers that
        // moved, including those the layer did not claim.
        if (touches.size() > 1 && takesTouches(layer))
            layer->touchesMoved(touches);
    }
}

void TouchDispatcher::touchEnded(Finger finger) {
    // The claimants are fetched first, since they are stored in the track. The track is then
    // removed before any handler runs, so a handler that cancels all touches does not cancel this
    // one too.
    const ObjectArray<Layer> claimants = claimantsOf(finger.id);
    const auto track = tracks_.extract(finger.id);
    if (!track)
        return;
    const Touch touch{finger.id, finger.location, track.mapped().touch.location};
    for (const auto& layer : claimants) {
        if (takesTouches(layer))
            layer->touchEnded(touch);
    }
}

void TouchDispatcher::cancelTouches() {
    // Starts from the front each time, because handlers may change the map and no iterator would
    // be sure to last.
    while (!tracks_.empty())
        cancel(tracks_.begin()->first);
}

void TouchDispatcher::cancel(int fingerId) {
    const ObjectArray<Layer> claimants = claimantsOf(fingerId);
    // An unknown finger has no claimants, so the loop does not run and the empty track is not
    // read.
    const auto track = tracks_.extract(fingerId);
    for (const auto& layer : claimants)
        layer->touchCancelled(track.mapped().touch);
}

/// A layer that has stopped taking touches loses its claim for good, and such a menu its held item.
ObjectArray<Layer> TouchDispatcher::claimantsOf(int fingerId) {
    ObjectArray<Layer> layers;
    const auto found = tracks_.find(fingerId);
    if (found == tracks_.end())
        return layers;
    Track& track = found->second;
    // The claims are taken out and only the valid ones put back. A layer that is gone or is not a
    // menu drops out without a call.
    for (const Weak<Layer>& claimant : std::exchange(track.claimants, {})) {
        Layer* layer = claimant.get();
        if (takesTouches(layer)) {
            layers.emplace_back(layer);
            track.claimants.push_back(claimant);
        } else if (isMenu(layer)) {
            layer->touchCancelled(track.touch);
        }
    }
    return layers;
}

void TouchDispatcher::keyBackClicked() {
    for (const auto& layer : layersWith(&Layer::isKeypadEnabled)) {
        // All enabled layers hear the key, front-most first, unless an earlier handler has stopped
        // them or switched them off.
        if (layer->isRunning() && layer->isKeypadEnabled())
            layer->keyBackClicked();
    }
}

void TouchDispatcher::keyEnterClicked() {
    for (const auto& layer : layersWith(&Layer::isKeypadEnabled)) {
        if (layer->isRunning() && layer->isKeypadEnabled())
            layer->keyEnterClicked();
    }
}

void TouchDispatcher::pinch(Point centre, float spread) {
    // The made-up fingers use the ids 0 and 1, so a pinch is ignored while real fingers are down.
    if (!tracks_.empty())
        return;
    constexpr float closestReach = 20;
    // Neither finger comes closer to the centre than 20. A spread of 30 moves them from 40 apart
    // to 70, and one of -30 from 70 back to 40.
    const Point before{closestReach + std::max(-spread, 0.0f) / 2, 0};
    const Point after{closestReach + std::max(spread, 0.0f) / 2, 0};
    const std::array touches{Touch{0, centre - after, centre - before},
                             Touch{1, centre + after, centre + before}};
    for (const auto& layer : layersInTouchOrder()) {
        if (!takesTouches(layer) || !layer->offerPinch(touches))
            continue;
        // No track exists for these fingers, so the layer that took the pinch is told directly
        // that they lift.
        for (const Touch& touch : touches)
            layer->touchEnded(touch);
    }
}

} // namespace vantor
