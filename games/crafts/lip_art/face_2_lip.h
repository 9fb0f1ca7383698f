// The lip art game's controller: one scene in four stages, each closed by
// the Done button (`clickDone`).
//   1. repair: in the hit variant the tool (`lipobj1`, hitDamage) sweeps
//      damage pieces away and Done shows at 1,700 hits; in the gloss variant
//      the gloss tool is dragged and Done shows after 10 s;
//   2. lipstick: the lipstick paints `lips` clear, so the level's colour on
//      `lipstickFace` beneath shows; Done after 7 s;
//   3. spray: the spray machine paints the stencil `cover` in the level's
//      colour; Done after 7 s;
//   4. finish: `PatrenLips` takes the level's pattern as a second material,
//      and the level is won 3 s later.
//
// Keys: "LipArtLevels" (the level; its content is the stored value modulo
// the covers, and a value of 0 or less becomes 1 after it is read) and
// "damageVal" (the repair variant, flipped at every start: 0 the hit
// variant, else the gloss one).
#pragma once

#include "platform/engine.h"
#include "platform/math.h"
#include "platform/physics/particle_system.h"
#include "platform/registry.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/render/texture.h"
#include "platform/ui/text_label.h"

namespace games {

using platform::Handle;
using platform::List;
using platform::SceneObject;

class face2Lip : public platform::Component {
  public:
    static constexpr int kHitsForDone = 1700;

    List<Handle<SceneObject>> damagedLip;
    List<Handle<SceneObject>> toolColors;
    Handle<platform::ParticleSystem> part1;
    Handle<platform::ParticleSystem> heart;
    Handle<platform::ParticleSystem> spray;
    Handle<SceneObject> lipobj1;
    Handle<SceneObject> lipgloss;
    Handle<SceneObject> done;
    Handle<SceneObject> face;
    Handle<SceneObject> lipStick;
    Handle<platform::MeshRenderer> lipstickFace;
    Handle<SceneObject> lips;
    Handle<platform::MeshRenderer> cover;
    Handle<platform::MeshRenderer> PatrenLips;
    Handle<SceneObject> SprayMachine;
    Handle<platform::Renderer> ParticleForPatren1;
    Handle<platform::TextLabel> LevelText;
    Handle<SceneObject> CompleteSound;
    List<platform::Material*> lipstickColors;
    List<platform::Material*> particlecolour;
    List<platform::Material*> paternmats;
    List<platform::Texture*> covers;

    // The level's content index.
    int num = 0;
    // Damage pieces hit since the last start.
    static int countHit;

    void onCreate() override;
    void onStart() override;
    void onFrame() override;

    // Bound to the Done button.
    void clickDone();
    // Bound to the end screen's Next.
    void NextButtonFun();

    int doneClicks() const { return countClick; }
    int pointerEffect() const { return MouseButton; }
    // Whether a level's content was picked (no covers: none).
    bool hasLevel() const { return hasLevel_; }

    static void describe(platform::Describe<face2Lip>& d);

  private:
    void startVariant();
    void toLipstick();
    void toSpray();
    void toFinish();

    platform::Routine enableDone();
    platform::Routine enableDone2();
    platform::Routine ForComplete();

    int countClick = 0;
    bool hitIt = true;
    int MouseButton = 1;
    bool hasLevel_ = false;
};

} // namespace games
