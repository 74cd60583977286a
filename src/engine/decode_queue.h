// Pictures decoded ahead, on threads of their own, for the thread that draws to take in order or when it
// must.
#pragma once

#include "engine/object.h"
#include "engine/pixels.h"

#include <functional>
#include <future>
#include <thread>
#include <unordered_map>
#include <vector>

namespace vantor {

class Texture;

class DecodeQueue {
public:
    using Filter = std::function<Pixels(Pixels)>;

    /// Starts decoding at once, the first texture first. The filter runs on the decoders' threads too.
    DecodeQueue(const std::vector<Ref<Texture>>& textures, const Filter& filter);
    DecodeQueue(const DecodeQueue&) = delete;
    DecodeQueue& operator=(const DecodeQueue&) = delete;
    /// Waits only for the pictures that are being decoded.
    ~DecodeQueue();

    /// Whether it holds this texture's picture, decoded or on its way, that has not been taken.
    bool holds(const Texture& texture) const;
    /// Waits for the picture if need be. Null when the picture cannot be read.
    Pixels take(const Texture& texture);
    /// The oldest texture whose picture has not been taken, if that picture is ready.
    Texture* nextReady();
    /// Those whose pictures have not been taken, in order.
    std::vector<Ref<Texture>> waiting() const;
    bool isDone() const { return first_ == textures_.size(); }

private:
    void skipTaken();

    std::vector<Ref<Texture>> textures_;
    std::vector<std::future<Pixels>> pictures_;
    std::unordered_map<const Texture*, size_t> places_;
    size_t first_ = 0;                   ///< no picture before it is left
    std::vector<std::jthread> decoders_; // last, so that they stop before the rest goes
};

} // namespace vantor
