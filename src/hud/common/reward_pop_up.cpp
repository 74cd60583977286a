/*
 * Builds a reward pop-up from a constant layout chosen by kind, with one handler behind both
 * Continue and the Enter key. A subclass must call addFrame before setMessage, which writes into
 * the label made there. Amount labels are added empty and filled later through showAmount.
 */
#include "hud/common/reward_pop_up.h"

#include "core/app_core_layer.h"

namespace vantor {
namespace {

// Room for text in an unstretched box; a stretch of 1.3 makes it 325.
constexpr float textRoom = 250;

struct Frame {
    const char* titleKey;
    /// How far the box is stretched sideways.
    float stretch;
    // Title and message hang from their heights, so text set smaller keeps its top edge in place.
    float titleY;
    Point message;
    Caption caption;
    float menuY;
};

constexpr Frame objectiveCompleted{"Objective_Complete_Title", 1.3f, 218, {245, 188}, {0.6f, 19}, 116};
constexpr Frame jam{"Jam_Congratulations", 1.3f, 220, {240, 190}, {0.7f, 21}, 117};
constexpr Frame postersPlaced{"Posters_Posted_Congratulations", 1, 218, {242, 188}, {0.6f, 19}, 116};
constexpr Frame royalties{"Royalties_Congratulations", 1, 218, {245, 188}, {0.6f, 19}, 116};

const Frame& frameOf(RewardPopUp::Kind kind) {
    using Kind = RewardPopUp::Kind;
    // Royalties is also the fallback for a value not listed.
    switch (kind) {
    case Kind::objectiveCompleted: return objectiveCompleted;
    case Kind::jam: return jam;
    case Kind::postersPlaced: return postersPlaced;
    default: return royalties;
    }
}

} // namespace

void RewardPopUp::addFrame(Kind kind, Handler continuePressed) {
    const Frame& frame = frameOf(kind);
    const float room = textRoom * frame.stretch;
    add(sprite("royalty_box.png").scaleX(frame.stretch).at(240, 160));
    // Capped to the box: a longer text or a larger amount is set smaller rather than overflow.
    add(label(Font::title, text(frame.titleKey)).scale(0.7f).fit(room).anchor(0.5f, 1).at(240, frame.titleY));
    message_ = add(label(Font::title, "").scale(0.5f).fit(room).anchor(0.5f, 1).at(frame.message));
    // Takes a copy, and has to come before the button, which moves the handler away.
    takeEnterAs(continuePressed);
    add(menuOf(greenButton("Generic_Continue", std::move(continuePressed), frame.caption))
            .at(240, frame.menuY));
}

void RewardPopUp::setMessage(const std::string& message) {
    message_->setText(message);
}

void RewardPopUp::setMessage(const std::string& message, float scale) {
    message_->setScale(scale);
    setMessage(message);
}

Label* RewardPopUp::addAmount(const std::string& icon, float iconX, float labelX, float room) {
    add(sprite(icon).at(iconX, 152));
    // Anchored at its left end, so a longer amount grows away from the icon.
    return add(label(Font::title, "").scale(0.6f).fit(room).anchor(0, 0).at(labelX, 132));
}

void RewardPopUp::showAmount(Label& label, int amount) {
    label.setText(AppCoreLayer::padNumberToString(amount, 0, true));
}

} // namespace vantor
