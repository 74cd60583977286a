// A dialog that the host shows, and the way back for the player's answer:
//
//     notice("Buy_NoRoom_Error_Title", text("Buy_NoRoom_Error_Message"), AlertId::noRoom);
//     question("Quit_Game_Title", text("Quit_Game_Message"), AlertId::quitGame, this, Answers::cancelOk);
#pragma once

#include "engine/touch_dispatcher.h"
#include "foundation/platform/alert_id.h"
#include "foundation/singleton.h"

namespace vantor {

class AlertViewDelegate {
public:
    virtual ~AlertViewDelegate() = default;
    /// Buttons count from 0, in the order in which they were added.
    virtual void alertViewButtonPressedWithID(AlertId alertId, int buttonId) = 0;
};

/// Told of every answer, once the alert's own delegate has had it.
class AlertAnswerListener {
public:
    virtual ~AlertAnswerListener() = default;
    virtual void alertAnswered() = 0;
};

/// Made with make<AlertView>(). All its texts are finished ones. Only the alert shown last can be answered,
/// and only once.
class AlertView : public EngineObject {
public:
    bool initWithTitleAndText(const std::string& title, const std::string& text);
    bool initWithTitleTextandButtons(const std::string& title, const std::string& text,
                                     const std::string& button);
    /// The first three are shown.
    void addButton(const std::string& title) { buttonTitles_.push_back(title); }
    void setAlertID(AlertId id) { alertId_ = id; }
    void setDelegate(Weak<AlertViewDelegate> delegate) { delegate_ = std::move(delegate); }
    void showAlertView();

    static void alertViewButtonPressedCallback(int alertId, int buttonId);
    /// Whether this alert is the current one and its delegate has not been told yet.
    static bool awaitsAnswer(AlertId id);
    /// Whether the current alert's delegate has not been told yet.
    static bool awaitsAnyAnswer();
    static void setAnswerListener(Weak<AlertAnswerListener> listener);
    static void showLoading();
    static void hideLoading();

private:
    void alertViewButtonPressedWithID(AlertId alertId, int buttonId);

    std::string title_;
    std::string text_;
    AlertId alertId_ = AlertId::none;
    Weak<AlertViewDelegate> delegate_;
    std::vector<std::string> buttonTitles_;
};

/// Takes answers from the engine's alert slot.
class AlertResponse : public PlatformDelegate, public Singleton<AlertResponse> {
public:
    void alertResponse(int alertId, int buttonId) override;
};

/// Words for the player. A bare literal, which would be a key left untranslated, does not compile.
struct FinishedText {
    FinishedText(std::string text) : value(std::move(text)) {}
    FinishedText(EngineString text) : value(std::move(text)) {}
    FinishedText(const char*) = delete;

    std::string value;
};

enum class Answers { noYes, cancelOk };
/// The two buttons of a question.
inline constexpr int declineButton = 0;
inline constexpr int confirmButton = 1;

void showAlert(const std::string& titleKey, const FinishedText& message,
               std::initializer_list<const char*> buttonKeys, AlertId id = AlertId::none,
               Weak<AlertViewDelegate> delegate = {});
/// With an OK button.
void notice(const std::string& titleKey, const FinishedText& message, AlertId id = AlertId::none,
            Weak<AlertViewDelegate> delegate = {});
void question(const std::string& titleKey, const FinishedText& message, AlertId id,
              Weak<AlertViewDelegate> delegate, Answers answers = Answers::noYes);

} // namespace vantor
