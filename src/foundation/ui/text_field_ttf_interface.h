// The working part of an EasyTextField: the engine's field, its limit, its blink and its flying letters.
#pragma once

#include "foundation/ui/easy_text_field.h"
#include "foundation/ui/keyboard_notification_layer.h"

namespace vantor {

class TextFieldTTFInterface : public KeyboardNotificationLayer {
public:
    explicit TextFieldTTFInterface(Point fieldPosition);

    // Do not hold this reference across onEnter, which may replace the field.
    TextField& textField() const { return *textField_; }
    void setMaxWidth(float width);
    void setNumpad(bool numpad);

    void onEnter() override;
    void onClickTrackNode(bool clicked) override;
    bool onTextFieldAttachWithIME(TextField& field) override;
    bool onTextFieldDetachWithIME(TextField& field) override;
    bool onTextFieldInsertText(TextField& field, const std::string& character) override;
    bool onTextFieldDeleteBackward(TextField& field, const std::string& character) override;

    // Read only when a field is made, so a change does not show at once.
    std::string placeHolder = "<enter>";
    // Compared with the count before an insertion: at 15, a sixteenth character is refused.
    int charLimit = 15;
    // Passed to the owner with its editing calls, so that it can tell several fields apart.
    int fieldId = -1;
    // Without an owner, editing may begin and end freely.
    Weak<EasyTextFieldDelegate> delegate;

protected:
    Rect trackedRect() const override;

private:
    void makeTextField(const std::string& text);

    Ref<TextField> textField_;
    Point fieldPosition_;
    float maxWidth_ = 0;
    bool isNumpad_ = false;
};

} // namespace vantor
