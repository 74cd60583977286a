/*
 * Shows one help page at a time and turns the pages with two arrows. setupAtPage() stores the page
 * number and calls changePage(), which asks pageNumbered() for words and picture and rebuilds
 * content_ from them; the arrow handlers come back through setupAtPage() with the next number.
 * init() has to run first, as changePage() uses the nodes that it creates. Numbers from 1000 on
 * form a round of their own, with smaller titles and a page count.
 */
#include "hud/home/help_hud_layer.h"

#include "core/app_core_layer.h"
#include "world/house/house_scene_layer.h"

namespace vantor {
namespace {

/// Pages that the arrows go round.
struct Round {
    int first;
    int count;
};

// Pages 0 to 7, which leaves out backstage, page 8. The pages of a round are reached by adding to
// first, so their numbers must follow on without a gap.
constexpr Round gamePages{HelpPage::shop, 8};
constexpr Round varoVozovPages{HelpPage::varoVozov, 3};

struct Page {
    // A key that changePage() looks up, whereas text arrives as finished words, because some pages
    // join it with the player's name or a level.
    const char* titleKey;
    EngineString text;
    const char* picture = nullptr;
    // The y of the paragraph's upper edge, where paragraph() anchors it: a larger value starts the
    // words higher.
    float textTop = 105;
};

Page pageNumbered(int page, const EngineString& name) {
    switch (page) {
    case HelpPage::shop: return {"Help_Title_Shop", text("Help_Text_Shop"), "help_shop_image.png"};
    case HelpPage::style: return {"Help_Title_Style", text("Help_Text_Style"), "help_style_image.png"};
    case HelpPage::items: return {"Help_Title_Items", text("Help_Text_Items"), "help_interaction_image.png"};
    case HelpPage::friends:
        return {"Help_Title_Friends", text("Help_Text_Friends"), "help_friends_image.png"};
    case HelpPage::posters: return {"Help_Title_Posters", text("Help_Text_Posters"), "help_poster_image.png"};
    case HelpPage::record:
        return {"Help_Title_Record",
                format("%s %d %s", text("Help_Text_Record"), studioLevel, text("Help_Text_Record2")),
                "help_studio_image.png"};
    case HelpPage::backstage:
        return {"Help_Title_Backstage", format("%s %s", name, text("Help_Text_Backstage")),
                "help_image_backstage.png"};
    case HelpPage::varoVozovIntro:
        // The same words as the phone's first page, so they take the blank that that page puts in.
    case HelpPage::varoVozov:
        return {"HelpTitle_SPS_0", format("%s %s", name, text("HelpText_SPS_0")), "help_image_backstage.png"};
    case HelpPage::varoVozovRewards:
        return {"HelpTitle_SPS_1",
                format("%s %s %s %s", text("HelpText_SPS_1_"), text("HelpText_SPS_1a"), name,
                       text("HelpText_SPS_1b")),
                nullptr, 235};
    case HelpPage::varoVozovNumber:
        return {"HelpTitle_SPS_3", text("HelpText_SPS_3"), "help_image_number.png"};
    // The about page comes here, and so does any number without a case.
    default: return {"Help_Title_About", text("Help_Text_About"), nullptr, 85};
    }
}

Build<TrueTypeLabel> paragraph(const std::string& words, float top) {
    return plainLabel(words, 11, {330, 130}).anchor(0.5f, 1).at(240, top);
}

} // namespace

bool HelpHUDLayer::init() {
    addBackground();
    addCloseButton({435, 283}, onPress([] { house().hideHelpHUD(); }));
    add(sprite("help_box.png").at(240, 140));
    // Kept outside content_, which changePage() empties, so an arrow is not removed while its own
    // press is being handled.
    arrows_ = add(group().with(menuOf(button("shop_icon_back.png", turnPage(-1))).at(40, 40),
                               menuOf(button("help_icon_forward.png", turnPage(1))).at(438, 40)));
    content_ = add(group());
    return true;
}

void HelpHUDLayer::setupAtPage(int page) {
    page_ = page;
    changePage();
}

Handler HelpHUDLayer::turnPage(int step) {
    return [this, step] {
        core().playSFX(Sfx::click);
        // page_ is read at the press, not when the handler is made, so the two handlers from
        // init() serve both rounds.
        const auto [first, count] = page_ < varoVozovPages.first ? gamePages : varoVozovPages;
        // Adding count keeps the left side of % from going negative. Back from page 0: (0 - 0 + 8
        // - 1) % 8 = 7. Forward from 1002: 1000 + (2 + 3 + 1) % 3 = 1000.
        setupAtPage(first + (page_ - first + count + step) % count);
    };
}

void HelpHUDLayer::changePage() {
    const Page page = pageNumbered(page_, core().player->name);
    const bool isCounted = page_ >= varoVozovPages.first;
    // Set on every change, so the arrows return when another page follows backstage.
    arrows_->setVisible(page_ != HelpPage::backstage);
    content_->removeAllChildren();
    // Capped to its room: a longer text, as the French often is, is set smaller rather than overflow.
    content_->add(label(Font::title, text(page.titleKey))
                      .scale(isCounted ? 0.72f : 0.9f)
                      .fit(300)
                      .anchor(0.5f, 1)
                      .at(240, 309));
    content_->add(paragraph(page.text, page.textTop));
    if (page.picture)
        content_->add(sprite(page.picture).at(239, 184));
    // Page 1001, for example, reads 2/3.
    if (isCounted)
        content_->add(
            label(Font::title, format("%d/%d", page_ - varoVozovPages.first + 1, varoVozovPages.count))
                .scale(0.72f)
                .anchor(0, 1)
                .at(23, 304));
    // This page has two paragraphs: the first starts at 235, in the room that a picture would
    // take, and this one at 110.
    if (page_ == HelpPage::varoVozovRewards)
        content_->add(paragraph(text("HelpText_SPS_2"), 110));
    if (page_ == HelpPage::about)
        content_->add(menuOf(blueButton("Credits_Button", onPress([] { house().showCreditsHUD(); }), {0.55f}))
                          .at(240, 172));
}

} // namespace vantor
