// How the frame differs from one backstage game to the next.
#pragma once

#include "core/delegates.h"

namespace vantor {

struct MinigameLayout {
    struct Instructions {
        float titleY;
        const char* picture;
        float pictureY;
        const char* textKey;
        float textSize;
        Size textBox;
        float textY;
        float captionY;
        /// Only the amp fixer's play button clicks.
        bool playClicks;
    };

    struct EndPopUp {
        /// Joins the reward's first line and the time that the star took to come backstage.
        const char* rewardFormat;
        EngineString (*writeTime)(double seconds);
        float rewardY;
        float figuresY;
        float captionY;
    };

    const char* music;
    const char* shareKey;
    Instructions instructions;
    EndPopUp end;
};

/// `game` is one of the four backstage games.
const MinigameLayout& layoutOf(SceneId game);

} // namespace vantor
