// A brush that paints a sphere into the paintable textures of its paint
// group. While it is on, late in each frame, it stamps along the way from its
// last stamp to where it is now, a stamp at least every half radius and one
// where it is now; it stamps once where it first appears (also after being
// switched off and on) and not at all while it stands still.
//
// A stamp paints, in each paintable texture of its group on an active object,
// the texels whose surface point lies within the radius (world units), by the
// blend mode (see PaintBlend). A mode of another number paints nothing and
// writes one error line, until a mode is set again.
#pragma once

#include <optional>

#include "platform/component.h"
#include "platform/math.h"
#include "platform/registry.h"
#include "platform/render/paint_blend.h"

namespace platform {

class SpherePainter : public Component {
  public:
    float radius = 0.1f;
    int group = 0;

    PaintBlend blendMode() const { return {mode_, modeTexture_, modeColor_}; }
    // The mode's number, texture and colour, set together.
    void setBlendMode(int number, Texture* texture, Color color);

    // One stamp where the painter is now, outside the stroke.
    void stamp();

    void onEnable() override { last_.reset(); }
    void onLateFrame() override;
    static void describe(Describe<SpherePainter>& d);

  private:
    void stampAt(Vec3 centre);

    int mode_ = PaintBlend::kColour;
    Texture* modeTexture_ = nullptr;
    Color modeColor_ = Color::white();
    std::optional<Vec3> last_;
    bool reported_ = false;
};

} // namespace platform
