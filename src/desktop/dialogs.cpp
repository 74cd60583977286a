/*
 * Shows the alert at the front of a queue or, when there is none, the loading dialog. Changes to
 * the queue or the loading flag lead to refresh(), which throws away what is shown and builds it
 * anew from that state. A button, confirm() and cancel() all end in answer(), which takes the
 * alert off the queue, shows what comes next and then calls the alert's callback.
 */
#include "desktop/dialogs.h"

#include "desktop/dialog_box.h"
#include "engine/colour_node.h"
#include "engine/director.h"
#include "foundation/ui/build.h"

#include <algorithm>

namespace vantor::desktop {
namespace {

constexpr Colour veilColour{43, 27, 61};
constexpr int veilOpacity = 150;
constexpr float margin = 22;
constexpr float buttonGap = 8;

Size shownSize(const Node& node) {
    const Rect box = node.boundingBox();
    return {box.width, box.height};
}

/// A long message first gets a wider box, and then smaller letters.
Build<BitmapLabel> messageLabel(const std::string& message) {
    constexpr float comfortableHeight = 100;
    constexpr float greatestHeight = 205;
    // The wrap width is measured before scaling: 260 points at a scale of 0.62 wrap at about 419.
    const auto wrapped = [&](float width, float scale) {
        return label(Font::body, message).wrap(width / scale).scale(scale);
    };

    float scale = 0.62f;
    Build<BitmapLabel> text = wrapped(260, scale);
    if (shownSize(*text).height > comfortableHeight)
        text = wrapped(380, scale);
    // The first pass already uses 0.58. Shrinking ends at about 0.3, so a very long message can
    // still be higher than 205.
    while (shownSize(*text).height > greatestHeight && scale > 0.3f)
        text = wrapped(410, scale -= 0.04f);
    return text;
}

Build<Node> alertBox(const Alert& alert, const std::function<void(int)>& answer) {
    const auto count = static_cast<int>(alert.buttons.size());
    Build<Menu> buttons = menuOf();
    // Starts one gap below zero because each button adds a gap: two buttons 100 wide give -8 + 108
    // + 108 = 208, with a single gap between them.
    float rowWidth = -buttonGap;
    for (int i = 0; i < count; ++i) {
        // The last button is tested first, so a lone button is green and not red.
        const char* picture = i == count - 1 ? "button_green.png"
                              : i == 0       ? "button_red.png"
                                             : "button_blue.png";
        const MenuItem* item = buttons->add(button(picture, [answer, i] { answer(i); })
                                                .with(buttonCaption(alert.buttons[i], {.scale = 0.85f}))
                                                .scale(0.68f));
        rowWidth += shownSize(*item).width + buttonGap;
    }

    constexpr float buttonsHeight = 54;
    const float titleHeight = alert.title.empty() ? 16 : 42;
    Build<BitmapLabel> title = label(Font::title, alert.title).colour(titleGold).scale(0.8f).fit(400);
    Build<BitmapLabel> message = messageLabel(alert.message);
    const float messageHeight = alert.message.empty() ? 0 : shownSize(*message).height;
    const float innerWidth = std::max({190.0f, rowWidth, shownSize(*title).width, shownSize(*message).width});

    Build<Node> box = dialogBox({innerWidth + 2 * margin, titleHeight + messageHeight + buttonsHeight});
    // Read back from the box, which may be larger than asked for: dialogBox() rounds up to even
    // sides and has a least size. With a message 60 high, the text is centred 54 + 30 = 84 above
    // the bottom.
    const auto [width, height] = box->contentSize();
    return box.with(title.at(width / 2, height - 27),
                    message.at(width / 2, buttonsHeight + messageHeight / 2),
                    buttons.row(buttonGap).at(width / 2, 31));
}

Build<Node> loadingBox() {
    Build<BitmapLabel> caption =
        label(Font::body, text("Generic_Loading")).scale(0.75f).anchor(0, 0.5f).at(64, 34);
    return dialogBox({64 + shownSize(*caption).width + margin, 68})
        .with(sprite("dialog_spinner.png").at(38, 34).run(act::repeatForever(act::rotateBy(1, 360))),
              caption);
}

} // namespace

// Emptying the state first makes refresh() take the dialog down and end the overlay's modal state.
// Alerts still waiting are dropped without calling onAnswer.
Dialogs::~Dialogs() {
    alerts_.clear();
    loading_ = false;
    refresh();
}

void Dialogs::show(Alert alert) {
    if (alert.buttons.empty())
        alert.buttons.push_back(text("Alert_Button_OK"));
    alerts_.push_back(std::move(alert));
    // Later alerts just wait: a refresh would rebuild the open box and start its opening animation
    // again.
    if (alerts_.size() == 1)
        refresh();
}

void Dialogs::setLoading(bool loading) {
    // Redraws on a real change alone. Under an alert the flag is just remembered, and the loading
    // dialog appears once the last alert is answered.
    if (std::exchange(loading_, loading) != loading && alerts_.empty())
        refresh();
}

void Dialogs::confirm() {
    if (!alerts_.empty())
        answer(static_cast<int>(alerts_.front().buttons.size()) - 1);
}

void Dialogs::cancel() {
    if (!alerts_.empty())
        answer(0);
}

// Needs a waiting alert. It is moved out before pop_front() destroys its place, and the callback
// runs last, so an alert shown from there joins the queue behind those already waiting.
void Dialogs::answer(int button) {
    const Alert alert = std::move(alerts_.front());
    alerts_.pop_front();
    refresh();
    if (alert.onAnswer)
        alert.onAnswer(button);
}

void Dialogs::refresh() {
    Director& director = Director::sharedDirector();
    discard(shown_);
    if (!alerts_.empty() || loading_) {
        // The veil covers the whole design area and is the box's parent, so discarding it takes
        // the box away too.
        shown_ = director.overlay().add(
            build(make<ColourNode>(designSize)).colour(veilColour).opacity(veilOpacity));
        // The loading dialog does not grow: the game may be too busy to show more than its first frame.
        Build<Node> box = alerts_.empty() ? loadingBox()
                                          : alertBox(alerts_.front(), [this](int button) { answer(button); })
                                                .scale(0.85f)
                                                .run(act::easeOut(act::scaleTo(0.15f, 1), 3));
        shown_->add(box.at(screenCentre));
    }
    director.setOverlayModal(isOpen());
}

} // namespace vantor::desktop
