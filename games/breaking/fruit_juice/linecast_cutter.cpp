/*
 * Records the press point, and on release hands the line to LinecastCut, which splits the pieces
 * and updates the controller's counters. Those counters feed the controller's win test and juice
 * share, so they change only for a cut that really produced a second side.
 */
#include "games/breaking/fruit_juice/linecast_cutter.h"

#include <vector>

#include "games/breaking/fruit_juice/cutting.h"
#include "games/breaking/fruit_juice/pointer_world.h"
#include "platform/cutting/piece_slicer.h"
#include "platform/fields.h"
#include "platform/physics/rigid_body_2d.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite_renderer.h"

namespace games {

using platform::Input;
using platform::Vec2;

void LinecastCutter::onFrame() {
    Cutting& game = level->need<Cutting>();
    if (Input::mouseDown(0)) mouseStart = fruit_juice::pointerWorldPoint();
    Vec2 swipeEnd = fruit_juice::pointerWorldPoint();
    if (!Input::mouseUp(0)) return;
    // The cut comes before the move is spent: LinecastCut refuses to work below one move, so the
    // other order would waste the last one.
    LinecastCut(mouseStart, swipeEnd, layerMask);
    if (game.Moves >= 1) game.Moves -= 1;
}

bool LinecastCutter::HitCounts(const platform::RaycastHit2D& hit) {
    const platform::SceneObject& o = hit.object();
    return o.get<platform::SpriteRenderer>() || o.get<platform::MeshRenderer>();
}

void LinecastCutter::LinecastCut(Vec2 lineStart, Vec2 lineEnd, int mask) {
    Cutting& game = level->need<Cutting>();
    if (game.Moves < 1) return;
    // The pieces are listed before the first cut, so halves made by this swipe are not cut again
    // by it.
    std::vector<platform::Handle<platform::SceneObject>> listed;
    for (const platform::RaycastHit2D& hit : platform::Physics2D::lineCastAll(lineStart, lineEnd, mask))
        if (HitCounts(hit)) listed.push_back(hit.object().handle());
    for (auto& piece : listed) {
        platform::PieceSlice result = platform::PieceSlicer::cut(*piece, lineStart, lineEnd);
        if (!result.secondSide) continue;
        auto& body = result.secondSide->add<platform::RigidBody2D>();
        body.setVelocity(result.firstSide->need<platform::RigidBody2D>().velocity());
        // One piece becomes two, a net gain of one: a `count` of 3 with two pieces split becomes
        // 5.
        game.count += 1;
        game.x += 1;
        game.cut = true;
        result.firstSide->setParent(&*parent, true);
        result.secondSide->setParent(&*parent, true);
    }
}

void LinecastCutter::describe(platform::Describe<LinecastCutter>& d) {
    d.field("layerMask", &LinecastCutter::layerMask)
        .field("level", &LinecastCutter::level)
        .field("parent", &LinecastCutter::parent);
}

} // namespace games
