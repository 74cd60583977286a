// The stages of the first-run tutorial that the house and its map set up or wait on.
#pragma once

namespace vantor {

struct TutorialStage {
    static constexpr int none = -1;
    static constexpr int walk = 0;
    static constexpr int pickUpRubbish = 2;
    static constexpr int buyMicrophone = 3;
    static constexpr int placeMicrophone = 4;
    static constexpr int explainPractice = 5;
    static constexpr int startPractice = 6;
    static constexpr int openBoxMenu = 7;
    static constexpr int pressMove = 8;
    static constexpr int confirmMove = 9;
    static constexpr int openMicrophoneMenu = 10;
    static constexpr int boost = 11;
    static constexpr int collect = 13;
    static constexpr int last = 16;
};

} // namespace vantor
