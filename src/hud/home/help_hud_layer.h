// The help, a page at a time: one round of pages about the game and one about VaroVozov.
#pragma once

#include "hud/common/panel.h"

namespace vantor {

struct HelpPage {
    static constexpr int shop = 0;
    static constexpr int style = 1;
    static constexpr int items = 2;
    static constexpr int friends = 3;
    static constexpr int posters = 4;
    static constexpr int record = 5;
    static constexpr int varoVozovIntro = 6;
    static constexpr int about = 7;
    /// Stands alone: no arrow leads to it or from it.
    static constexpr int backstage = 8;

    static constexpr int varoVozov = 1000;
    static constexpr int varoVozovRewards = 1001;
    static constexpr int varoVozovNumber = 1002;
};

class HelpHUDLayer : public Screen {
public:
    bool init() override;
    void setupAtPage(int page);

private:
    Handler turnPage(int step);
    void changePage();

    int page_ = HelpPage::shop;
    Ref<Node> content_;
    Ref<Node> arrows_;
};

} // namespace vantor
