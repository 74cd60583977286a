#include "foundation/ui/easy_text_field.h"

#include "foundation/ui/text_field_ttf_interface.h"

namespace vantor {

bool EasyTextField::init() {
    inner_ = add(make<TextFieldTTFInterface>(screenCentre + Point(0, 50)));
    return true;
}

bool EasyTextField::init(Point point) {
    inner_ = add(make<TextFieldTTFInterface>(point - Point(0, 6)));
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

void EasyTextField::setKeyboardType(KeyboardType type) {
    inner_->setNumpad(type == KeyboardType::numberPad);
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
    inner_->setTouchEnabled(true);
}

void EasyTextField::disableTouch() {
    inner_->setTouchEnabled(false);
}

} // namespace vantor
