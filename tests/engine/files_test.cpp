// Property lists, maps, sounds, and what happens when a file is not there.
#include "engine/object_dictionary.h"
#include "engine/parallax_node.h"
#include "engine/sound_engine.h"
#include "engine/stage.h"
#include "engine/tiled_map.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace vantor {
namespace {

using Files = Stage;

TEST_F(Files, APropertyListReadsAsTextsAndLists) {
    writeFile("items.plist", R"(<?xml version="1.0"?><plist version="1.0"><dict>
        <key>name</key><string>Drum &amp; bass</string> <key>blank</key><string/> <key>sold</key><true/>
        <key>tiles</key><array><integer>7</integer><dict><key>x</key><real>1.5</real></dict></array>
        </dict></plist>)");
    const ObjectDictionary& item = ObjectDictionary::withContentsOfFile("items.plist");
    // The keys come back sorted, not in the order of the file, where "name" stands before "blank".
    EXPECT_THAT(item.keys(), testing::ElementsAre("blank", "name", "sold", "tiles"));
    EXPECT_EQ(item.text("name"), "Drum & bass");
    EXPECT_TRUE(item.flag("sold"));
    // An array is read as a dictionary too: its first element answers to "item0", and item(1)
    // reaches the second by position.
    EXPECT_EQ(item.dictionary("tiles").integer("item0"), 7);
    EXPECT_EQ(item.dictionary("tiles").item(1).text("x"), "1.5");
    // "name" holds a text, yet asking it for a dictionary, an item and a number ends in 0 instead
    // of a failure.
    EXPECT_EQ(item.dictionary("name").item(9).integer("absent"), 0);
}

TEST_F(Files, WhatIsMissingOrDamagedIsReportedAndHarmless) {
    // A lone "<" is neither a picture nor well-formed XML, so these files exist but cannot be
    // read.
    for (const char* name : {"torn.png", "torn.plist", "torn.tmx"})
        writeFile(name, "<");
    scene->add(sprite("absent.png"));
    scene->add(sprite("torn.png"));
    scene->add(frameSprite("absent_frame.png"));
    scene->add(make<BitmapLabel>("absent.fnt", "Hello"));
    EXPECT_TRUE(ObjectDictionary::withContentsOfFile("torn.plist").empty());
    EXPECT_EQ(create<TiledMap>("torn.tmx"), nullptr);
    SoundEngine::sharedEngine().playEffect("absent.wav");
    EXPECT_EQ(TextureCache::loadFile(folder / "absent.png"), nullptr);
    EXPECT_EQ(director.buildFrame().size(), 0u);
    // Eight attempts fail above but seven reports are expected: absent.png is asked for twice, by
    // the sprite and by loadFile.
    EXPECT_THAT(missing, testing::SizeIs(7));
}

TEST_F(Files, ACellOfTheHouseKeepsItsSpriteUntilItIsEmptied) {
    // The fixture has set the root to its temporary folder; this test needs the real map.
    resources::setRoot(VANTOR_ASSETS);
    const Ref<TiledMap> map = create<TiledMap>("Vantor7.tmx");
    ASSERT_TRUE(map);
    EXPECT_EQ(map->tileSize(), (Size{80, 40}));
    TileLayer& layer = *map->layer(6);
    EXPECT_EQ(layer.tileAt(5, 11), 1);

    layer.setTile(2, 3, 1);
    EXPECT_THAT(layer.spriteAt(2, 3)->position(), IsAt(400, 340));
    // Moved 20 up by hand, so that the check after the next setTile can tell the kept sprite from
    // a new one, which would stand at 340 again.
    layer.spriteAt(2, 3)->setPosition({400, 360});
    // -1 clears the picture but keeps the sprite and its place, whereas 0 further down drops the
    // sprite itself.
    layer.setTile(2, 3, -1);
    EXPECT_EQ(layer.spriteAt(2, 3)->pictureName(), "");
    layer.setTile(2, 3, 2);
    EXPECT_THAT(layer.spriteAt(2, 3)->position(), IsAt(400, 360));
    layer.setTile(2, 3, 0);
    EXPECT_EQ(layer.spriteAt(2, 3), nullptr);
    // A negative coordinate names no cell; the call has to pass without a report.
    layer.setTile(12, -1, 1);
    EXPECT_THAT(missing, testing::IsEmpty());
}

TEST(Parallax, ChildrenFollowAtTheirOwnSpeed) {
    const Ref<ParallaxNode> camera = make<ParallaxNode>();
    const Ref<Node> city = group();
    camera->addParallaxChild(city, 0, {0.2f, 0.2f}, {185, 130});
    camera->setPosition({100, 50});
    // 185 + 100 * 0.2 = 205 and 130 + 50 * 0.2 = 140: the child moves by a fifth of the camera's
    // way, although it hangs under the camera.
    EXPECT_THAT(city->convertToWorldSpace({}), IsAt(205, 140));
}

TEST_F(Files, EverySoundOfTheGamePlaysAndOnlyPausedMusicResumes) {
    resources::setRoot(VANTOR_ASSETS);
    // Has to be set before the device is opened, as SDL reads it then; the dummy driver needs no
    // sound hardware.
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    SoundEngine& sound = SoundEngine::sharedEngine();
    ASSERT_TRUE(sound.openDevice());
    std::string last;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(VANTOR_ASSETS)) {
        const std::filesystem::path extension = entry.path().extension();
        // `last` remembers the latest track, because the order in which the iterator visits files
        // is unspecified.
        if (extension == ".mp3")
            sound.playBackgroundMusic(last = entry.path().filename(), true);
        else if (extension == ".wav" || extension == ".aiff")
            sound.playEffect(entry.path().filename());
    }
    EXPECT_THAT(missing, testing::IsEmpty());

    sound.pauseBackgroundMusic();
    EXPECT_TRUE(Mix_PausedMusic());
    sound.resumeBackgroundMusic();
    // The ending is checked as well, since with no music found `last` would be empty and could
    // match an empty name.
    EXPECT_THAT(sound.backgroundMusic(), testing::AllOf(last, testing::EndsWith(".mp3")));
    sound.stopBackgroundMusic();
    // Stopped music is not paused music, so this must start nothing.
    sound.resumeBackgroundMusic();
    EXPECT_FALSE(Mix_PlayingMusic());
    sound.closeDevice();
}

} // namespace
} // namespace vantor
