// Every baked file loads in the engine that will ask for it.
#include "engine/label.h"
#include "engine/log.h"
#include "engine/object_dictionary.h"
#include "engine/resources.h"
#include "engine/tiled_map.h"
#include "foundation/storage/csv_parser.h"

#include <SDL_image.h>
#include <SDL_mixer.h>
#include <gmock/gmock.h>

#include <set>

namespace vantor {
namespace {

// Whatever the engine reports as missing while a test runs fails that test, even when its own
// expectations hold.
class Resources : public testing::Test {
protected:
    Resources() {
        resources::setRoot(VANTOR_ASSETS);
        setMissingObserver([](const std::string& report) { ADD_FAILURE() << report; });
    }
    ~Resources() override { setMissingObserver({}); }

    // An empty set of endings takes each regular file. An ending includes its dot and is compared
    // exactly, so ".png" does not find ".PNG".
    static std::vector<std::filesystem::path> files(const std::set<std::string>& endings = {}) {
        std::vector<std::filesystem::path> found;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(VANTOR_ASSETS)) {
            if (entry.is_regular_file() && (endings.empty() || endings.contains(entry.path().extension())))
                found.push_back(entry.path());
        }
        // A loop over an empty list would pass without checking a thing, so finding no file is a
        // failure in itself.
        EXPECT_FALSE(found.empty());
        return found;
    }
};

TEST_F(Resources, NamesAreUnique) {
    // Folders are left out of the comparison because the tests below ask the engine for files by
    // bare name.
    std::set<std::string> names;
    for (const auto& file : files())
        EXPECT_TRUE(names.insert(file.filename()).second) << file;
}

TEST_F(Resources, PicturesDecode) {
    for (const auto& file : files({".png"})) {
        SDL_Surface* pixels = IMG_Load(file.c_str());
        EXPECT_TRUE(pixels) << file;
        SDL_FreeSurface(pixels);
    }
}

TEST_F(Resources, SoundsAreNeitherSilentNorClippedAndLoopsGoRoundCleanly) {
    const std::set<std::filesystem::path> loops{
        "theme_loop_stereo_64kbps.mp3", "menu_v3_loop_stereo_96kbps.mp3", "crowd_backstage_96kbps.mp3"};
    // SDL reads the driver's name when the device is opened, so it is set first; the dummy driver
    // needs no sound card.
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_EQ(Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024), 0);
    for (const auto& file : files({".mp3", ".wav", ".aiff"})) {
        // Mix_LoadWAV converts to the format opened above, so the buffer holds 16-bit samples,
        // left and right in turn, whatever the file held.
        Mix_Chunk* sound = Mix_LoadWAV(file.c_str());
        ASSERT_TRUE(sound) << file;
        const std::span samples(reinterpret_cast<const Sint16*>(sound->abuf), sound->alen / sizeof(Sint16));
        const auto [lowest, highest] = std::ranges::minmax(samples);
        // The minus and the plus both widen to int. That gives std::max two arguments of one type,
        // and a lowest sample of -32768 becomes 32768 without overflow.
        EXPECT_THAT(std::max(-lowest, +highest), testing::AllOf(testing::Gt(1000), testing::Lt(32000)))
            << file;
        if (file.filename().string().starts_with("jam_beat")) {
            // Eight beats of 0.6 s make 4.8 s; times 44100 frames and two channels, that is 423360
            // samples.
            EXPECT_EQ(samples.size(), 2 * 44100 * 48 / 10u) << "two bars at 100 bpm last 4.8 s";
        }
        if (loops.contains(file.filename())) {
            // Going round from the last frame to the first is no bigger a step than the music takes anyway.
            std::vector<int> steps;
            // Two samples back is the previous frame of the same channel; one back would compare
            // left with right.
            for (size_t at = 2; at < samples.size(); ++at)
                steps.push_back(std::abs(samples[at] - samples[at - 2]));
            // Finds the 99th percentile without sorting the whole list. Taking that and not the
            // maximum keeps a few rare jumps in the music from raising the limit.
            std::ranges::nth_element(steps, steps.begin() + steps.size() * 99 / 100);
            const int usualStep = steps[steps.size() * 99 / 100];
            for (const size_t channel : {0u, 1u})
                EXPECT_LE(std::abs(samples[channel] - samples[samples.size() - 2 + channel]), usualStep)
                    << file;
            // Nor does it fade out and in again.
            const auto level = [](std::span<const Sint16> part) {
                // The mean square in decibels: a constant 1000 gives 60. The tolerance of 6 below
                // is about a factor of two in amplitude.
                double sum = 0;
                for (const Sint16 sample : part)
                    sum += static_cast<double>(sample) * sample;
                return 10 * std::log10(sum / static_cast<double>(part.size()));
            };
            const size_t quarterSecond = 2 * 44100 / 4;
            EXPECT_NEAR(level(samples.first(quarterSecond)), level(samples.last(quarterSecond)), 6) << file;
        }
        Mix_FreeChunk(sound);
    }
    Mix_CloseAudio();
    SDL_Quit();
}

TEST_F(Resources, DataFilesParseAndEveryFrameLiesInItsSheet) {
    for (const auto& file : files({".plist"})) {
        const ObjectDictionary& data = ObjectDictionary::withContentsOfFile(file.filename());
        EXPECT_FALSE(data.empty()) << file;
        // The frames go into the shared cache first, since the loop below looks them up there by
        // name.
        if (data.contains("frames"))
            SpriteFrameCache::sharedSpriteFrameCache().addSpriteFramesWithFile(file.filename());
        for (const EngineString& name : data.dictionary("frames").keys()) {
            const SpriteFrame* frame = SpriteFrameCache::sharedSpriteFrameCache().spriteFrameByName(name);
            ASSERT_TRUE(frame) << name;
            EXPECT_LE(frame->rect.x + frame->rect.width, frame->texture->size().width) << name;
            EXPECT_LE(frame->rect.y + frame->rect.height, frame->texture->size().height) << name;
        }
    }
    const auto map = create<TiledMap>("Vantor7.tmx");
    ASSERT_TRUE(map);
    EXPECT_EQ(map->tileSize(), (Size{80, 40}));
    EXPECT_TRUE(map->layer(6));
}

TEST_F(Resources, EveryTextHasBothLanguagesAndEveryFontItsLetters) {
    std::set<std::string> characters;
    for (const CSVRow& row : CSVParser::parseFile("LocalisedStrings.csv")) {
        ASSERT_EQ(row.size(), 3u) << row[0];
        for (const EngineString& words : {row[1], row[2]}) {
            EXPECT_FALSE(words.empty()) << row[0];
            // Splits UTF-8 into characters: bytes of the form 10xxxxxx continue the one before.
            // The two bytes of "é" give at = 0 and end = 2, so they enter the set as one string.
            for (size_t at = 0, end = 0; at < words.size(); at = end) {
                for (end = at + 1; end < words.size() && (words[end] & 0xC0) == 0x80;)
                    ++end;
                characters.insert(words.substr(at, end - at));
            }
        }
    }
    characters.erase("\n");
    for (const auto& font : files({".fnt"})) {
        // A letter counts as present when a label made of it alone has some width.
        for (const std::string& character : characters)
            EXPECT_GT(make<BitmapLabel>(font.filename(), character)->contentSize().width, 0)
                << font << character;
    }
}

} // namespace
} // namespace vantor
