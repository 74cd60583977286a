/*
 * Runs the engine's text field for an owner. Taps sorted by the base class attach or detach the
 * keyboard, and the field then calls back here, where the owner may refuse and each typed or
 * deleted letter gets a flying copy. Entering the scene can replace the field, so its width and
 * keypad settings are kept here and applied to each new one.
 */
#include "foundation/ui/text_field_ttf_interface.h"

#include "engine/build.h"
#include "foundation/platform/random.h"

#include <algorithm>

namespace vantor {
namespace {

constexpr const char* face = "Thonduri";
constexpr float fontSize = 22;
constexpr Colour typedColour{50, 121, 7};

Build<TrueTypeLabel> letter(const std::string& character) {
    return make<TrueTypeLabel>(character, face, fontSize);
}

} // namespace

TextFieldTTFInterface::TextFieldTTFInterface(Point fieldPosition) : fieldPosition_(fieldPosition) {
    // This first field can only show the default placeholder; one set by the owner later appears
    // when onEnter makes the field anew.
    makeTextField({});
}

void TextFieldTTFInterface::makeTextField(const std::string& text) {
    discard(textField_);
    textField_ =
        add(build(make<TextField>(placeHolder, face, fontSize)).colour(colours::black).at(fieldPosition_));
    textField_->setText(text);
    textField_->setNumericPad(isNumpad_);
    textField_->setDelegate(this);
    // Zero means that no width has been set.
    if (maxWidth_ > 0)
        textField_->setMaxWidth(maxWidth_);
}

void TextFieldTTFInterface::setMaxWidth(float width) {
    maxWidth_ = width;
    textField_->setMaxWidth(width);
}

void TextFieldTTFInterface::setNumpad(bool numpad) {
    isNumpad_ = numpad;
    textField_->setNumericPad(numpad);
}

void TextFieldTTFInterface::onEnter() {
    // The engine's field takes its placeholder when it is made.
    const bool wasEditing = Keyboard::sharedKeyboard().attachedField() == textField_;
    // A field in use is left alone, as replacing it would cut off the typing; otherwise its text
    // moves to the new one.
    if (!wasEditing)
        makeTextField(textField_->text().toStdString());
    KeyboardNotificationLayer::onEnter();
}

Rect TextFieldTTFInterface::trackedRect() const {
    const Size size = textField_->contentSize();
    // Short text still gets a wide tap box: 40 wide with a maximum of 120 gives 120, or 60 to each
    // side of the centre.
    const float width = std::max(size.width, maxWidth_);
    const Point centre = textField_->position();
    return {centre.x - width / 2, centre.y - size.height / 2, width, size.height};
}

void TextFieldTTFInterface::onClickTrackNode(bool clicked) {
    if (clicked)
        textField_->attachWithIME();
    else
        textField_->detachWithIME();
}

bool TextFieldTTFInterface::onTextFieldAttachWithIME(TextField& field) {
    if (EasyTextFieldDelegate* owner = delegate.get(); owner && !owner->textFieldShouldBeginEditing(fieldId))
        return false;
    // Attaching again while the field blinks must not stack a second loop on the first.
    if (!field.hasActions())
        field.runAction(act::repeatForever(act::sequence(act::fadeOut(0.25f), act::fadeIn(0.25f))));
    return true;
}

bool TextFieldTTFInterface::onTextFieldDetachWithIME(TextField& field) {
    if (EasyTextFieldDelegate* owner = delegate.get(); owner && !owner->textFieldDidEndEditing(fieldId))
        return false;
    field.stopAllActions();
    // The blink may have been stopped half faded.
    field.setOpacity(255);
    return true;
}

bool TextFieldTTFInterface::onTextFieldInsertText(TextField& field, const std::string& character) {
    // A line break passes ahead of the limit, even in a full field, and no letter flies for it.
    if (character.starts_with('\n'))
        return true;
    if (field.characterCount() >= charLimit)
        return false;

    // The letter lands at the right end of the text, half its width from the centre, or on the
    // centre when there is none.
    const Point landing =
        field.position() + Point(field.text().empty() ? 0 : field.contentSize().width / 2, 0);
    auto flying = letter(character).colour(typedColour).scale(8);
    add(flying.at(landing.x, designSize.height - 2 * flying->contentSize().height));
    flying.run(
        act::sequence(act::spawn(act::moveTo(0.5f, landing), act::scaleTo(0.5f, 1), act::fadeOut(0.5f)),
                      act::removeSelf()));
    return true;
}

bool TextFieldTTFInterface::onTextFieldDeleteBackward(TextField& field, const std::string& character) {
    auto flying = letter(character);
    add(flying.at(field.position() +
                  Point((field.contentSize().width - flying->contentSize().width) / 2, 0)));
    // Aims a quarter of the design width beyond the left edge, somewhere in the upper half.
    const Point exit{-designSize.width / 4, designSize.height * (0.5f + randomFraction() / 2)};
    const float turn = randomBelow(2) == 0 ? 360 : -360;
    // Five turns of 0.2 seconds fill the one-second flight, after which the letter removes itself.
    flying.run(act::sequence(
        act::spawn(act::moveTo(1, exit), act::repeat(act::rotateBy(0.2f, turn), 5), act::fadeOut(1)),
        act::removeSelf()));
    return true;
}

} // namespace vantor
