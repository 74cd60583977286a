/*
 * Wraps a TextFieldTTFInterface child, which holds the text and the settings; nearly every method
 * here just hands its call on. One of the init methods must run before anything else, because it
 * creates that child and sets the centre around which setBox draws.
 */
#include "foundation/ui/easy_text_field.h"

#include "engine/build.h"
#include "engine/log.h"
#include "foundation/ui/text_field_ttf_interface.h"

namespace vantor {

bool EasyTextField::init() {
    // With the 6 that the other init takes off, the text stands 50 above the middle of the screen.
    return init(screenCentre + Point(0, 56));
}

bool EasyTextField::init(Point point) {
    centre_ = point - Point(0, 6);
    inner_ = add(make<TextFieldTTFInterface>(centre_));
    return true;
}

void EasyTextField::setTextfieldID(int id) {
    inner_->fieldId = id;
}

void EasyTextField::setDelegate(Weak<EasyTextFieldDelegate> delegate) {
    inner_->delegate = std::move(delegate);
}

void EasyTextField::setPlaceHolder(const std::string& text) {
    inner_->placeHolder = text;
}

void EasyTextField::setTextMaxLength(int length) {
    inner_->charLimit = length;
}

void EasyTextField::setMaxWidth(float width) {
    inner_->setMaxWidth(width);
}

void EasyTextField::setBox(float width) {
    constexpr float third = 10;
    const float middle = width - 2 * third;
    // Cuts the picture into three slices 10 wide and stretches only the middle one, so the ends
    // keep their shape. For a width of 200 the middle is 180, scaled by 18, and the ends stand at
    // 95 either side, reaching exactly 100. The width must be above 20, or nothing is left for the
    // middle.
    for (const int slice : {-1, 0, 1}) {
        Sprite* piece =
            add(sprite("field_box.png").z(-1).at(centre_ + Point(slice * (middle + third) / 2, 0)));
        piece->setTextureRect({third * (slice + 1), 0, third, 3 * third});
        piece->setScaleX(slice == 0 ? middle / third : 1);
    }
    // Leaves 5 free at each end, and replaces any width set earlier.
    setMaxWidth(width - third);
}

void EasyTextField::setKeyboardType(KeyboardType type) {
    logLine("#DBG_KEY keyboard type %d", type);
    inner_->setNumpad(type == KeyboardType::numberPad);
    logLine("#DBG_KEY numeric pad %d", type == KeyboardType::numberPad);
}

void EasyTextField::setText(const std::string& text) {
    inner_->textField().setText(text);
}

EngineString EasyTextField::getText() const {
    return inner_->textField().text();
}

void EasyTextField::becomeFirstResponder() {
    inner_->onClickTrackNode(true);
}

void EasyTextField::resignFirstResponder() {
    inner_->onClickTrackNode(false);
}

void EasyTextField::enableTouch() {
    // The child takes the touches, so its switch is the one to turn, not this layer's own.
    inner_->setTouchEnabled(true);
}

void EasyTextField::disableTouch() {
    inner_->setTouchEnabled(false);
}

} // namespace vantor
