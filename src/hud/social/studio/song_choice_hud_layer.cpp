/*
 * Lets the player give the studio song a title, a theme and a genre. Themes and genres are two
 * List objects handled by the same methods, each pairing its names and page with pointers to the
 * song members it fills. init loads the tables, takes the current choices from the song and builds
 * both menus. A press on a name writes to the song at once through updateLabel, while the title is
 * written only when closeButtonPressed finds it valid.
 */
#include "hud/social/studio/song_choice_hud_layer.h"

#include "core/app_core_layer.h"
#include "world/house/house_scene_layer.h"

namespace vantor {
namespace {

constexpr int entriesPerPage = 5;
constexpr float listY = 105;
constexpr size_t shortestTitle = 2;
constexpr size_t longestTitle = 30;

// Keeps the entries in the order of the dictionary's items, because the song stores a choice as an
// index into this table.
template <class Entry>
ObjectArray<Entry> tableIn(const std::string& file) {
    const ObjectDictionary& entries = AppCoreLayer::getPlistDictionary(file);
    ObjectArray<Entry> table;
    table.reserve(entries.count());
    for (int index = 0; index < entries.count(); ++index) {
        const auto entry = make<Entry>();
        entry->initWithDictionary(entries.item(index));
        table.push_back(entry);
    }
    return table;
}

// Takes pointers to the two name members, so one function serves both tables. A language other
// than French gets the English name, and the result has the same indices as the table.
template <class Entry>
std::vector<EngineString> namesOf(const ObjectArray<Entry>& table, EngineString Entry::*english,
                                  EngineString Entry::*french) {
    const auto name = core().language == Language::french ? french : english;
    std::vector<EngineString> names;
    names.reserve(table.size());
    for (const Entry* entry : table)
        names.push_back(entry->*name);
    return names;
}

// Integer division drops the remainder: index 7 gives 7 / 5 * 5 = 5, so its page starts at 5.
int firstOfPage(int index) {
    return index / entriesPerPage * entriesPerPage;
}

} // namespace

bool SongChoiceHUDLayer::init() {
    addBackground();
    addTitle(text("SongChoice_Title"), 312);
    addCloseButton({435, 283}, whileActive([this] { closeButtonPressed(); }), "shop_icon_tick.png");
    add(sprite("studio_table_background.png").at(genres_.x, listY));
    add(sprite("studio_table_background.png").at(themes_.x, listY));
    add(label(Font::small, text("SongChoice_MySong")).anchor(0, 1).at(83, 265));
    themes_.label =
        add(label(Font::small, format("%s:", text(themes_.key))).fit(190).anchor(0, 0).at(275, 183));
    genres_.label =
        add(label(Font::small, format("%s:", text(genres_.key))).fit(190).anchor(0, 0).at(83, 183));

    Song& song = *house().studioSong;
    titleField_ = create<EasyTextField>(Point{240, 225});
    titleField_->setPlaceHolder("Enter song title");
    titleField_->setBox(314);
    if (!song.title.empty())
        titleField_->setText(song.title);
    addChild(titleField_, 20);

    themeTable_ = tableIn<SongTheme>("SongThemes.plist");
    genreTable_ = tableIn<SongGenre>("SongGenres.plist");
    themes_.names = namesOf(themeTable_, &SongTheme::title, &SongTheme::titleFr);
    genres_.names = namesOf(genreTable_, &SongGenre::englishName, &SongGenre::frenchName);
    // The names must be filled and the selections read before the loop below, which uses both. Its
    // updateLabel call also rewrites the song's theme and genre names from their indices, so they
    // follow the current language.
    setupWithSong(song);
    for (List* list : {&themes_, &genres_}) {
        list->pageStart = firstOfPage(list->selected);
        menuSetupForIndex(*list);
        updateLabel(*list);
    }
    return true;
}

// Takes the focus from the text field, so that it does not go on accepting typing once the screen
// is inactive.
void SongChoiceHUDLayer::deactivate() {
    Screen::deactivate();
    titleField_->resignFirstResponder();
}

void SongChoiceHUDLayer::setupWithSong(Song& song) {
    for (List* list : {&themes_, &genres_}) {
        // A negative index, as for a song with no choice yet, becomes 0 and is written back, so
        // the first entry is the default.
        song.*list->index = std::max(song.*list->index, 0);
        list->selected = song.*list->index;
    }
}

// Rebuilds both the name buttons and the arrows for the page at pageStart; the last page may hold
// fewer than five names.
void SongChoiceHUDLayer::menuSetupForIndex(List& list) {
    discard(list.entries);
    list.entries = add(menuOf().at(list.x, listY));
    for (int index = list.pageStart;
         index < list.pageStart + entriesPerPage && index < std::ssize(list.names); ++index) {
        // The handler holds the list by reference, so the list must outlive its buttons. The index
        // is copied, since the loop variable is gone by the time of a press.
        list.entries->add(buttonOf(label(Font::small, list.names[index]).fit(128).colour(colours::black),
                                   [this, &list, index] { buttonPressed(list, index); }));
    }
    list.entries->alignItemsVertically(0);

    discard(list.arrows);
    list.arrows = add(menuOf(button("arrow_up.png", [this, &list] { turnPage(list, -1); }),
                             button("arrow_down.png", [this, &list] { turnPage(list, 1); }))
                          .column(20)
                          .at(list.x + 97, listY));
}

// Moves a page up or down and stays put at either end. With 12 names the starts are 0, 5 and 10,
// and 15 is refused. The selection is not touched, so browsing alone changes nothing in the song.
void SongChoiceHUDLayer::turnPage(List& list, int direction) {
    const int start = list.pageStart + direction * entriesPerPage;
    if (start < 0 || start >= std::ssize(list.names))
        return;
    list.pageStart = start;
    menuSetupForIndex(list);
}

void SongChoiceHUDLayer::buttonPressed(List& list, int index) {
    list.selected = index;
    updateLabel(list);
}

void SongChoiceHUDLayer::updateLabel(List& list) {
    // An index beyond the table, for example one saved with a longer list, leaves the song and the
    // label as they are.
    if (list.selected < 0 || list.selected >= std::ssize(list.names))
        return;
    Song& song = *house().studioSong;
    // Name and index are written together so that they keep describing the same entry.
    song.*list.name = list.names[list.selected];
    song.*list.index = list.selected;
    list.label->setText(format("%s: %s", text(list.key), song.*list.name));
}

// Accepts 2 to 30 characters from the allowed set. Accented letters are refused, and an empty
// title fails on length. As the allowed characters take one byte each, size() equals the number of
// characters in a title that passes the first test.
bool SongChoiceHUDLayer::isValidTitle(const EngineString& title) {
    static constexpr std::string_view allowed =
        " abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ1234567890,.!?()";
    return title.find_first_not_of(allowed) == std::string::npos && title.size() >= shortestTitle &&
           title.size() <= longestTitle;
}

// Tells the player about a bad title as well as testing it, so call it only in answer to an
// action.
bool SongChoiceHUDLayer::allowCode() {
    if (isValidTitle(titleField_->getText()))
        return true;
    notice("Generic_Error_Title", text("Invalid_SongTitle_Message"));
    return false;
}

// A refused title keeps the screen open and the song's old title in place; theme and genre choices
// are already in the song by then.
void SongChoiceHUDLayer::closeButtonPressed() {
    core().playSFX(Sfx::click);
    if (!allowCode())
        return;
    titleField_->resignFirstResponder();
    house().studioSong->title = titleField_->getText();
    house().hideSongChoiceHUD();
    house().bubblesOff();
}

} // namespace vantor
