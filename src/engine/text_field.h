// A single line of text that the player types, and the keyboard that feeds it.
#pragma once

#include "engine/label.h"

namespace vantor {

class TextField;

/// Asked before every change; false refuses it.
class TextFieldDelegate {
public:
    virtual ~TextFieldDelegate() = default;
    virtual bool onTextFieldAttachWithIME(TextField&) { return true; }
    virtual bool onTextFieldDetachWithIME(TextField&) { return true; }
    virtual bool onTextFieldInsertText(TextField&, const std::string& /*character*/) { return true; }
    virtual bool onTextFieldDeleteBackward(TextField&, const std::string& /*character*/) { return true; }
    /// Where an on-screen keyboard will stand. A real keyboard sends nothing.
    virtual void keyboardWillShow(Rect) {}
};

/// Anchored at its centre and as large as what it shows: its text, or while that is empty the placeholder
/// in grey. A line feed ends the editing, and so does leaving the running scene.
class TextField : public Node {
public:
    TextField(const std::string& placeholder, const std::string& face, float size);

    const EngineString& text() const;
    void setText(const std::string& text);
    int characterCount() const;
    /// A longer text shows only its end.
    void setMaxWidth(float width);
    /// The numeric pad types only digits.
    void setNumericPad(bool numeric);
    void setDelegate(Weak<TextFieldDelegate> delegate);

    bool attachWithIME();
    bool detachWithIME();

    void setColour(Colour colour) override;
    void setOpacity(int opacity) override;
    void onExit() override;

private:
    friend class Keyboard;

    void type(const std::string& character);
    void deleteBackward();
    void refresh();

    EngineString text_;
    std::string placeholder_;
    Label* label_;
    float maxWidth_ = 0;
    bool numeric_ = false;
    Weak<TextFieldDelegate> delegate_;
};

/// Hands typing to the one attached field, a character at a time.
class Keyboard {
public:
    static Keyboard& sharedKeyboard();

    TextField* attachedField() const;
    void insertText(const std::string& text);
    void deleteBackward();
    void keyboardWillShow(Rect rect);

private:
    friend class TextField;

    Weak<TextField> field_;
};

} // namespace vantor
