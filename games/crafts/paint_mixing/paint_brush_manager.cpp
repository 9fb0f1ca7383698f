/*
 * Drives the hand through six stages from one table, so the same methods serve each blob.
 * onFrame() finds the stage whose flag is set, passes taps on the hand to tap(), and starts
 * carry() once `blendval` is above its limit. From there each finished tween calls the next step,
 * until setoldparent() hands the flag to the following stage. `isfirst` tells a positioning tap
 * from a pulling tap, and `blendval` links the pull routine to the frame step.
 */
#include "games/crafts/paint_mixing/paint_brush_manager.h"

#include <string>

#include "platform/camera.h"
#include "platform/fields.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/renderer.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/tween/tween.h"
#include "shell/vibration_manager.h"

namespace games {

using platform::Ease;
using platform::Store;
using platform::Vec3;

namespace {

// `mat` needs at least this many entries, as the draw does not look at its length.
constexpr int kColours = 5;
constexpr int kFirstRecoloured = 3;
constexpr int kFirstPlayDone = 3;
constexpr float kSpotTime = 0.2f;
constexpr float kRiseY = 6.5f;
constexpr float kRiseTime = 5;
constexpr int kWeightStep = 3;
constexpr int kWeightLimit = 100;
constexpr float kWeightWait = 0.1f;
constexpr int kCarryAbove = 94;
constexpr Vec3 kCarryPoint{0.3f, 7.9f, 0.1f};
constexpr Vec3 kDropPoint{-0.5f, 5.6f, 0.3f};
constexpr float kLegTime = 1;
constexpr float kTurnTime = 0.5f;
constexpr int kCameraStage = 2; // from the end of stage 3 on
constexpr int kLastStage = 5;

platform::Tween linearMove(SceneObject& hand, Vec3 to, float seconds) {
    return platform::moveTo(hand, to, seconds).ease(Ease::Linear);
}

} // namespace

// Flag, blob, pull routine, the first tap's spot, and the turn of "root" at
// the end of the stage (none after the sixth).
// clang-format off
const std::array<PaintBrushManager::Stage, 6> PaintBrushManager::stages = {{
    {&PaintBrushManager::isfirstrun,  &PaintBrushManager::FirstBlend,  "wait",       {-0.8f, 2.2f, -0.8f},    true,  {0, 165, 0}},
    {&PaintBrushManager::issecondrun, &PaintBrushManager::secondBlend, "waitsecond", {-0.68f, 2.82f, -0.99f}, true,  {0, 100.12f, 0}},
    {&PaintBrushManager::isthirdrun,  &PaintBrushManager::thirdblend,  "waitThird",  {-0.6f, 2.1f, -1.3f},    true,  {0, 45, 0}},
    {&PaintBrushManager::isfourthrun, &PaintBrushManager::fourthblend, "waitforth",  {-0.8f, 2.5f, -1.2f},    true,  {0, 351.78f, 0}},
    {&PaintBrushManager::isfifthrun,  &PaintBrushManager::fifthblend,  "waitfifth",  {-0.9f, 3.5f, -0.8f},    true,  {0, 286, 0}},
    {&PaintBrushManager::issixth,     &PaintBrushManager::sixthblend,  "waitsixth",  {-1.2f, 2.2f, -1.3f},    false, {}},
}};
// clang-format on

void PaintBrushManager::onCreate() {
    platform::Material* colour = mat[platform::Random::range(0, kColours)];
    basepaint->need<platform::MeshRenderer>().setMaterial(colour);
    // On the first play the blobs keep the materials the scene gave them; waitsome() stores a
    // nonzero value at the end.
    if (Store::getInt("isfirst") == 0) {
        platform::logLine("first");
        return;
    }
    for (int i = kFirstRecoloured; i < parentblend->childCount(); ++i)
        parentblend->child(i).need<platform::SkinnedMeshRenderer>().setMaterial(colour);
}

// At most one flag is set between frames, because setoldparent() clears a stage's flag as it sets
// the next one.
int PaintBrushManager::current() const {
    for (int i = 0; i < static_cast<int>(stages.size()); ++i)
        if (this->*stages[i].flag) return i;
    return -1;
}

void PaintBrushManager::onFrame() {
    using platform::Input;
    if (int stage = current(); stage >= 0 && blendval > kCarryAbove) carry(stage);
    if (!Input::mouseDown(0)) return;
    platform::Camera* camera = platform::Camera::main();
    if (!camera) throw platform::MissingObject("no main camera");
    platform::RaycastHit hit;
    if (!platform::Physics::raycast(camera->screenPointToRay(Input::mousePosition()), hit,
                                    platform::kInfinity, platform::kDefaultRaycastLayers))
        return;
    SceneObject& hitObject = hit.collider->object();
    if (hitObject.name != "hand") return;
    // Kept so that the collider switched off for the pull can be switched on again at the end of
    // the stage.
    tempobj = hitObject.handle();
    int stage = current();
    if (stage < 0) return;
    if (stage == kLastStage) {
        platform::logLine("last");
        platform::logLine(hitObject.name + " (" + hit.collider->typeName() + ")");
    }
    tap(stage);
}

void PaintBrushManager::tap(int stage) {
    if (isfirst) {
        linearMove(object(), stages[stage].spot, kSpotTime).onComplete([this] { setbool(); });
        // Only the first stage waits for the hand to arrive before the pull may start.
        if (stage > 0) isfirst = false;
        return;
    }
    // Keeps the pointer's ray off this collider until setoldparent() turns it back on; a tap in
    // between would find `isfirst` true and send the hand back to the spot.
    tempobj->need<platform::BoxCollider>().setEnabled(false);
    isfirst = true;
    // Must be false before the routine starts, or the new pull's weights would never reach
    // `blendval` and no carry would follow.
    carried = false;
    startRoutine(stages[stage].pullRoutine);
    sound->play();
    shell::VibrationManager::Instance().ContinueVibaration(0.2f, 0.2f, 2);
}

void PaintBrushManager::setbool() {
    isfirst = false;
}

Routine PaintBrushManager::pull(int stage) {
    platform::moveY(object(), kRiseY, kRiseTime).ease(Ease::Linear);
    // Weights run 0, 3, 6 up to 99, one each 0.1 s. The first above 94 is 96, the 33rd, about 3.2
    // s into the pull; 93 is still too low. The loop then goes on to 99, so the stretch finishes
    // while the hand is already carrying.
    for (int weight = 0; weight < kWeightLimit; weight += kWeightStep) {
        blob(stage).need<platform::SkinnedMeshRenderer>().setBlendShapeWeight(0, static_cast<float>(weight));
        if (!carried) blendval = weight;
        co_await platform::seconds(kWeightWait);
    }
}

void PaintBrushManager::carry(int stage) {
    sound->stop();
    blob(stage).setParent(&object());
    // Makes the test in onFrame() false again; `carried` then keeps the weight 99 from making it
    // true.
    blendval = 0;
    carried = true;
    linearMove(object(), kCarryPoint, kLegTime).onComplete([this, stage] { fallpaint(stage); });
}

void PaintBrushManager::fallpaint(int stage) {
    linearMove(object(), kDropPoint, kLegTime).onComplete([this, stage] { undoparent(stage); });
}

void PaintBrushManager::undoparent(int stage) {
    muddysplashsound->play();
    SceneObject& paint = blob(stage);
    paint.setParent(&platform::findNeeded("root"));
    // Gravity takes the blob down while the hand moves back up, so the fall has the 1 s of that
    // move before rotateCamera() freezes it.
    paint.need<platform::RigidBody>().useGravity = true;
    linearMove(object(), kCarryPoint, kLegTime).onComplete([this, stage] { rotateCamera(stage); });
}

void PaintBrushManager::rotateCamera(int stage) {
    SceneObject& paint = blob(stage);
    auto& body = paint.need<platform::RigidBody>();
    // Frozen before the turn, so that the blob, a child of "root" by now, is carried round by its
    // parent and not by physics.
    body.isKinematic = true;
    body.useGravity = false;
    paint.need<platform::BoxCollider>().setEnabled(false);
    if (!stages[stage].turns) {
        setoldparent(stage);
        return;
    }
    platform::rotateTo(platform::findNeeded("root"), stages[stage].turn, kTurnTime,
                       platform::RotateMode::Fast)
        .ease(Ease::Linear)
        .onComplete([this, stage] { setoldparent(stage); });
}

void PaintBrushManager::setoldparent(int stage) {
    isfirst = true;
    this->*stages[stage].flag = false;
    // After the sixth stage no flag is set, so current() gives -1 and further taps do nothing.
    if (stage < kLastStage) this->*stages[stage + 1].flag = true;
    tempobj->need<platform::BoxCollider>().setEnabled(true);
    if (stage >= kCameraStage) {
        cam->setParent(&platform::findNeeded("camparent"));
        platform::logLine("thirdsection");
    }
    if (stage == kLastStage) startRoutine("waitsome");
}

Routine PaintBrushManager::waitsome() {
    // Stored before the wait and the load, so the reloaded scene's onCreate() recolours the blobs
    // from the fourth child on.
    Store::setInt("isfirst", kFirstPlayDone);
    co_await platform::seconds(1);
    platform::loadSceneInBackground(platform::activeScene().name());
}

void PaintBrushManager::describe(platform::Describe<PaintBrushManager>& d) {
    // The routine names in the stage table must match the names given here letter for letter,
    // `waitforth` and `waitThird` included.
    d.field("basepaint", &PaintBrushManager::basepaint)
        .field("mat", &PaintBrushManager::mat)
        .field("parentblend", &PaintBrushManager::parentblend)
        .field("FirstBlend", &PaintBrushManager::FirstBlend)
        .field("secondBlend", &PaintBrushManager::secondBlend)
        .field("thirdblend", &PaintBrushManager::thirdblend)
        .field("fourthblend", &PaintBrushManager::fourthblend)
        .field("fifthblend", &PaintBrushManager::fifthblend)
        .field("sixthblend", &PaintBrushManager::sixthblend)
        .field("cam", &PaintBrushManager::cam)
        .field("sound", &PaintBrushManager::sound)
        .field("muddysplashsound", &PaintBrushManager::muddysplashsound)
        .routine("wait", &PaintBrushManager::wait)
        .routine("waitsecond", &PaintBrushManager::waitsecond)
        .routine("waitThird", &PaintBrushManager::waitThird)
        .routine("waitforth", &PaintBrushManager::waitforth)
        .routine("waitfifth", &PaintBrushManager::waitfifth)
        .routine("waitsixth", &PaintBrushManager::waitsixth)
        .routine("waitsome", &PaintBrushManager::waitsome);
}

} // namespace games
