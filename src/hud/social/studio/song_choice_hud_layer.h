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
    /// One of the two lists, which page and pick alike.
    struct List {
        std::vector<EngineString> names;
        int pageStart = 0;
        int selected = 0;
        Ref<Menu> entries;
        Ref<Menu> arrows;
        Ref<Label> label;
    };

    void menuSetupForIndex(List& list, float x, void (SongChoiceHUDLayer::*pick)(int));
    void turnPage(List& list, int direction, float x, void (SongChoiceHUDLayer::*pick)(int));
    void themeButtonPressed(int index);
    void genreButtonPressed(int index);
    void updateThemeLabel();
    void updateGenreLabel();
    bool allowCode();
    void closeButtonPressed();

    List themes_;
    List genres_;
    Ref<EasyTextField> titleField_;
};

} // namespace vantor
