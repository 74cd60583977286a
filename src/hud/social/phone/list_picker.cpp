/*
 * Lets the player pick an entry from one list, or one from each of two, and leaves confirming and
 * cancelling to the handlers given to init(). A press on an entry or a page arrow changes the
 * stored selection or offset and then rebuilds the whole content from them. The owner reads the
 * result through the selection getters, which give positions in the full lists.
 */
#include "hud/social/phone/list_picker.h"

#include "foundation/common.h"

namespace vantor {
namespace {

constexpr int rowsShown = 5;

} // namespace

bool ListPicker::init(Entries first, Entries second, Handler confirm, Handler cancel) {
    lists_ = {std::move(first), std::move(second)};
    add(sprite("date_background.png").at(240, 160));
    add(menuOf(greenButton("SPS_DateConfirmButton", std::move(confirm), {0.8f, 19}).scale(0.7f)).at(240, 50));
    add(menuOf(button("shop_icon_cross.png", std::move(cancel))).at(335, 260));
    pickerMenuSetup();
    return true;
}

void ListPicker::pickerMenuSetup() {
    const bool twoLists = !lists_[1].empty();
    discard(content_);
    content_ = add(group());
    content_->add(listMenu(0, offset_).at(twoLists ? 140 : 230, 170));
    content_->add(listMenu(1, 0).at(270, 170));
    if (lists_[0].size() > rowsShown) {
        content_->add(menuOf(button("arrow_up.png", [this] { turnPage(-1); }).scale(0.7f),
                             button("arrow_down.png", [this] { turnPage(1); }).scale(0.7f))
                          .column(10)
                          .at(twoLists ? 190 : 280, 170));
    }

    // An empty first list has no entry to read, so the line shows an empty name instead of
    // indexing.
    const EngineString first = lists_[0].empty() ? "" : lists_[0][firstSelection()];
    const EngineString selection =
        twoLists ? format("Current selection: %s:%s", first, lists_[1][secondSelection()])
                 : format("Current selection: %s", first);
    content_->add(label(Font::small, selection).scale(0.9f).fit(220).anchor(0, 0).at(130, 70));
}

Build<Menu> ListPicker::listMenu(int list, int offset) {
    auto menu = menuOf();
    for (int i = offset; i < offset + rowsShown && i < std::ssize(lists_[list]); ++i) {
        // The row is captured by value as its position in the whole list, not on the page, so
        // turning pages leaves the selection valid.
        const auto didSelectRow = [=, this] {
            selections_[list] = i;
            pickerMenuSetup();
        };
        menu.with(buttonOf(label(Font::small, lists_[list][i]), didSelectRow).colour(colours::black));
    }
    return menu.column(0);
}

void ListPicker::turnPage(int direction) {
    // With 12 entries the offsets are 0, 5 and 10; 15 and -5 are ignored.
    if (const int offset = offset_ + direction * rowsShown; offset >= 0 && offset < std::ssize(lists_[0])) {
        offset_ = offset;
        pickerMenuSetup();
    }
}

} // namespace vantor
