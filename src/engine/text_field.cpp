/*
 * Edits a line of text shown by a child label, with one shared Keyboard that knows which field is
 * attached. Input goes from the Keyboard to that field, which asks its delegate before it changes
 * the text or lets go of the keyboard. Changes of text, width or colour end in refresh, which
 * rebuilds the label and takes over its size.
 */
#include "engine/text_field.h"

#include "engine/utf8.h"

namespace vantor {
namespace {

constexpr Colour placeholderGrey{127, 127, 127};

} // namespace

TextField::TextField(const std::string& placeholder, const std::string& face, float size)
    : placeholder_(placeholder), label_(add(make<TrueTypeLabel>("", face, size))) {
    setAnchor({0.5f, 0.5f});
    label_->setAnchor({0, 0});
    refresh();
}

const EngineString& TextField::text() const {
    return text_;
}

void TextField::setText(const std::string& text) {
    text_ = text;
    refresh();
}

int TextField::characterCount() const {
    return static_cast<int>(utf8::characters(text_).size());
}

void TextField::setMaxWidth(float width) {
    maxWidth_ = width;
    refresh();
}

void TextField::setNumericPad(bool numeric) {
    numeric_ = numeric;
}

void TextField::setDelegate(Weak<TextFieldDelegate> delegate) {
    delegate_ = std::move(delegate);
}

void TextField::setColour(Colour colour) {
    Node::setColour(colour);
    refresh();
}

void TextField::setOpacity(int opacity) {
    Node::setOpacity(opacity);
    label_->setOpacity(opacity);
}

void TextField::refresh() {
    label_->setColour(text_.empty() ? placeholderGrey : colour());
    // The placeholder is left to the label to fit. Typed text gets no limit, so that the loop
    // below can measure its true width.
    label_->setMaxWidth(text_.empty() ? maxWidth_ : 0);
    label_->setText(text_.empty() ? placeholder_ : text_);
    size_t hidden = 0;
    // Drops characters from the front until the rest fits, which keeps the end, where typing
    // happens, in view. With a maximum of 100 and letters 30 wide, "abcde" (150) becomes "bcde"
    // (120), then "cde" (90). hidden counts bytes, as a character may take several. A maximum of
    // zero or less hides nothing.
    for (const std::string_view character : utf8::characters(text_)) {
        if (maxWidth_ <= 0 || label_->contentSize().width <= maxWidth_)
            break;
        hidden += character.size();
        label_->setText(text_.substr(hidden));
    }
    setContentSize(label_->contentSize());
}

bool TextField::attachWithIME() {
    Keyboard& keyboard = Keyboard::sharedKeyboard();
    TextField* current = keyboard.attachedField();
    if (current == this)
        return true;
    // The former field has to let go first, and its delegate may refuse. If this field's delegate
    // then refuses in turn, the former one is not attached again.
    if (current && !current->detachWithIME())
        return false;
    if (TextFieldDelegate* delegate = delegate_.get(); delegate && !delegate->onTextFieldAttachWithIME(*this))
        return false;
    keyboard.field_ = this;
    return true;
}

bool TextField::detachWithIME() {
    Keyboard& keyboard = Keyboard::sharedKeyboard();
    if (keyboard.attachedField() != this)
        return false;
    // Let go first: the delegate may remove this field or attach another.
    keyboard.field_ = nullptr;
    TextFieldDelegate* delegate = delegate_.get();
    if (!delegate || delegate->onTextFieldDetachWithIME(*this))
        return true;
    // The delegate refused, so the field takes the keyboard back.
    keyboard.field_ = this;
    return false;
}

void TextField::onExit() {
    Keyboard& keyboard = Keyboard::sharedKeyboard();
    // Detaching the usual way lets the delegate hear of it, but here its refusal is overruled.
    if (keyboard.attachedField() == this && !detachWithIME())
        keyboard.field_ = nullptr; // a field that cannot be seen must not keep the keyboard
    Node::onExit();
}

void TextField::type(const std::string& character) {
    const char32_t code = utf8::codePoint(character);
    // A newline counts as the end of editing even on a numeric pad, where otherwise just 0 to 9
    // pass; elsewhere control characters below the space are dropped. The delegate is asked about
    // the newline too, and its refusal keeps the field attached.
    const bool endsEditing = code == U'\n';
    const bool hasKey = numeric_ ? code >= U'0' && code <= U'9' : code >= U' ';
    if (!endsEditing && !hasKey)
        return;
    if (TextFieldDelegate* delegate = delegate_.get();
        delegate && !delegate->onTextFieldInsertText(*this, character))
        return;
    if (endsEditing)
        detachWithIME();
    else
        setText(text_ + character);
}

void TextField::deleteBackward() {
    if (text_.empty())
        return;
    // Removes a whole character, not a byte: "abé" has four bytes, of which the last two go. last
    // is a copy because the view points into text_, which the delegate may change.
    const std::string last(utf8::characters(text_).back());
    const std::string rest = text_.substr(0, text_.size() - last.size());
    if (TextFieldDelegate* delegate = delegate_.get();
        !delegate || delegate->onTextFieldDeleteBackward(*this, last))
        setText(rest);
}

Keyboard& Keyboard::sharedKeyboard() {
    static auto& keyboard = *new Keyboard; // never destroyed: fields may die at exit
    return keyboard;
}

TextField* Keyboard::attachedField() const {
    return field_.get();
}

void Keyboard::insertText(const std::string& text) {
    for (const std::string_view character : utf8::characters(text)) {
        // Asked anew for each character, since a newline may detach the field or its delegate
        // attach another, which then gets the rest. The Ref keeps the field alive while a delegate
        // removes it.
        if (const Ref<TextField> field = attachedField())
            field->type(std::string(character));
    }
}

void Keyboard::deleteBackward() {
    if (const Ref<TextField> field = attachedField())
        field->deleteBackward();
}

void Keyboard::keyboardWillShow(Rect rect) {
    const Ref<TextField> field = attachedField();
    if (TextFieldDelegate* delegate = field ? field->delegate_.get() : nullptr)
        delegate->keyboardWillShow(rect);
}

} // namespace vantor
