/*
 * Builds a small world for each test in a temporary folder: property lists, a table of texts,
 * three pictures and an empty data folder. The constructor writes the files first, then points the
 * engine's shared state at them and fixes the random numbers. The destructor takes that shared
 * state down again before it deletes the folder, so the next test can set up its own.
 */
#include "foundation/fixture.h"

#include "engine/director.h"
#include "engine/log.h"
#include "engine/resources.h"
#include "foundation/common.h"
#include "foundation/platform/random.h"
#include "foundation/storage/file_operation.h"

#include <fstream>

namespace vantor {
namespace {

namespace fs = std::filesystem;

using Entries = std::initializer_list<std::pair<const char*, std::string>>;

/// A value that is not a dictionary already becomes a text.
std::string dict(Entries entries) {
    EngineString xml = "<dict>";
    for (const auto& [key, value] : entries)
        xml.appendFormat(value.starts_with("<") ? "<key>%s</key>%s" : "<key>%s</key><string>%s</string>", key,
                         value);
    return xml + "</dict>";
}

void writeResources(const fs::path& root) {
    const auto plist = [&](const char* name, Entries entries) {
        std::ofstream(root / name) << "<plist>" << dict(entries) << "</plist>";
    };
    const std::string scales =
        dict({{"name", "Scales"}, {"name_fr", "Gammes"}, {"durationMins", "30"}, {"starCoins", "8"}});
    plist(
        "HouseItems_4.plist",
        {{"item0", dict({{"name", "Mic"}, {"buyCoins", "101"}, {"interactions", dict({{"item0", scales}})}})},
         {"item1", dict({{"type", "1"}, {"buyDollars", "2"}, {"level", "3"}})}});
    plist("ExpansionItems.plist", {{"item0", dict({{"buyCoins", "1000"}, {"size", "7"}})}});
    plist("ClothingItems_2.plist",
          {{"item0", dict({{"buyCoins", "45"}})}, {"item1", dict({{"isHat", "1"}, {"buyDollars", "1"}})}});
    plist("ClothingItems_5.plist", {{"item0", dict({{"level", "1"}})}, {"item1", dict({{"isBeard", "1"}})}});
    plist("SongThemes.plist", {{"item0", dict({{"Scores", dict({{"item0", "14"}, {"item1", "5"}})}})}});

    // The rows try the reader: they end in \r, once in \r\n, the key Title comes twice, some cells
    // are empty, and the last row has a line feed inside a cell and no row end.
    std::ofstream(root / "LocalisedStrings.csv")
        << "Title#Hello#Bonjour\rTitle#Second#Deuxième\rEnglishOnly#Yes##\rGap##Trou\ra#\rb#c\r"
           "Alert_Button_No#No#Non\rAlert_Button_Yes#Yes#Oui\r\nAfterLineFeed#x#y\rLast#Two\nlines#Fin";
    for (const char* picture : {"switch_on.png", "switch_off.png", "friend_sparkle_v2.png"})
        fs::copy_file(fs::path(VANTOR_ASSETS) / "interface/button_green.png", root / picture);
}

} // namespace

FoundationTest::FoundationTest() {
    // mkdtemp writes the chosen name over the six X in place, so the string must be writable and
    // end in them.
    std::string root = fs::temp_directory_path() / "vantor-foundation-XXXXXX";
    if (!mkdtemp(root.data()))
        std::abort();
    writeResources(root);
    resources::setRoot(root);
    dataFolder = fs::path(root) / "data";
    fs::create_directory(dataFolder);
    FileOperation::setDataDirectory(dataFolder);
    Host::setCurrent(&host);
    fixRandom(1);
    setMissingObserver([this](const std::string& report) { missing.push_back(report); });
}

FoundationTest::~FoundationTest() {
    Director::sharedDirector().end();
    // The observer holds this fixture's address, and the current host is its member, so both are
    // unset before the fixture goes.
    setMissingObserver({});
    Common::sharedCommon() = {};
    Host::setCurrent(nullptr);
    // The data folder lies directly in the temporary root, so its parent is all that the
    // constructor made.
    fs::remove_all(dataFolder.parent_path());
}

} // namespace vantor
