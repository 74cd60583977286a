// Real pixels, from OpenGL and from the software renderer.
#include "engine/colour_node.h"
#include "engine/line_node.h"
#include "engine/stage.h"
#include "engine/tiled_map.h"

#include <SDL.h>

#include <sstream>

namespace vantor {
namespace {

constexpr Colour red{255, 0, 0}, green{0, 255, 0}, blue{0, 0, 255};
using colours::black;
using colours::white;

// Adds up the differences of the three channels, so a total of 9 is left for rounding that differs
// between renderers.
MATCHER_P(Resembles, colour, "resembles " + testing::PrintToString(colour)) {
    return std::abs(arg.r - colour.r) + std::abs(arg.g - colour.g) + std::abs(arg.b - colour.b) <= 9;
}

// Each test runs once per SDL render driver, whose name is the parameter.
class Drawing : public Stage, public testing::WithParamInterface<const char*> {
protected:
    Drawing() {
        // 40 points a side: red and green above, blue and white below.
        writePicture("quarters.png", 80, 80, [](int x, int y) {
            // Pixels are 0xAARRGGBB with y counted downwards. Pixel (50, 10) gives index 0 * 2 +
            // 1, green, and (10, 50) gives 1 * 2 + 0, blue.
            return std::array{0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFFFF}[y / 40 * 2 + x / 40];
        });
    }
    // The window and renderer must go before SDL_Quit, and while the director in the base class
    // still exists.
    ~Drawing() override {
        closeWindow();
        SDL_Quit();
    }

    void SetUp() override {
        // SDL reads the video driver when it starts and the render driver when a renderer is
        // created, so both are set beforehand.
        SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
        SDL_setenv("SDL_RENDER_DRIVER", GetParam(), 1);
        SDL_Init(SDL_INIT_VIDEO);
        openWindow(960, 640);
    }

    // Replaces any window that is open. The scene measures 480 by 320 points, so the usual 960 by
    // 640 window has two pixels to a point.
    void openWindow(int width, int height) {
        closeWindow();
        window = SDL_CreateWindow("", 0, 0, width, height, 0);
        renderer = SDL_CreateRenderer(window, -1, 0);
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(renderer, &info);
        // SDL may fall back to another driver when the wanted one can't start, and the test would
        // then pass without testing its parameter.
        ASSERT_STREQ(info.name, GetParam()) << SDL_GetError();
        director.setRenderer(renderer);
        director.setViewSize({static_cast<float>(width), static_cast<float>(height)});
        // Made anew for each window, because draw copies the full window into it.
        screen = pixels::blank(width, height);
    }

    void closeWindow() {
        // The director lets go of the renderer before it is destroyed, since SDL frees a
        // renderer's textures along with it.
        director.setRenderer(nullptr);
        if (window) {
            SDL_DestroyRenderer(renderer);
            SDL_DestroyWindow(window);
        }
    }

    void draw() {
        director.drawFrame();
        // Asks for the pixels in the format of the target surface, so pixel() and ink() read the
        // same layout under both drivers.
        SDL_RenderReadPixels(renderer, nullptr, screen->format->format, screen->pixels, screen->pitch);
    }

    Colour pixel(int x, int y) const {
        Colour colour;
        // Steps by the width instead of the pitch, which relies on 32-bit pixels and rows without
        // padding.
        SDL_GetRGB(static_cast<Uint32*>(screen->pixels)[y * screen->w + x], screen->format, &colour.r,
                   &colour.g, &colour.b);
        return colour;
    }

    // Takes points with y counted upwards. In the 960 by 640 window, point (60, 80) is read at
    // pixel (120, 480).
    Colour at(auto x, auto y) const {
        const Point place = director.convertToUI({x, y});
        return pixel(static_cast<int>(place.x), static_cast<int>(place.y));
    }

    /// Top left, top right, bottom left and bottom right of a place.
    std::vector<Colour> around(int x, int y, int reach = 10) const {
        return {at(x - reach, y + reach), at(x + reach, y + reach), at(x - reach, y - reach),
                at(x + reach, y - reach)};
    }

    /// The box, in points, around all that is not black.
    Rect ink() const {
        // Starts empty, and SDL_UnionRect ignores an empty rectangle, so the first dot becomes the
        // box.
        SDL_Rect box{};
        for (int i = 0; i < screen->w * screen->h; ++i) {
            const SDL_Rect dot{i % screen->w, i / screen->w, 1, 1};
            // A dot counts once one of its channels reaches 64, which leaves out the faint edges
            // that smoothing produces.
            if (static_cast<Uint32*>(screen->pixels)[i] & 0x00C0C0C0)
                SDL_UnionRect(&box, &dot, &box);
        }
        // The box counts y downwards, so its bottom edge, box.y + box.h, gives the low corner in
        // points.
        const Point low = director.convertToGL({box.x, box.y + box.h});
        const Point high = director.convertToGL({box.x + box.w, box.y});
        return {low.x, low.y, high.x - low.x, high.y - low.y};
    }

    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    Pixels screen;
};

// Compares in order and also fails when the number of colours differs.
auto Are(auto... expected) {
    return testing::ElementsAre(Resembles(expected)...);
}

TEST_P(Drawing, PlacesTurnsScalesAndFlips) {
    scene->add(sprite("quarters.png").at(50, 50));
    // Positive angles turn clockwise: the blue quarter moves from bottom left to top left.
    scene->add(sprite("quarters.png").at(150, 50).rotation(90));
    scene->add(sprite("quarters.png").at(250, 50))->setFlipX(true);
    // The node is mirrored first and then turned. Mirroring puts green at top left and white at
    // bottom left, and the turn brings white to top left and green to top right.
    scene->add(sprite("quarters.png").at(350, 50).scaleX(-1).rotation(90));
    // Scaling doubles the offset as well as the picture. It covers 220 to 300 across and 200 to
    // 280 up, so its centre is (260, 240) and its edges lie 40 points away, between the reaches 37
    // and 42 tested below.
    scene->add(group().at(200, 200).scale(2).with(sprite("quarters.png").anchor(0, 0).at(10, 0)));
    scene->add(make<LineNode>())->setLine({20, 200}, {120, 300}, 4);
    draw();
    EXPECT_THAT(around(50, 50), Are(red, green, blue, white));
    EXPECT_THAT(around(150, 50), Are(blue, red, white, green));
    EXPECT_THAT(around(250, 50), Are(green, red, white, blue));
    EXPECT_THAT(around(350, 50), Are(white, green, blue, red));
    EXPECT_THAT(around(260, 240, 37), Are(red, green, blue, white));
    EXPECT_THAT(around(260, 240, 42), Are(black, black, black, black));
    // The line rises through (70, 250), so it crosses the bottom left and top right places and
    // misses the other two.
    EXPECT_THAT(around(70, 250), Are(black, white, white, black));
}

TEST_P(Drawing, TintAndOpacityStayWithTheirNode) {
    scene->add(sprite("quarters.png")
                   .at(50, 50)
                   .colour({255, 100, 0})
                   .opacity(128)
                   .with(sprite("quarters.png").at(120, 20)));
    // A menu does hand its colour to its button, unlike the sprite above.
    scene->add(menuOf(button("quarters.png", {})))->setColour(green);
    draw();
    // Each channel is multiplied by tint and opacity. Green keeps 100 of 255 and then about half
    // of that, 50, while blue is multiplied by 0 and vanishes.
    EXPECT_THAT(around(50, 50), Are(Colour{128, 0, 0}, Colour{0, 50, 0}, black, Colour{128, 50, 0}));
    EXPECT_THAT(around(150, 50), Are(red, green, blue, white));
    EXPECT_THAT(around(240, 160), Are(black, green, black, green));
}

TEST_P(Drawing, InsideAMapDepthComesBeforeTreeOrder) {
    writeFile("map.tmx", R"(<map width="2" height="2" tilewidth="80" tileheight="40">
        <tileset name="a" firstgid="1" tilewidth="36" tileheight="36" margin="2" spacing="4">
            <image source="quarters.png"/></tileset>
        <layer name="a"><data encoding="csv">0,0,0,3</data></layer></map>)");
    const auto square = [](Colour colour) { return build(make<ColourNode>(Size{20, 20})).colour(colour); };
    TiledMap* map = scene->add(create<TiledMap>("map.tmx")); // its one tile is blue, at (20, 0) and depth -2
    // Within the map depth decides and z gives way: red has the higher z but lies under the tile
    // at depth -2, and green has the lower z but lies over it.
    map->add(square(red).at(10, 0).z(9).depth(-3));
    map->add(square(green).at(34, 0).z(-9).depth(-1).with(square(white).at(10, 0)));
    // Outside a map depth has no effect. The child's z of -1 puts it behind its parent, so red
    // shows at 115, where the two overlap.
    scene->add(square(red).at(100, 0).with(square(green).at(10, 0).z(-1).depth(50)));
    draw();
    EXPECT_THAT((std::vector{at(15, 9), at(25, 9), at(36, 9), at(50, 9)}), Are(red, blue, green, white));
    EXPECT_THAT((std::vector{at(115, 9), at(125, 9)}), Are(red, green));
}

TEST_P(Drawing, ATrimmedFrameStandsWhereItWasCutFrom) {
    std::string frame;
    for (const auto& [key, value] : std::map<std::string, int>{{"x", 40},
                                                               {"y", 0},
                                                               {"width", 40},
                                                               {"height", 40},
                                                               {"left", 100},
                                                               {"top", 20},
                                                               {"sourceWidth", 200},
                                                               {"sourceHeight", 200}})
        frame += format("<key>%s</key><integer>%d</integer>", key, value);
    writeFile("sheet.plist", "<plist><dict><key>texture</key><string>quarters.png</string><key>frames</key>"
                             "<dict><key>hat.png</key><dict>" +
                                 frame + "</dict></dict></dict></plist>");
    SpriteFrameCache::sharedSpriteFrameCache().addSpriteFramesWithFile("sheet.plist");
    Sprite* hat = scene->add(frameSprite("hat.png").anchor(0, 0));
    draw();
    // At two pixels a point, the uncut picture is 100 points a side and the piece 20. It starts 50
    // points from the left and 10 below the top, which leaves 100 - 10 - 20 = 70 underneath.
    EXPECT_EQ(ink(), (Rect{50, 70, 20, 20}));
    EXPECT_EQ(hat->shownRect(), ink());
    EXPECT_THAT(at(60, 80), Resembles(green));
    hat->setFlipX(true);
    draw();
    // Flipping mirrors within the uncut picture, not within the piece: 100 - 50 - 20 = 30.
    EXPECT_EQ(ink(), (Rect{30, 70, 20, 20}));
    EXPECT_EQ(hat->shownRect(), ink());
}

TEST_P(Drawing, WhatAGroupShowsIsWhereItsInkFalls) {
    // Uneven transparent margins: 3 points on the left, 2 on the right, 1 above and 2 below.
    writePicture("patch.png", 20, 12,
                 [](int x, int y) { return x >= 6 && x < 16 && y >= 2 && y < 8 ? ~0u : 0; });
    Node* holder =
        scene->add(group().at(100, 50).with(sprite("patch.png").anchor(0, 0).at(10, 5),
                                            sprite("patch.png").anchor(0, 0).at(30, 5).visible(false)));
    draw();
    // The area is in the group's own coordinates, so it is carried into the scene's before it is
    // compared.
    EXPECT_EQ(holder->nodeToParent().apply(shownArea(*holder)), ink());
    // Across, 100 + 10 + 3 makes 113, and upwards 50 + 5 + 2 makes 57. The hidden sprite must not
    // widen the area.
    EXPECT_EQ(ink(), (Rect{113, 57, 5, 3}));
}

TEST_P(Drawing, PicturesLoadedSinceAMarkGoOnceNothingButTheCachesHoldsThem) {
    writePicture("early.png", 8, 8, [](int, int) { return 0xFFFFFFFF; });
    writePicture("shown.png", 8, 8, [](int, int) { return 0xFF0000FF; });
    writePicture("wanted.png", 8, 8, [](int, int) { return 0xFF00FF00; });
    writeFile("sheet.plist", "<plist><dict><key>texture</key><string>quarters.png</string><key>frames</key>"
                             "<dict><key>hat.png</key><dict><key>width</key><integer>40</integer>"
                             "<key>height</key><integer>40</integer></dict></dict></dict></plist>");
    TextureCache& cache = TextureCache::sharedTextureCache();
    SpriteFrameCache& frames = SpriteFrameCache::sharedSpriteFrameCache();
    const Texture* early = cache.addImage("early.png");
    // Taken after the early picture and before the others, so that early.png falls outside the
    // release.
    const std::size_t mark = cache.loadCount();
    frames.addSpriteFramesWithFile("sheet.plist");
    // Added and removed again, so that afterwards the sheet has no sprite using it.
    scene->add(frameSprite("hat.png").at(20, 20))->removeFromParent();
    Sprite* shown = scene->add(sprite("shown.png").at(100, 100).scale(5));
    Sprite* wanted = scene->add(sprite("wanted.png").at(200, 100).scale(5));
    // Weak references watch the textures without keeping them alive, which a Ref here would do.
    const Weak<Texture> sheet = cache.addImage("quarters.png");
    const Weak<Texture> shownPicture = shown->texture();
    const Weak<Texture> wantedPicture = wanted->texture();
    play(1);
    draw();

    // Drops the cache's hold on what was loaded after the mark. The sheet goes at once along with
    // its frames, while the two pictures live on through their sprites.
    cache.releaseLoadedSince(mark);
    EXPECT_EQ(sheet.get(), nullptr);
    EXPECT_EQ(frames.spriteFrameByName("hat.png"), nullptr);
    EXPECT_EQ(cache.addImage("early.png"), early);
    EXPECT_EQ(cache.addImage("wanted.png"), wantedPicture.get()); // asked for again: it is shared now
    draw();
    EXPECT_THAT((std::vector{at(100, 100), at(200, 100)}), Are(blue, green));

    shown->removeFromParent();
    wanted->removeFromParent();
    play(1);
    // Nobody asked for this one again, so it went with its sprite. The wanted picture went back
    // into the cache above and outlives its own.
    EXPECT_EQ(shownPicture.get(), nullptr);
    EXPECT_EQ(cache.addImage("wanted.png"), wantedPicture.get());
    EXPECT_THAT(missing, testing::IsEmpty());
}

TEST_P(Drawing, ARepeatingTextureCostsOnlyWhatIsOnScreen) {
    Sprite* wall = scene->add(sprite("quarters.png").anchor(0, 0).at(-4000, 0));
    wall->setRepeating(true);
    // The rectangle is far wider than the 40-point picture, which therefore repeats 800 times
    // across. It starts 20 points into the picture both ways, so four copies meet at (420, 20).
    wall->setTextureRect({20, 20, 32000, 40});
    draw();
    EXPECT_THAT(around(420, 20), Are(white, blue, green, red));
    EXPECT_EQ(ink(), (Rect{0, 0, 480, 40}));
    // The 480 visible points touch 13 columns and 2 rows, which makes 26 pieces. Drawing the whole
    // wall would take over 1600.
    EXPECT_LE(director.buildFrame().size(), 28u);
}

TEST_P(Drawing, FilteringLeavesNoDarkFringe) {
    // The surrounding pixels are transparent black. Blending their colour into the white edge when
    // enlarged would show as grey on the white background.
    writePicture("dot.png", 8, 8,
                 [](int x, int y) { return x > 2 && x < 6 && y > 2 && y < 6 ? 0xFFFFFFFF : 0; });
    scene->add(make<ColourNode>(designSize));
    scene->add(sprite("dot.png").at(screenCentre).scale(20));
    draw();
    // The picture is 4 points wide and enlarged to 80, so this diagonal runs from corner to corner
    // and crosses the dot's edges.
    for (int offset = -40; offset < 40; ++offset)
        ASSERT_THAT(at(240 + offset, 160 + offset), Resembles(white)) << offset;
}

TEST_P(Drawing, AWideWindowIsLetterboxedAndANewRendererGetsTheTextures) {
    scene->add(sprite("quarters.png").at(screenCentre).scale(30));
    draw();
    // The height fits at one pixel a point, so the scene is 480 pixels wide with a bar of (800 -
    // 480) / 2 = 160 on either side. The picture loaded under the old renderer has to appear under
    // the new one.
    openWindow(800, 320);
    draw();
    EXPECT_THAT((std::vector{pixel(159, 9), pixel(160, 9), pixel(639, 9), pixel(640, 9)}),
                Are(black, red, green, black));
    EXPECT_THAT(director.convertToGL({160, 0}), IsAt(0, 320));
}

TEST_P(Drawing, AScenePreparedInAdvanceShowsAtOnceAndAPictureTornAfterItsHeaderIsReported) {
    std::ostringstream whole;
    whole << std::ifstream(folder / "quarters.png", std::ios::binary).rdbuf();
    // A PNG's signature and header chunk take 33 bytes, so 40 bytes still tell the size but hold
    // no pixels.
    writeFile("torn.png", whole.str().substr(0, 40));
    const Ref<Scene> next = make<Scene>();
    next->add(sprite("quarters.png").at(50, 50));
    next->add(sprite("quarters.png").at(150, 50).rotation(90));
    next->add(sprite("torn.png").at(250, 50));

    director.prepareToDraw(*next);
    director.prepareToDraw(*next); // asked again before it is done
    director.runWithScene(next);
    draw();
    EXPECT_THAT(around(50, 50), Are(red, green, blue, white));
    EXPECT_THAT(around(150, 50), Are(blue, red, white, green));
    EXPECT_THAT(around(250, 50), Are(black, black, black, black));
    // Drawing once more must not report the torn picture a second time.
    draw();
    EXPECT_THAT(missing, testing::ElementsAre(testing::HasSubstr("torn.png")));
}

TEST_P(Drawing, BitmapTextWrapsTintsAndShrinksToFit) {
    resources::setRoot(VANTOR_ASSETS);
    BitmapLabel* label = scene->add(
        build(make<BitmapLabel>("Coolvetica.fnt", "Répétition du soir")).at(screenCentre).colour(red));
    draw();
    const Rect line = ink();
    EXPECT_NEAR(line.width, label->contentSize().width, 4);
    EXPECT_NEAR((line.centre() - screenCentre).length(), 0, 4);
    // One quad for each of the 16 letters and none for the two spaces, with each accented letter
    // counting as one.
    EXPECT_THAT(director.buildFrame().quads(), testing::SizeIs(16));

    // Ten points less than the text needs, which forces a second line.
    label->setWrapping(line.width - 10, TextAlignment::left);
    draw();
    EXPECT_LT(ink().width, line.width - 30);
    EXPECT_GT(ink().height, line.height * 1.7);

    // The limit holds for the width as shown. If the scale of 0.8 were applied on top of it, the
    // text would be 32 wide.
    label->setMaxWidth(40);
    label->setScale(0.8f);
    draw();
    EXPECT_NEAR(ink().width, 40, 2);
    EXPECT_NEAR(label->boundingBox().width, 40, 0.01);
}

TEST_P(Drawing, AnInkFontIsDrawnInItsInkUntilATintTakesItsPlace) {
    resources::setRoot(VANTOR_ASSETS);
    constexpr Colour ink{43, 27, 61};
    // Allows each channel a difference of up to 15, more than Resembles does.
    const auto near = [](Colour seen, Colour wanted) {
        return std::abs(seen.r - wanted.r) < 16 && std::abs(seen.g - wanted.g) < 16 &&
               std::abs(seen.b - wanted.b) < 16;
    };
    scene->add(make<ColourNode>(designSize));
    BitmapLabel* label =
        scene->add(build(make<BitmapLabel>("black_small.fnt", "I")).scale(8).at(screenCentre));
    draw();
    EXPECT_TRUE(near(at(240, 160), ink));
    label->setColour(red);
    draw();
    // The tint replaces the ink. Multiplied with it, red would come out as a dark (43, 0, 0).
    EXPECT_TRUE(near(at(240, 160), red));
}

TEST_P(Drawing, TrueTypeTextKeepsItsPlaceAndIsRenderedAtTheWindowsScale) {
    const auto text = [](const char* face) {
        return build(make<TrueTypeLabel>("HIGH HILL HEIGHT", face, 20, Size{120, 100}, TextAlignment::right));
    };
    Label* label = scene->add(text("arial").at(screenCentre));
    draw();
    const Rect small = ink();
    // The box spans 180 to 300 across and 110 to 210 up. Text aligned right ends at its right
    // edge, and its first line starts just below the top.
    EXPECT_NEAR(small.x + small.width, 300, 2);
    EXPECT_NEAR(small.y + small.height, 206, 3);
    EXPECT_NEAR(small.height, 38, 3);
    const float pictureWidth = director.buildFrame().quads()[0].source.width;

    label->removeFromParent();
    scene->add(text("no such face").at(screenCentre));
    draw();
    // A face that isn't found gives the same picture as arial, down to the pixel.
    EXPECT_EQ(ink(), small);

    openWindow(1920, 1280);
    draw();
    EXPECT_NEAR(ink().width, small.width, 2);
    // Twice the window means twice the pixels in the text's texture, while its size in points
    // stays the same.
    EXPECT_NEAR(director.buildFrame().quads()[0].source.width, 2 * pictureWidth, 3);
}

TEST_P(Drawing, TrueTypeTextCentredInItsBoxStandsHalfwayUpIt) {
    scene->add(build(make<TrueTypeLabel>("HIGH", "arial", 20, Size{120, 100}, TextAlignment::left))
                   .centredInBox()
                   .at(screenCentre));
    draw();
    const Rect text = ink();
    // Without centring, the text would stand at the top of the box, as in the test before this
    // one.
    EXPECT_NEAR(text.y + text.height / 2, screenCentre.y, 2);
    EXPECT_NEAR(text.x, screenCentre.x - 60, 2);
}

TEST_P(Drawing, AScreenshotShowsTheSceneWithoutTheOverlay) {
    Node* picture = scene->add(sprite("quarters.png").at(100, 100));
    // Covers the entire scene, so a screenshot that included the overlay would be plain white.
    director.overlay().add(make<ColourNode>(designSize));
    ASSERT_TRUE(director.saveScreenshot(folder / "drawn.png"));
    // A screenshot has to work without a renderer as well. The window stays open, so the same
    // renderer can be given back below.
    director.setRenderer(nullptr);
    ASSERT_TRUE(director.saveScreenshot(folder / "unseen.png"));
    // The folder doesn't exist, and saving reports that instead of creating it.
    EXPECT_FALSE(director.saveScreenshot(folder / "absent" / "shot.png"));

    picture->removeFromParent();
    director.overlay().removeAllChildren();
    director.setRenderer(renderer);
    Sprite* shot = scene->add(build(make<Sprite>()).at(screenCentre));
    for (const char* file : {"drawn.png", "unseen.png"}) {
        shot->setTexture(TextureCache::loadFile(folder / file));
        draw();
        EXPECT_THAT(around(100, 100), Are(red, green, blue, white));
        // The file shown at the centre puts the sprite back where it stood, so the screenshot
        // covers the full scene at its true size.
        EXPECT_EQ(ink(), (Rect{80, 80, 40, 40}));
    }
}

INSTANTIATE_TEST_SUITE_P(With, Drawing, testing::Values("opengl", "software"),
                         [](const auto& test) { return std::string(test.param); });

using Labels = Stage;

TEST_F(Labels, ShareATextureForOneTextAndFreeItWithTheLast) {
    Label* first = scene->add(make<TrueTypeLabel>("00:01", "arial", 12));
    Label* second = scene->add(make<TrueTypeLabel>("00:01", "arial", 12));
    // These quads don't keep the texture alive, or the last check couldn't hold.
    const auto quads = director.buildFrame().quads();
    const Weak<const Texture> texture = quads[0].paint.texture;
    EXPECT_EQ(quads[1].paint.texture, texture.get());
    first->setText("00:02");
    // The second label still shows the old text, so its texture has to stay.
    EXPECT_NE(texture.get(), nullptr);
    second->setText("00:02");
    EXPECT_EQ(texture.get(), nullptr);
}

} // namespace
} // namespace vantor
