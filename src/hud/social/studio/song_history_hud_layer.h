// The songs that a star recorded, one to a page, with the band that played it, its sales and its best chart.
#pragma once

#include "foundation/model/song.h"
#include "hud/common/panel.h"

#include <array>

namespace vantor {

class AvatarAnimSprite;

class SongHistoryHUDLayer : public Screen {
public:
    bool init() override;
    /// Shows the star and asks for its songs.
    void setupWithPlayer(const Player& star);
    /// An empty list leaves the page empty.
    void setupWithSongList(const ObjectArray<Song>& songs);

    /// The picture of a song's sales, if it has earned one.
    static const char* badgeFor(int sales);

private:
    void setupForSongIndex(int index);
    void turnPage(int direction);
    void closeButtonPressed();

    ObjectArray<Song> songs_;
    int index_ = 0;
    Ref<Label> title_;
    Ref<Label> counter_;
    Ref<Label> genre_;
    Ref<Label> theme_;
    Ref<Label> sales_;
    Ref<Label> chart_;
    Ref<Sprite> badge_;
    Ref<Menu> arrows_;
    Ref<AvatarAnimSprite> starAvatar_;
    Ref<Label> starName_;
    std::array<Ref<AvatarAnimSprite>, Song::bandPlaces> bandAvatars_;
    std::array<Ref<Label>, Song::bandPlaces> bandNames_;
};

} // namespace vantor
