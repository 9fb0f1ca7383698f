/*
 * Answers which rules belong to a piece name and keeps a piece inside its track. A fixed table
 * joins each name to its limits and to one snap function: rulesFor hands out a pointer into that
 * table, clampToTrack applies the limits, and the snap is reached through the row's function
 * pointer. The snap functions share small helpers that colour a sprite, set a position or scale,
 * and set a bool on the camera's animator. The code keeps no state between calls.
 */
#include "games/puzzles/vanishing/piece_rules.h"

#include "platform/engine.h"
#include "platform/render/animator.h"
#include "platform/render/sprite_renderer.h"
#include "platform/tween/tween.h"

namespace games::vanishing {

using platform::Color;
using platform::SceneObject;
using platform::Vec3;

namespace {

void paint(SceneObject& o, Color colour) {
    o.need<platform::SpriteRenderer>().color = colour;
}

// A new local position in x and z; the piece's local y stays.
void placeXZ(SceneObject& o, float x, float z) {
    o.transform().setLocalPosition({x, o.transform().localPosition().y, z});
}

void place(SceneObject& o, Vec3 position, Vec3 scale) {
    o.transform().setLocalPosition(position);
    o.transform().setLocalScale(scale);
}

void cameraBool(const char* parameter) {
    platform::findNeeded("Main Camera").need<platform::Animator>().setBool(parameter, true);
}

void growAfterPause(SceneObject& piece, Vec3 scale, float seconds) {
    platform::scaleTo(piece, scale, seconds).delay(0.3f);
}

void snapPlane(SceneObject& piece, Color colour) {
    placeXZ(piece, 27.5f, 9.829318f);
    SceneObject& sprite = piece.child(0);
    paint(sprite, colour);
    // The three tests are independent: with none of these objects found the sprite keeps its
    // placement, and with more than one the last match overwrites the earlier ones.
    if (platform::find("1st Puzzle"))
        place(sprite, {-1.34f, -4.06f, 0.13f}, {1.735699f, 1.788117f, 0.6942796f});
    if (platform::find("4 Puzzle")) place(sprite, {-1.6f, -3.71f, 0}, {5, 2, 5});
    if (platform::find("7 Puzzle")) place(sprite, {-0.46f, -4.7f, 0.19f}, {3, 3.3f, 3});
    cameraBool("play_1");
    growAfterPause(piece, {10.7f, 10.5f, 10.7f}, 0.001f);
}

// The colour goes unused, but the parameter has to stay so that the function fits the table's snap
// pointer.
void snapText(SceneObject& piece, Color) {
    placeXZ(piece, 131.3f, 1.6f);
    cameraBool("play_1");
    growAfterPause(piece, {10, 9, 10}, 0.001f);
    platform::destroy(piece.child(0), 0.3f);
}

void snapTorus(SceneObject& piece, Color colour) {
    SceneObject& sprite = piece.child(0);
    paint(sprite, colour);
    growAfterPause(piece, {25, 25, 25}, 0);
    sprite.transform().setLocalPosition({-3.64f, -2.474389f, 0.292f});
    placeXZ(piece, 155.08f, 10.75f);
    cameraBool("play_1");
}

void snapCylinder(SceneObject& piece, Color colour) {
    SceneObject& sprite = piece.child(0);
    paint(sprite, colour);
    sprite.transform().setLocalPosition({-0.36f, -11.09f, 0.05f});
    for (auto& part : platform::findNeeded("5th-EMOJI").children())
        paint(*part, colour);
    placeXZ(piece, -1.5f, -0.38f);
    piece.transform().setLocalScale({1, 0.5018242f, 1});
    cameraBool("play_2");
}

void snapCube(SceneObject& piece, Color colour) {
    SceneObject& sprite = piece.child(0);
    paint(sprite, colour);
    // The cube's sprite has a sprite of its own below it, which needs the colour separately.
    paint(sprite.child(0), colour);
    place(sprite, {-0.41f, -3.45f, -0.17f}, {3.14344f, 3.14344f, 1.57172f});
    placeXZ(piece, -0.44f, 2.56f);
    piece.transform().setLocalScale({0.87f, 1, 0.9f});
    cameraBool("play_3");
}

void snapBlock(SceneObject& piece, Color colour) {
    paint(piece.child(0), colour);
    placeXZ(piece, 81.9f, 23.1f);
    piece.transform().setLocalScale({10.5f, 10.5f, 10.5f});
    cameraBool("play_4");
    platform::destroy(piece.child(0), 0.3f);
}

// Values follow the field order of PieceRules: name, pinnedY, pinOnlyBelow, yBelow, upperX,
// lowerX, snap. Reordering the struct's floats would still compile and silently swap limits.
constexpr PieceRules kPieces[] = {
    {"pPlane4", -86.9f, true, 11.28f, 40.89f, -93.3f, snapPlane},
    {"text1", -57.02f, false, 0, 126.3f, -93.3f, snapText},
    {"pTorus1", -93, false, 0, 149, 25.02f, snapTorus},
    {"pCylinder6", 5.62f, false, 0, 2, -11.3f, snapCylinder},
    {"pCube12", 3.37484f, false, 0, 5.9f, -11.16912f, snapCube},
    {"pCube3", -81.6f, false, 0, 144.7f, 9.68f, snapBlock},
};

} // namespace

// Names match exactly, by content. The pointer leads into the constant table, so it stays valid
// for the whole run and must not be freed.
const PieceRules* rulesFor(std::string_view name) {
    for (const PieceRules& rules : kPieces)
        if (name == rules.name) return &rules;
    return nullptr;
}

// The upper bound also pins y, the lower one does not. For pPlane4 at x 50, y 20 the y rule does
// nothing, since 20 is not below 11.28; then x exceeds 40.89 and the piece goes to x 40.89, y
// -86.9. At x -100, y 20 it ends at x -93.3 with y still 20.
void clampToTrack(const PieceRules& rules, platform::Transform& piece) {
    Vec3 p = piece.localPosition();
    bool moveY = rules.pinOnlyBelow ? p.y < rules.yBelow : p.y != rules.pinnedY;
    if (moveY) piece.setLocalPosition({p.x, rules.pinnedY, p.z});
    p = piece.localPosition();
    if (p.x > rules.upperX) piece.setLocalPosition({rules.upperX, rules.pinnedY, p.z});
    p = piece.localPosition();
    if (p.x < rules.lowerX) piece.setLocalPosition({rules.lowerX, p.y, p.z});
}

} // namespace games::vanishing
