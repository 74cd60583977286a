#include "hud/social/studio/song_choice_hud_layer.h"

#include "core/app_core_layer.h"
#include "world/house/house_scene_layer.h"

namespace vantor {
namespace {

constexpr int entriesPerPage = 5;
constexpr float themeListX = 335;
constexpr float genreListX = 143;
constexpr size_t shortestTitle = 2;
constexpr size_t longestTitle = 30;

std::vector<EngineString> namesIn(const std::string& file, const char* english, const char* french) {
    const ObjectDictionary& entries = AppCoreLayer::getPlistDictionary(file);
    const char* key = core().language == Language::french ? french : english;
    std::vector<EngineString> names;
    for (int index = 0; index < entries.count(); ++index)
        names.push_back(entries.item(index).text(key));
    return names;
}

int firstOfPage(int index) {
    return index / entriesPerPage * entriesPerPage;
}

} // namespace

bool SongChoiceHUDLayer::init() {
    addBackground();
    addTitle(text("SongChoice_Title"), 312);
    addCloseButton({435, 283}, whileActive([this] { closeButtonPressed(); }), "shop_icon_tick.png");
    add(sprite("studio_table_background.png").at(genreListX, 105));
    add(sprite("studio_table_background.png").at(themeListX, 105));
    add(label(Font::small, text("SongChoice_MySong")).anchor(0, 1).at(83, 265));
    themes_.label =
        add(label(Font::small, format("%s:", text("SongChoice_Theme"))).anchor(0, 0).at(275, 183));
    genres_.label = add(label(Font::small, format("%s:", text("SongChoice_Genre"))).anchor(0, 0).at(83, 183));

    Song& song = *house().studioSong;
    titleField_ = create<EasyTextField>(Point{240, 225});
    titleField_->setPlaceHolder("Enter song title");
    titleField_->setBox(314);
    if (!song.title.empty())
        titleField_->setText(song.title);
    addChild(titleField_, 20);

    themes_.names = namesIn("SongThemes.plist", "Title", "TitleFr");
    genres_.names = namesIn("SongGenres.plist", "en", "fr");
    setupWithSong(song);
    themes_.pageStart = firstOfPage(themes_.selected);
    genres_.pageStart = firstOfPage(genres_.selected);
    menuSetupForIndex(themes_, themeListX, &SongChoiceHUDLayer::themeButtonPressed);
    menuSetupForIndex(genres_, genreListX, &SongChoiceHUDLayer::genreButtonPressed);
    updateThemeLabel();
    updateGenreLabel();
    return true;
}

void SongChoiceHUDLayer::deactivate() {
    Screen::deactivate();
    titleField_->resignFirstResponder();
}

void SongChoiceHUDLayer::setupWithSong(Song& song) {
    song.theme = std::max(song.theme, 0);
    song.genre = std::max(song.genre, 0);
    themes_.selected = song.theme;
    genres_.selected = song.genre;
}

void SongChoiceHUDLayer::menuSetupForIndex(List& list, float x, void (SongChoiceHUDLayer::*pick)(int)) {
    discard(list.entries);
    list.entries = add(menuOf().at(x, 105));
    for (int index = list.pageStart;
         index < list.pageStart + entriesPerPage && index < std::ssize(list.names); ++index)
        list.entries->add(buttonOf(plainLabel(list.names[index], 21).fit(140),
                                   [this, pick, index] { (this->*pick)(index); }));
    list.entries->alignItemsVertically(0);

    discard(list.arrows);
    list.arrows = add(menuOf(button("arrow_up.png", [this, &list, x, pick] { turnPage(list, -1, x, pick); }),
                             button("arrow_down.png", [this, &list, x, pick] { turnPage(list, 1, x, pick); }))
                          .column(20)
                          .at(x + 97, 105));
}

void SongChoiceHUDLayer::turnPage(List& list, int direction, float x, void (SongChoiceHUDLayer::*pick)(int)) {
    const int start = list.pageStart + direction * entriesPerPage;
    if (start < 0 || start >= std::ssize(list.names))
        return;
    list.pageStart = start;
    menuSetupForIndex(list, x, pick);
}

void SongChoiceHUDLayer::themeButtonPressed(int index) {
    themes_.selected = index;
    updateThemeLabel();
}

void SongChoiceHUDLayer::genreButtonPressed(int index) {
    genres_.selected = index;
    updateGenreLabel();
}

void SongChoiceHUDLayer::updateThemeLabel() {
    if (themes_.selected < 0 || themes_.selected >= std::ssize(themes_.names))
        return;
    Song& song = *house().studioSong;
    song.themeTitle = themes_.names[themes_.selected];
    song.theme = themes_.selected;
    themes_.label->setText(format("%s: %s", text("SongChoice_Theme"), song.themeTitle));
}

void SongChoiceHUDLayer::updateGenreLabel() {
    if (genres_.selected < 0 || genres_.selected >= std::ssize(genres_.names))
        return;
    Song& song = *house().studioSong;
    song.genreName = genres_.names[genres_.selected];
    song.genre = genres_.selected;
    genres_.label->setText(format("%s: %s", text("SongChoice_Genre"), song.genreName));
}

bool SongChoiceHUDLayer::isValidTitle(const EngineString& title) {
    static constexpr std::string_view allowed =
        " abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ1234567890,.!?()";
    return title.find_first_not_of(allowed) == std::string::npos && title.size() >= shortestTitle &&
           title.size() <= longestTitle;
}

bool SongChoiceHUDLayer::allowCode() {
    if (isValidTitle(titleField_->getText()))
        return true;
    notice("Generic_Error_Title", text("Invalid_SongTitle_Message"));
    return false;
}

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
