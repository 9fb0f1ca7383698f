/*
 * Rebuilds a list of child handles at start; clearing it first keeps a repeated start from
 * doubling the entries.
 */
#include "games/crafts/shape_colours/ball_color_and_shape.h"

namespace games {

void BallColorAndShape::onStart() {
    children_.clear();
    for (int i = 0; i < object().childCount(); ++i)
        children_.push_back(object().child(i).handle());
}

void BallColorAndShape::describe(platform::Describe<BallColorAndShape>&) {}

} // namespace games
