// The sounds of the clips: no recorded sounds come with the game, so each
// clip of the catalogue names a recipe ("sound": "pop") and its samples are
// made from it when a window first plays it. A recipe fills the clip's whole
// length (its catalogue length at pitch 1), so what is heard lasts as long
// as the engine times it. The recipes are few and shared by every game.
#pragma once

#include <string_view>
#include <vector>

namespace app::window {

// The recipes' names: "pop", "click", "snip", "coin", "thud", "saw" (a
// motor's loop), "pour", "blast" and "crack".
const std::vector<std::string_view>& clipRecipes();
bool isClipRecipe(std::string_view name);

// `seconds` of mono samples (-1..1) at `sampleRate` made by the recipe;
// none for an unknown recipe or a length of zero. The same every time. At
// most a minute is made: a longer clip falls silent after it.
std::vector<float> synthesizeClip(std::string_view recipe, double seconds, int sampleRate);

} // namespace app::window
