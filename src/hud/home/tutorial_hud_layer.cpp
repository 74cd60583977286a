/*
 * Walks the player through a fixed list of stages, showing the text of each and telling the house
 * which one has begun. startTutorial() sets the first stage. After that the next button or a
 * matching stageCompleted() leads to nextStage(), which sets the following stage or ends the
 * tutorial with the kind it was started with.
 */
#include "hud/home/tutorial_hud_layer.h"

#include "engine/log.h"
#include "world/house/house_scene_layer.h"

#include <array>

namespace vantor {
namespace {

// Whether a stage waits for the player to do something in the house or just to read on.
enum class EndsBy { deed, nextButton };

struct Stage {
    const char* textKey;
    EndsBy end;
};

// The position here is the stage number that the house is given and reports back, so inserting or
// moving an entry renumbers the ones after it.
constexpr std::array stages{
    Stage{"eTutorial_1_PlayerMove", EndsBy::deed},
    Stage{"eTutorial_1_RoomMove", EndsBy::nextButton},
    Stage{"eTutorial_1_Rubbish", EndsBy::deed},
    Stage{"eTutorial_1_MicrophoneBuy", EndsBy::deed},
    Stage{"eTutorial_1_MicrophonePlace", EndsBy::deed},
    Stage{"eTutorial_1_InteractionExplain", EndsBy::nextButton},
    Stage{"eTutorial_1_MicrophoneBubble", EndsBy::deed},
    Stage{"eTutorial_1_BoxMenu", EndsBy::deed},
    Stage{"eTutorial_1_BoxMoveIcon", EndsBy::deed},
    Stage{"eTutorial_1_BoxMove2", EndsBy::deed},
    Stage{"eTutorial_1_BoostExplain", EndsBy::deed},
    Stage{"eTutorial_1_Boost2", EndsBy::deed},
    Stage{"eTutorial_1_BoostDone", EndsBy::nextButton},
    Stage{"eTutorial_1_InteractionLate", EndsBy::deed},
    Stage{"eTutorial_1_WellDoneA", EndsBy::nextButton},
    Stage{"eTutorial_1_WellDoneB", EndsBy::nextButton},
    Stage{"eTutorial_1_WellDoneC", EndsBy::nextButton},
};

} // namespace

bool TutorialHUDLayer::init() {
    add(sprite("objective_bubble.png").anchor(0, 1).at(60, 273).opacity(170));
    textLabel_ = add(plainLabel("", 13.5f, {370, 50}).anchor(0, 1).at(85, 260));
    nextMenu_ = add(menuOf(button("shop_icon_back.png", onPress(&TutorialHUDLayer::nextStage)).rotation(180))
                        .at(448, 210));
    return true;
}

void TutorialHUDLayer::startTutorial(int kind) {
    kind_ = kind;
    currentStage_ = 0;
    setForStage();
}

void TutorialHUDLayer::stageCompleted(int stage) {
    // A report for another stage is ignored: a deed of stage 4 done during stage 3 does not skip
    // ahead.
    if (stage == currentStage_)
        nextStage();
}

void TutorialHUDLayer::setForStage() {
    logLine("\n\nTutorial setting stage %d of %d", currentStage_, static_cast<int>(std::ssize(stages)) - 1);
    const Stage& stage = stages.at(currentStage_);
    textLabel_->setText(text(stage.textKey));
    nextMenu_->setVisible(stage.end == EndsBy::nextButton);
    // The layer is active only while it has a button to offer; during a deed it is deactivated.
    if (stage.end == EndsBy::nextButton)
        activate();
    else
        deactivate();
    house().setForStage(currentStage_);
}

void TutorialHUDLayer::nextStage() {
    // The last of the 17 stages is number 16; stepping on from it gives 17, which ends the
    // tutorial.
    if (++currentStage_ < std::ssize(stages))
        setForStage();
    else
        house().endTutorial(kind_);
}

} // namespace vantor
