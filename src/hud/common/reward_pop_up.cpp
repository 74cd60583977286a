#include "hud/common/reward_pop_up.h"

#include "core/app_core_layer.h"

namespace vantor {
namespace {

constexpr float wideStretch = 1.3f;
constexpr float textRoom = 250;

} // namespace

void RewardPopUp::addFrame(Width width, const std::string& titleKey, Handler continuePressed) {
    const float stretch = width == Width::wide ? wideStretch : 1;
    add(sprite("royalty_box.png").scaleX(stretch).at(240, 160));
    add(label(Font::title, text(titleKey)).scale(0.7f).fit(textRoom * stretch).anchor(0.5f, 1).at(240, 218));
    message_ = add(label(Font::title, "").scale(0.5f).fit(textRoom * stretch).anchor(0.5f, 1).at(240, 188));
    add(menuOf(greenButton("Generic_Continue", std::move(continuePressed))).at(240, 116));
}

void RewardPopUp::setMessage(const std::string& message) {
    message_->setText(message);
}

Label* RewardPopUp::addAmount(const std::string& icon, float iconX, float labelX, float room) {
    add(sprite(icon).at(iconX, 152));
    return add(label(Font::title, "").scale(0.6f).fit(room).anchor(0, 0.5f).at(labelX, 152));
}

void RewardPopUp::showAmount(Label& label, int amount) {
    label.setText(AppCoreLayer::padNumberToString(amount, 0, true));
}

} // namespace vantor
