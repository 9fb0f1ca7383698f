/*
 * Copies prefabs into a wall, a ring, both or neither, by two independent flags, once at start.
 * The default wall of 10 by 4 makes 40 copies, and a zero or negative count makes none.
 */
#include "games/breaking/brick_blast/shape_creator.h"

#include "platform/fields.h"

namespace games {

using platform::Quat;
using platform::Vec3;

void ShapeCreator::onStart() {
    if (isCreateBlock)
        for (int r = 0; r < height; ++r)
            for (int c = 0; c < width; ++c)
                platform::copy(*block, {static_cast<float>(c), static_cast<float>(r), 0}, Quat::identity(),
                               &object());
    if (isCreateCircle)
        for (int i = 0; i < pieceCount; ++i) {
            // With 8 pieces the step is 45 degrees, so piece 2 is turned by 90; the same rotation
            // both places the piece and turns it.
            Quat q =
                Quat::axisAngle(Vec3::up(), 360.0f / static_cast<float>(pieceCount) * static_cast<float>(i));
            platform::copy(*CirclePrefab, transform().position() + q * Vec3::forward() * radius, q,
                           &object());
        }
}

void ShapeCreator::describe(platform::Describe<ShapeCreator>& d) {
    d.field("isCreateBlock", &ShapeCreator::isCreateBlock)
        .field("isCreateCircle", &ShapeCreator::isCreateCircle)
        .field("pieceCount", &ShapeCreator::pieceCount)
        .field("radius", &ShapeCreator::radius)
        .field("CirclePrefab", &ShapeCreator::CirclePrefab)
        .field("block", &ShapeCreator::block)
        .field("width", &ShapeCreator::width)
        .field("height", &ShapeCreator::height);
}

} // namespace games
