// The host's modal dialogs, drawn over the game: alerts one at a time, and the loading dialog.
#pragma once

#include "engine/node.h"

#include <deque>

namespace vantor::desktop {

struct Alert {
    std::string title;
    std::string message;
    /// From the harmless answer to the one that goes ahead. An alert without any gets "OK".
    std::vector<std::string> buttons;
    std::function<void(int button)> onAnswer;
};

class Dialogs {
public:
    Dialogs() = default;
    Dialogs(const Dialogs&) = delete;
    Dialogs& operator=(const Dialogs&) = delete;
    ~Dialogs();

    /// Waits its turn behind the alerts that are not answered yet.
    void show(Alert alert);
    /// The loading dialog gives way to alerts.
    void setLoading(bool loading);
    bool isOpen() const { return shown_ != nullptr; }

    /// Enter and Esc: the alert's last button, and its first.
    void confirm();
    void cancel();

private:
    void answer(int button);
    void refresh();

    std::deque<Alert> alerts_;
    bool loading_ = false;
    Ref<Node> shown_;
};

} // namespace vantor::desktop
