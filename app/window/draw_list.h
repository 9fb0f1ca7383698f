// What one frame shows, read from the game's state and nothing else: the
// view of the main camera, the world's shapes (meshes, skinned meshes with
// their blend-shape weights, sprites, lines, particles) and the UI canvases on
// top (images with their colour and fill amount, text labels). Objects that
// are inactive, or whose renderer is switched off, are not in it. Building it
// writes nothing; the window then draws it with OpenGL.
//
// The list points into the game's meshes, textures and particles: it is good
// until the game's next frame.
#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/engine.h"
#include "platform/math.h"
#include "platform/physics/particle_system.h"
#include "platform/render/mesh.h"
#include "platform/render/sprite.h"
#include "platform/render/texture.h"
#include "platform/ui/text_label.h"
#include "platform/ui/ui_rect.h"

namespace app::window {

// How a surface looks: its material's colour (times its texture's colour
// while the texture has no pixels), lit or not, and see-through or not.
struct Look {
    platform::Color color = platform::Color::white();
    bool lit = true;
    // Drawn after the solid shapes, far to near, mixed by its alpha.
    bool blended = false;
    // A texture with painted pixels to show; null for the plain colour.
    const platform::Texture* texture = nullptr;
    platform::Vec2 offset{0, 0}, scale{1, 1};
};

// One part of a mesh with the look of its material slot. A renderer gives
// an item for each part and each slot: part k with slot k's material (the
// plain look when it has no slot k), and slots past the last part draw the
// last part again, over it.
struct MeshItem {
    const platform::Mesh* mesh = nullptr; // the triangles, and the vertices unless `blended` holds them
    std::vector<platform::Vec3> blended;  // a skinned mesh's vertices moved by its weights
    int part = 0;                         // which of the mesh's parts
    const std::vector<platform::Vec3>& vertices() const { return blended.empty() ? mesh->vertices : blended; }
};

// A sprite's rectangle in its object's own space (z = 0), with the part of
// the texture it shows (0..1; a mirrored sprite has them swapped). A sprite
// with an outline shows only that convex polygon, each corner with its
// place on the texture; the rectangle is then the outline's box.
struct SpriteItem {
    platform::Vec2 lo, hi;
    platform::Vec2 uvLo{0, 0}, uvHi{1, 1};
    std::vector<platform::Vec2> outline, outlineUv;
};

// A line through world points, `width` across, turned to face the camera.
struct LineItem {
    std::vector<platform::Vec3> points;
    float width = 0.1f;
};

// Live particles, each a small square facing the camera in its own colour
// times the item's look colour (its particle renderer's material).
struct ParticlesItem {
    const std::vector<platform::Particle>* particles = nullptr;
};

struct WorldItem {
    std::variant<MeshItem, SpriteItem, LineItem, ParticlesItem> shape;
    platform::Mat4 world; // object to world (lines and particles are in world space already)
    Look look;
    int sortingOrder = 0;
    float distance = 0; // from the camera, for the far-to-near order of blended shapes
    std::string objectPath;
};

struct View {
    platform::Mat4 worldToCamera, projection;
    platform::Vec3 position, forward;
    bool orthographic = false;
};

// A UI picture on a screen rectangle (pixels, origin bottom left), clipped to
// `clip` when set (the rectangle of a scroll view it lies in).
struct UiImageItem {
    platform::ScreenRect rect;
    platform::Color color = platform::Color::white();
    const platform::Texture* texture = nullptr; // painted pixels, else the plain colour
    platform::Vec2 uvLo{0, 0}, uvHi{1, 1};
};

struct UiTextItem {
    platform::ScreenRect rect;
    std::string text; // as shown, without markup
    int pixelSize = 0;
    platform::Color color = platform::Color::white();
    platform::TextAlignment alignment = platform::TextAlignment::Center;
};

struct UiItem {
    std::variant<UiImageItem, UiTextItem> shape;
    std::optional<platform::ScreenRect> clip;
    std::string objectPath;
};

struct DrawList {
    platform::Vec2 screen;                  // the engine's screen size in pixels
    platform::Color background{0, 0, 0, 1}; // the main camera's, else black
    std::optional<View> view;               // none without a main camera: only the UI is drawn
    std::vector<WorldItem> solid;           // any order: the depth buffer sorts them
    std::vector<WorldItem> blended;         // in drawing order
    std::vector<UiItem> ui;                 // in drawing order, bottom first

    int triangleCount() const;
};

// Helpers of the parts below.
platform::Color tint(platform::Color a, platform::Color b); // component by component
bool hasPixels(const platform::Texture* texture);           // painted, of its full size
// The part of a painted texture a sprite cuts out, 0..1.
void spriteArea(const platform::Sprite& sprite, platform::Vec2& lo, platform::Vec2& hi);

// Reads the current frame of the engine (which must be current).
DrawList buildDrawList(const platform::Engine& engine);

// The parts of buildDrawList, in the order it calls them.
void collectWorld(const platform::Engine& engine, DrawList& list);
void collectUi(const platform::Engine& engine, DrawList& list);

} // namespace app::window
