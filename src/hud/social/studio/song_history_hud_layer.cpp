#include "hud/social/studio/song_history_hud_layer.h"

#include "core/app_core_layer.h"
#include "hud/social/studio/sales_curve.h"
#include "world/avatar/avatar_anim_sprite.h"
#include "world/house/house_scene_layer.h"

namespace vantor {
namespace {

constexpr int longestTitle = 20;
constexpr float placePitch = 105;

} // namespace

bool SongHistoryHUDLayer::init() {
    addBackground();
    addTitle(text("SongHistory_Title"), 313, 1.1f);
    addCloseButton({440, 283}, onPress(&SongHistoryHUDLayer::closeButtonPressed));
    add(sprite("song_box.png").at(240, 200));
    add(sprite("song_shelf.png").anchor(0.5f, 0).at(239, 19));

    title_ = add(label(Font::small, "").fit(300).anchor(0.5f, 1).at(240, 250));
    counter_ = add(label(Font::small, "").anchor(0.5f, 1).at(240, 230));
    genre_ = add(label(Font::small, "").fit(190).anchor(0, 1).at(80, 210));
    theme_ = add(label(Font::small, "").fit(190).anchor(0, 1).at(80, 190));
    sales_ = add(label(Font::small, "").fit(120).anchor(0, 1).at(280, 210));
    chart_ = add(label(Font::small, "").fit(120).anchor(0, 1).at(280, 190));

    const auto place = [this](int number) {
        const float x = 40 + placePitch * number;
        auto avatar = add(build(create<AvatarAnimSprite>()).at(x, 30).z(5));
        auto name = add(label(Font::small, "").fit(100).anchor(0.5f, 0).at(x + 45, 17).z(6));
        return std::pair(Ref<AvatarAnimSprite>(avatar), Ref<Label>(name));
    };
    std::tie(starAvatar_, starName_) = place(0);
    for (int member = 0; member < Song::bandPlaces; ++member) {
        std::tie(bandAvatars_[member], bandNames_[member]) = place(member + 1);
        bandAvatars_[member]->setVisible(false);
        bandNames_[member]->setVisible(false);
    }
    return true;
}

void SongHistoryHUDLayer::setupWithPlayer(const Player& star) {
    starAvatar_->getChoicesFromPlayer(star);
    starAvatar_->setupLeft();
    starName_->setText(star.name);
    house().showLoadingWithString(text("SongHistory_Loading"));
    core().server_getAllSongsForUser(star.userId);
}

void SongHistoryHUDLayer::setupWithSongList(const ObjectArray<Song>& songs) {
    songs_ = songs;
    index_ = 0;
    discard(arrows_);
    if (songs_.empty())
        return;
    setupForSongIndex(0);
    if (songs_.size() < 2)
        return;
    arrows_ = add(menuOf(
        button("shop_icon_back.png", onPress(&SongHistoryHUDLayer::turnPage, -1)).at(-195, 40),
        button("shop_icon_back.png", onPress(&SongHistoryHUDLayer::turnPage, 1)).rotation(180).at(195, 40)));
}

const char* SongHistoryHUDLayer::badgeFor(int sales) {
    if (sales >= 2000000)
        return "song_multi_coin.png";
    if (sales >= 1000000)
        return "song_platinum_coin.png";
    return sales >= 500000 ? "song_gold_coin.png" : nullptr;
}

void SongHistoryHUDLayer::setupForSongIndex(int index) {
    const Song& song = *songs_.at(index);
    title_->setText(AppCoreLayer::addDotsToString(song.title, longestTitle));
    counter_->setText(format("%d / %d", index + 1, static_cast<int>(songs_.size())));
    genre_->setText(format("%s: %s", text("SongChoice_Genre"), song.genreName));
    theme_->setText(format("%s: %s", text("SongChoice_Theme"), song.themeTitle));
    sales_->setText(
        format("%s: %s", text("SongHistory_Sales"), AppCoreLayer::padNumberToString(song.sales, 0, true)));
    const bool charted = song.chart >= 1 && song.chart <= SalesCurve::lastShownPosition;
    chart_->setText(charted ? format("%s: #%d", text("SongHistory_Chart"), song.chart)
                            : format("%s: -", text("SongHistory_Chart")));

    discard(badge_);
    if (const char* badge = badgeFor(song.sales))
        badge_ = add(sprite(badge).anchor(0.5f, 1).at(385, 252).z(1));

    for (int member = 0; member < Song::bandPlaces; ++member) {
        const bool played = member < song.getBandSize();
        bandAvatars_[member]->setVisible(played);
        bandNames_[member]->setVisible(played);
        if (!played)
            continue;
        bandAvatars_[member]->getChoicesFromPlayer(*song.band[member]);
        bandAvatars_[member]->setupLeft();
        bandNames_[member]->setText(song.band[member]->name);
    }
}

void SongHistoryHUDLayer::turnPage(int direction) {
    const int count = static_cast<int>(songs_.size());
    index_ = (index_ + direction + count) % count;
    setupForSongIndex(index_);
}

void SongHistoryHUDLayer::closeButtonPressed() {
    house().hideLoading();
    house().hideSongHistoryHUD();
}

} // namespace vantor
