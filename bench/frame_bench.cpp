// A frame in the full house: the game's own work, the whole of it against bare SDL, and opening a panel.
#include "bench/bench.h"
#include "engine/director.h"
#include "engine/pixels.h"
#include "engine/texture.h"

#include <SDL.h>

#include <map>
#include <tuple>

namespace vantor::bench {
namespace {

using benchmark::Counter;

/// The full house, drawn into a hidden screen; zoomed out as far as it goes, if asked, so that all of it
/// shows.
bool enterDrawnHouse(benchmark::State& state, std::optional<HiddenScreen>& screen,
                     std::optional<FullHouse>& game, bool zoomedOut = false) {
    return attempt(state, [&] {
        if (!screen)
            screen.emplace();
        game.emplace();
        if (zoomedOut)
            game->zoomOut();
        game->draw(*screen);
    });
}

void step(test::GameDriver& game) {
    game.host.now += Director::frameInterval;
    Director::sharedDirector().step();
}

/// Steps, the walk through the scene, and the sort by depth: all that a frame asks before SDL draws.
void BM_HouseFrameWork(benchmark::State& state) {
    std::optional<FullHouse> game;
    if (!attempt(state, [&] {
            game.emplace();
            if (state.range(0) == 1)
                game->zoomOut();
        }))
        return;
    size_t quads = 0;
    for (auto _ : state) {
        step(*game);
        quads = Director::sharedDirector().buildFrame().size();
    }
    state.counters["quads"] = static_cast<double>(quads);
    state.SetLabel(state.range(0) == 1 ? "zoomed out" : "as it opens");
}
BENCHMARK(BM_HouseFrameWork)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(2);

/// The quads of one frame as a program that knows nothing but SDL would draw them: uploaded once, and handed
/// over in the same batches.
class BareFrame {
public:
    BareFrame(SDL_Renderer* target, const DrawList& list) : target_(target) {
        const float scale = Letterbox(viewSize()).scale;
        for (const Quad& quad : list.quads()) {
            if (batches_.empty() || !sharesState(quad.paint, batches_.back().paint))
                batches_.push_back({quad.paint, textureFor(quad.paint), {}});
            addQuad(batches_.back(), quad, scale);
        }
    }
    BareFrame(const BareFrame&) = delete;
    BareFrame& operator=(const BareFrame&) = delete;
    ~BareFrame() {
        for (const auto& [key, texture] : textures_)
            SDL_DestroyTexture(texture);
    }

    void draw() const {
        SDL_SetRenderDrawColor(target_, 0, 0, 0, SDL_ALPHA_OPAQUE);
        SDL_RenderClear(target_);
        for (const Batch& batch : batches_)
            SDL_RenderGeometry(target_, batch.texture, batch.vertices.data(),
                               static_cast<int>(batch.vertices.size()), nullptr, 0);
        SDL_RenderPresent(target_);
    }

    size_t batches() const { return batches_.size(); }

private:
    struct Batch {
        Paint paint;
        SDL_Texture* texture;
        std::vector<SDL_Vertex> vertices;
    };
    using Key = std::tuple<const Texture*, bool, bool>;

    static Size viewSize() { return Director::sharedDirector().viewSize(); }
    static bool sharesState(const Paint& one, const Paint& other) {
        return one.texture == other.texture && one.opaque == other.opaque && one.softened == other.softened;
    }

    SDL_Texture* textureFor(const Paint& paint) {
        const Key key{paint.texture, paint.softened, paint.opaque};
        if (const auto found = textures_.find(key); found != textures_.end())
            return found->second;
        Pixels picture = paint.texture ? paint.texture->decode() : pixels::blank(1, 1);
        if (!paint.texture)
            SDL_FillRect(picture.get(), nullptr, 0xFFFFFFFF);
        if (picture && paint.softened)
            picture = pixels::softened(*picture);
        SDL_Texture* texture = nullptr;
        if (picture) {
            pixels::premultiply(*picture);
            texture = SDL_CreateTextureFromSurface(target_, picture.get());
            SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
            SDL_SetTextureBlendMode(
                texture, paint.opaque ? SDL_BLENDMODE_NONE
                                      : SDL_ComposeCustomBlendMode(
                                            SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                            SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                            SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD));
        }
        return textures_[key] = texture;
    }

    static void addQuad(Batch& batch, const Quad& quad, float scale) {
        const Size size = quad.paint.texture ? quad.paint.texture->size() : Size{1, 1};
        const float height = designSize.height * scale;
        const auto at = [&](Point point) { return SDL_FPoint{point.x * scale, height - point.y * scale}; };
        const auto level = [&](int channel) {
            return static_cast<Uint8>(channel * quad.paint.opacity / 255);
        };
        const SDL_Color colour{level(quad.paint.colour.r), level(quad.paint.colour.g),
                               level(quad.paint.colour.b), level(255)};
        const float left = quad.paint.texture ? quad.source.x / size.width : 0;
        const float right = quad.paint.texture ? (quad.source.x + quad.source.width) / size.width : 1;
        const float top = quad.paint.texture ? quad.source.y / size.height : 0;
        const float bottom = quad.paint.texture ? (quad.source.y + quad.source.height) / size.height : 1;
        const SDL_Vertex bottomLeft{at(quad.corner), colour, {left, bottom}};
        const SDL_Vertex bottomRight{at(quad.corner + quad.across), colour, {right, bottom}};
        const SDL_Vertex topRight{at(quad.corner + quad.across + quad.up), colour, {right, top}};
        const SDL_Vertex topLeft{at(quad.corner + quad.up), colour, {left, top}};
        batch.vertices.insert(batch.vertices.end(),
                              {topLeft, topRight, bottomRight, topLeft, bottomRight, bottomLeft});
    }

    SDL_Renderer* target_;
    std::vector<Batch> batches_;
    std::map<Key, SDL_Texture*> textures_;
};

/// The game's frame, steps and all, and bare SDL drawing its quads, taken in turns so that both meet the same
/// machine. The time reported is the game's.
void BM_WholeFrameAgainstBareSDL(benchmark::State& state) {
    std::optional<HiddenScreen> screen;
    std::optional<FullHouse> game;
    if (!enterDrawnHouse(state, screen, game, state.range(0) == 1))
        return;
    game->picture(state.range(0) == 1 ? "full-house-zoomed-out" : "full-house");
    const BareFrame bare(screen->renderer(), Director::sharedDirector().buildFrame());

    double gameSeconds = 0;
    double bareSeconds = 0;
    for (auto _ : state) {
        Clock::time_point start = Clock::now();
        step(*game);
        Director::sharedDirector().drawFrame();
        SDL_RenderPresent(screen->renderer());
        screen->finish();
        const double own = millisecondsSince(start) / 1000;
        gameSeconds += own;
        state.SetIterationTime(own);

        start = Clock::now();
        bare.draw();
        screen->finish();
        bareSeconds += millisecondsSince(start) / 1000;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(screen->renderer(), &info);
    state.SetLabel(format("%s, %s", info.name, state.range(0) == 1 ? "zoomed out" : "as it opens"));
    state.counters["bare_ms"] = Counter(bareSeconds * 1000, Counter::kAvgIterations);
    state.counters["ratio"] = gameSeconds / bareSeconds;
    state.counters["batches"] = static_cast<double>(bare.batches());
}
BENCHMARK(BM_WholeFrameAgainstBareSDL)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->MinTime(3);

/// What opening a panel adds to the frame that first shows it: the game's own work (the call that opens it,
/// and the step), and that with the drawing, less a frame just before with nothing opening. The first opening
/// of each panel only warms it up; the figures are the slowest of the later ones.
void BM_OpenPanelAgain(benchmark::State& state) {
    std::optional<HiddenScreen> screen;
    std::optional<FullHouse> game;
    if (!enterDrawnHouse(state, screen, game))
        return;

    struct Opening {
        double work = 0;
        double extra = 0;
    };
    const auto drawn = [&] {
        Director::sharedDirector().drawFrame();
        SDL_RenderPresent(screen->renderer());
        screen->finish();
    };
    const auto open = [&](const PanelCase& panel) {
        screen->finish(); // what the frames before have left to draw is theirs
        Clock::time_point start = Clock::now();
        step(*game);
        drawn();
        const double plain = millisecondsSince(start);

        start = Clock::now();
        panel.open();
        step(*game);
        const double work = millisecondsSince(start);
        drawn();
        const Opening opening{work, millisecondsSince(start) - plain};
        game->settle();
        panel.close();
        game->settle();
        return opening;
    };

    std::map<std::string, Opening> slowest;
    if (!attempt(state, [&] {
            for (const PanelCase& panel : panels())
                open(panel);
        }))
        return;
    for (auto _ : state) {
        double extra = 0;
        for (const PanelCase& panel : panels()) {
            const Opening opening = open(panel);
            Opening& kept = slowest[panel.name];
            kept = {std::max(kept.work, opening.work), std::max(kept.extra, opening.extra)};
            extra = std::max(extra, opening.extra);
        }
        state.SetIterationTime(extra / 1000);
    }
    for (const auto& [name, opening] : slowest) {
        state.counters[name + "_work_ms"] = opening.work;
        state.counters[name + "_extra_ms"] = opening.extra;
    }
}
BENCHMARK(BM_OpenPanelAgain)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

} // namespace
} // namespace vantor::bench
