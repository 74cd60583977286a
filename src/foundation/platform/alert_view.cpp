/*
 * Shows dialogs through the host and leads each answer back to the delegate of the alert shown
 * last. showAlert and its shorthands build an alert, set its id and delegate, and show it, which
 * makes it currentAlert. An answer later enters through AlertResponse, is checked against that
 * alert's id and reaches the delegate, then the answer listener. File-wide state holds one current
 * alert and one listener, so showing a second alert displaces the first.
 */
#include "foundation/platform/alert_view.h"

#include "engine/log.h"
#include "foundation/common.h"
#include "foundation/platform/host_interfaces.h"
#include "foundation/platform/random.h"

namespace vantor {
namespace {

// Must equal the number of button texts that cross_showAlertView takes.
constexpr size_t shownButtons = 3;
// Keeps the alert alive after showAlert has dropped its own reference. It stays set after the
// answer, until another alert is shown.
Ref<AlertView> currentAlert;
Weak<AlertAnswerListener> answerListener;

} // namespace

bool AlertView::initWithTitleAndText(const std::string& title, const std::string& text) {
    title_ = title;
    text_ = text;
    return true;
}

bool AlertView::initWithTitleTextandButtons(const std::string& title, const std::string& text,
                                            const std::string& button) {
    // The button gets number 0 if none was added before.
    addButton(button);
    return initWithTitleAndText(title, text);
}

void AlertView::showAlertView() {
    // An alert without an id gets a random one, so that its answer can be told from a late answer
    // to an earlier alert. Showing it again keeps that id.
    if (alertId_ == AlertId::none)
        alertId_ = static_cast<AlertId>(strongRandom());
    currentAlert = this;
    std::vector<std::string> buttons = buttonTitles_;
    // Works on a copy, so the alert keeps its full list. Two titles are filled up with one empty
    // text, and a fourth title is cut off.
    buttons.resize(shownButtons);
    logLine("Show Alert View  title %s, message %s ***********************", title_, text_);
    AlertViewInterface::cross_showAlertView(title_, text_, static_cast<int>(alertId_), buttons[0], buttons[1],
                                            buttons[2]);
}

void AlertView::alertViewButtonPressedCallback(int alertId, int buttonId) {
    logLine("#DBG_ALERT alertViewButtonPressedCallback alertID = %d, buttonID = %d", alertId, buttonId);
    // Held here, because the delegate may show another alert in its place.
    if (const Ref<AlertView> alert = currentAlert)
        alert->alertViewButtonPressedWithID(static_cast<AlertId>(alertId), buttonId);
    // Told even when the id matched no alert. The listener is looked up after the delegate has
    // run, so one that the delegate has just set hears of this answer.
    if (AlertAnswerListener* listener = answerListener.get())
        listener->alertAnswered();
}

void AlertView::alertViewButtonPressedWithID(AlertId alertId, int buttonId) {
    logLine("#DBG_ALERT alertViewButtonPressedWithID alertID = %d, buttonID = %d (myalertId is %d)", alertId,
            buttonId, alertId_);
    // An answer to a displaced alert ends here and leaves the current alert's delegate waiting.
    if (alertId != alertId_)
        return;
    logLine("#DBG_ALERT alertViewButtonPressedWithID match alertID = %d, buttonID = %d", alertId, buttonId);
    // Cleared before the call, so a repeated answer finds no delegate, awaitsAnswer is already
    // false during the callback, and a delegate set from inside it is kept.
    if (AlertViewDelegate* delegate = std::exchange(delegate_, nullptr).get()) {
        logLine("#DBG_ALERT alertViewButtonPressedWithID delegate found alertID = %d, buttonID = %d", alertId,
                buttonId);
        delegate->alertViewButtonPressedWithID(alertId, buttonId);
    }
}

bool AlertView::awaitsAnswer(AlertId id) {
    // An alert shown without a delegate does not count as waiting, even while the player still has
    // it open.
    return currentAlert && currentAlert->alertId_ == id && currentAlert->delegate_.get();
}

bool AlertView::awaitsAnyAnswer() {
    return currentAlert && currentAlert->delegate_.get();
}

void AlertView::setAnswerListener(Weak<AlertAnswerListener> listener) {
    answerListener = std::move(listener);
}

void AlertView::showLoading() {
    AlertViewInterface::cross_showLoadingDialog();
}

void AlertView::hideLoading() {
    AlertViewInterface::cross_hideLoadingDialog();
}

void AlertResponse::alertResponse(int alertId, int buttonId) {
    logLine("#DBG_ALERT alertResponse alertID = %d, buttonID = %d", alertId, buttonId);
    AlertView::alertViewButtonPressedCallback(alertId, buttonId);
}

// The title and buttons are given as keys and looked up here, while the message is already in its
// final words. Id and delegate are set before the alert is shown, because showing reads the id and
// hands it to the host.
void showAlert(const std::string& titleKey, const FinishedText& message,
               std::initializer_list<const char*> buttonKeys, AlertId id, Weak<AlertViewDelegate> delegate) {
    const Common& common = Common::sharedCommon();
    const Ref<AlertView> alert = make<AlertView>();
    alert->initWithTitleAndText(common.getLocalisedString(titleKey), message.value);
    for (const char* key : buttonKeys)
        alert->addButton(common.getLocalisedString(key));
    alert->setAlertID(id);
    alert->setDelegate(std::move(delegate));
    alert->showAlertView();
}

void notice(const std::string& titleKey, const FinishedText& message, AlertId id,
            Weak<AlertViewDelegate> delegate) {
    // The single OK button answers as 0, the value of declineButton, so a delegate must not wait
    // for confirmButton here.
    showAlert(titleKey, message, {"Alert_Button_OK"}, id, std::move(delegate));
}

void question(const std::string& titleKey, const FinishedText& message, AlertId id,
              Weak<AlertViewDelegate> delegate, Answers answers) {
    // In both pairs the refusal is added first, which makes the answers agree with declineButton,
    // 0, and confirmButton, 1.
    if (answers == Answers::noYes)
        showAlert(titleKey, message, {"Alert_Button_No", "Alert_Button_Yes"}, id, std::move(delegate));
    else
        showAlert(titleKey, message, {"Alert_Button_Cancel", "Alert_Button_OK"}, id, std::move(delegate));
}

} // namespace vantor
