// The studio song's title, and its theme and genre picked from two paged lists.
#pragma once

#include "foundation/model/song.h"
#include "foundation/ui/easy_text_field.h"
#include "hud/common/panel.h"

namespace vantor {

class SongChoiceHUDLayer : public Screen {
public:
    /// Reads the themes and genres, and shows the studio song's picks, which it stores at once.
    bool init() override;
    void deactivate() override;
    /// A song without a theme or genre gets the first of each.
    void setupWithSong(Song& song);

    /// True when the title is made of letters, digits, blanks and a few marks, and is 2 to 30 long.
    static bool isValidTitle(const EngineString& title);

private:
    /// One of the two lists, which page and pick alike, and the song's fields that its pick fills.
    struct List {
        const char* key;
        float x;
        int Song::*index;
        EngineString Song::*name;
        std::vector<EngineString> names;
        int pageStart = 0;
        int selected = 0;
        Ref<Menu> entries;
        Ref<Menu> arrows;
        Ref<Label> label;
    };

    void menuSetupForIndex(List& list);
    void turnPage(List& list, int direction);
    void buttonPressed(List& list, int index);
    /// Shows the pick, and writes it into the studio song.
    void updateLabel(List& list);
    bool allowCode();
    void closeButtonPressed();

    ObjectArray<SongTheme> themeTable_;
    ObjectArray<SongGenre> genreTable_;
    List themes_{"SongChoice_Theme", 335, &Song::theme, &Song::themeTitle};
    List genres_{"SongChoice_Genre", 143, &Song::genre, &Song::genreName};
    Ref<EasyTextField> titleField_;
};

} // namespace vantor
