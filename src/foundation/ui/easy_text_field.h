// Where the player types: a tap begins and ends the editing, and letters fly in and out.
#pragma once

#include "engine/layer.h"
#include "engine/text_field.h"

namespace vantor {

/// False refuses.
class EasyTextFieldDelegate {
public:
    virtual ~EasyTextFieldDelegate() = default;
    virtual bool textFieldShouldBeginEditing(int /*fieldId*/) { return true; }
    virtual bool textFieldDidEndEditing(int /*fieldId*/) { return true; }
};

enum class KeyboardType { normal = 0, numberPad = 2 };

class TextFieldTTFInterface;

/// Takes touches from the start, except while it is hidden.
class EasyTextField : public Layer {
public:
    bool init() override;
    /// The text is centred 6 points below `point`.
    bool init(Point point);

    void setTextfieldID(int id);
    void setDelegate(Weak<EasyTextFieldDelegate> delegate);
    /// Takes effect when the field enters the scene.
    void setPlaceHolder(const std::string& text);
    /// In characters; 15 unless set.
    void setTextMaxLength(int length);
    /// A longer text shows only its end.
    void setMaxWidth(float width);
    /// Draws a light box of this width behind the text, and keeps the text inside it.
    void setBox(float width);
    void setKeyboardType(KeyboardType type);

    void setText(const std::string& text);
    EngineString getText() const;
    void clearText() { setText({}); }

    void becomeFirstResponder();
    void resignFirstResponder();
    void enableTouch();
    void disableTouch();

private:
    Ref<TextFieldTTFInterface> inner_;
    Point centre_;
};

} // namespace vantor
