/*
 * Decodes pictures on background threads and hands them over through futures, one for each
 * distinct texture in the order of the request. The decoders share a counter to claim the next
 * picture and touch none of the queue's members. A future that is no longer valid marks its
 * picture as taken.
 */
#include "engine/decode_queue.h"

#include "engine/texture.h"

#include <SDL_thread.h>

#include <algorithm>
#include <atomic>

namespace vantor {
namespace {

constexpr unsigned mostDecoders = 4;

} // namespace

DecodeQueue::DecodeQueue(const std::vector<Ref<Texture>>& textures, const Filter& filter) {
    // A repeated texture keeps its first place: A, B, A gives A place 0 and B place 1.
    for (Texture* texture : textures) {
        if (places_.try_emplace(texture, textures_.size()).second)
            textures_.emplace_back(texture);
    }

    // The decoders read the textures' files and nothing else: the textures are counted on this thread alone.
    const std::vector<const Texture*> work(textures_.begin(), textures_.end());
    const auto promises = std::make_shared<std::vector<std::promise<Pixels>>>(work.size());
    for (std::promise<Pixels>& promise : *promises)
        pictures_.push_back(promise.get_future());
    const auto next = std::make_shared<std::atomic<size_t>>(0);
    // Half the hardware threads, from 1 to 4: an unknown count of 0 gives 1, 6 gives 3 and 16
    // gives 4.
    const unsigned decoders = std::clamp(std::thread::hardware_concurrency() / 2, 1U, mostDecoders);
    for (unsigned decoder = 0; decoder < decoders && !work.empty(); ++decoder) {
        decoders_.emplace_back([work, promises, next, filter](const std::stop_token& stop) {
            for (size_t i = (*next)++; i < work.size() && !stop.stop_requested(); i = (*next)++) {
                Pixels decoded = work[i]->decode();
                (*promises)[i].set_value(decoded ? filter(std::move(decoded)) : nullptr);
            }
            SDL_TLSCleanup(); // where SDL keeps a picture's reason for failing, in a thread that it did not
                              // make
        });
    }
}

DecodeQueue::~DecodeQueue() {
    // All are asked to stop before the first is joined, or the later ones would go on decoding
    // while the earlier were waited for.
    for (std::jthread& decoder : decoders_)
        decoder.request_stop();
}

bool DecodeQueue::holds(const Texture& texture) const {
    const auto found = places_.find(&texture);
    return found != places_.end() && pictures_[found->second].valid();
}

Pixels DecodeQueue::take(const Texture& texture) {
    if (!holds(texture))
        return nullptr;
    // get() makes the future invalid, so a second take of the same texture returns null.
    Pixels picture = pictures_[places_.at(&texture)].get();
    skipTaken();
    return picture;
}

Texture* DecodeQueue::nextReady() {
    skipTaken();
    if (isDone() || pictures_[first_].wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        return nullptr;
    return textures_[first_];
}

std::vector<Ref<Texture>> DecodeQueue::waiting() const {
    std::vector<Ref<Texture>> rest;
    for (size_t i = first_; i < textures_.size(); ++i) {
        if (pictures_[i].valid())
            rest.push_back(textures_[i]);
    }
    return rest;
}

void DecodeQueue::skipTaken() {
    // Pictures can be taken out of order. If 1 goes before 0, first_ stays at 0, and once 0 is
    // taken it moves to 2.
    while (!isDone() && !pictures_[first_].valid())
        ++first_;
}

} // namespace vantor
