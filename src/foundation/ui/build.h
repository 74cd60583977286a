// The game's fonts, texts and standard buttons, for building screens with engine/build.h.
#pragma once

#include "engine/build.h"

namespace vantor {

enum class Font {
    title, ///< "Coolvetica.fnt": large, white with an outline
    body,  ///< "black.fnt"
    small, ///< "black_small.fnt"
};

/// The text of a localisation key in the player's language.
EngineString text(const std::string& key);

Build<BitmapLabel> label(Font font, const std::string& text);
/// Black "arial" text: on one line, or wrapped in a box.
Build<TrueTypeLabel> plainLabel(const std::string& text, float size);
Build<TrueTypeLabel> plainLabel(const std::string& text, float size, Size box,
                                TextAlignment alignment = TextAlignment::centre);
/// The same in the "Helvetica" face, for the labels that ask for it by name.
Build<TrueTypeLabel> helveticaLabel(const std::string& text, float size, Size box,
                                    TextAlignment alignment = TextAlignment::centre);

/// Where the caption of a wide button stands. It shrinks when it would not fit.
struct Caption {
    float scale = 0.6f;
    float y = 21;
    float x = 95;
};

Build<BitmapLabel> buttonCaption(const std::string& text, Caption caption = {});
/// Wide buttons that carry the text of a localisation key.
Build<MenuItem> greenButton(const std::string& key, Handler handler, Caption caption = {});
Build<MenuItem> blueButton(const std::string& key, Handler handler, Caption caption = {});
Build<MenuItem> redButton(const std::string& key, Handler handler, Caption caption = {});

} // namespace vantor
