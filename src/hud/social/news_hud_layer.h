// The news that was waiting at a login, three items to a page, with what each of them pays.
#pragma once

#include "foundation/model/news_item.h"
#include "foundation/platform/alert_view.h"
#include "hud/common/panel.h"

namespace vantor {

class NewsHUDLayer : public Screen, public AlertViewDelegate {
public:
    bool init() override;
    /// Shows the first page of the core's news.
    void setup();
    void alertViewButtonPressedWithID(AlertId alertId, int buttonId) override;

private:
    void newsMenuSetupForIndex(int offset);
    Build<Node> row(NewsItem* item);
    void turnPage(int direction);
    void collectButtonPressed(NewsItem* item);
    void collectAllButtonPressed();
    void linkButtonPressed(NewsItem* item);
    void closeButtonPressed();
    bool checkAllCollects() const;
    void finished();
    void carryOnFinished();

    ObjectArray<NewsItem> items_;
    int pageOffset_ = 0;
    EngineString link_;
    Ref<Node> rows_;
    Ref<Menu> collectAllMenu_;
    Ref<Menu> arrowsMenu_;
};

} // namespace vantor
