/*
 * Enters the rendering components into the shared component registry, each under a string name,
 * and then passes the asset registry to registerRenderAssets. The order of the calls matters where
 * one component builds on another: a type's describe() can pull in the fields of its base, so the
 * base is entered before the types derived from it.
 */
#include "platform/asset.h"
#include "platform/builtins.h"
#include "platform/registry.h"
#include "platform/render/animator.h"
#include "platform/render/line_renderer.h"
#include "platform/render/mesh.h"
#include "platform/render/paintable_model.h"
#include "platform/render/paintable_texture.h"
#include "platform/render/particle_renderer.h"
#include "platform/render/render_assets.h"
#include "platform/render/renderer.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/render/sphere_painter.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/sprite_set.h"
#include "platform/render/sprite_set_camera.h"

namespace platform {

void registerRenderComponents() {
    registry().add<MeshFilter>("MeshFilter");
    // Renderer first: the others take its fields.
    registry().add<Renderer>("Renderer");
    registry().add<MeshRenderer>("MeshRenderer");
    registry().add<SkinnedMeshRenderer>("SkinnedMeshRenderer");
    registry().add<SpriteRenderer>("SpriteRenderer");
    // Stays below SpriteRenderer, whose fields SpriteSet::describe takes as its base.
    registry().add<SpriteSet>("SpriteSet");
    registry().add<SpriteSetCamera>("SpriteSetCamera");
    registry().add<LineRenderer>("LineRenderer");
    registry().add<ParticleRenderer>("ParticleRenderer");
    registry().add<Animator>("Animator");
    registry().add<PaintableTexture>("PaintableTexture");
    registry().add<PaintableModel>("PaintableModel");
    registry().add<SpherePainter>("SpherePainter");
    registerRenderAssets(assets());
}

} // namespace platform
