/*
 * Converts points between world, viewport and screen space, and finds the main camera. World
 * points pass through worldToCamera and projection; the way back is worked out directly from the
 * view size or field of view, and the screen versions just scale by the pixel size. The matrices
 * are rebuilt on each call, so changes to the transform or fields count at once.
 */
#include "platform/camera.h"

#include "platform/engine.h"
#include "platform/fields.h"

namespace platform {

void Camera::describe(Describe<Camera>& d) {
    d.field("orthographic", &Camera::orthographic)
        .field("orthographicSize", &Camera::orthographicSize)
        .field("fieldOfView", &Camera::fieldOfView)
        .field("nearClip", &Camera::nearClip)
        .field("farClip", &Camera::farClip)
        .field("backgroundColor", &Camera::backgroundColor);
}

Camera* Camera::main() {
    Camera* found = nullptr;
    Engine::current().visitActive([&](SceneObject& o) {
        if (o.tag != "MainCamera") return true;
        for (auto& c : o.components())
            if (auto* cam = dynamic_cast<Camera*>(c.get()); cam && cam->enabled()) {
                found = cam;
                return false;
            }
        // A tagged object without an enabled camera doesn't end the search.
        return true;
    });
    return found;
}

Camera& MainCameraRef::get() {
    // A kept camera stays in use while it is active and enabled; its tag is not checked again.
    if (!camera_ || !camera_->isActiveAndEnabled()) {
        Camera* main = Camera::main();
        if (!main) throw MissingObject("no main camera");
        camera_ = main->handleAs<Camera>();
    }
    return *camera_;
}

Vec2 Camera::pixelSize() const {
    return Engine::current().screenSize();
}

float Camera::aspect() const {
    Vec2 s = pixelSize();
    // A screen of zero height gives 1 instead of dividing by zero.
    return s.y > 0 ? s.x / s.y : 1.0f;
}

Mat4 Camera::worldToCamera() const {
    const Transform& t = transform();
    // The object's scale is left out, so scaling it doesn't stretch the view.
    return Mat4::trs(t.position(), t.rotation(), Vec3::one()).inverse();
}

Mat4 Camera::projection() const {
    return orthographic ? Mat4::orthographic(orthographicSize, aspect(), nearClip, farClip)
                        : Mat4::perspective(fieldOfView, aspect(), nearClip, farClip);
}

Vec3 Camera::worldToViewportPoint(Vec3 world) const {
    Vec3 local = worldToCamera().transformPoint(world);
    Vec3 ndc = projection().project(local);
    // z carries the distance in front of the camera, not the projected depth, because
    // viewportToWorldPoint needs that distance to get back to the same point.
    return {(ndc.x + 1) * 0.5f, (ndc.y + 1) * 0.5f, local.z};
}

Vec3 Camera::viewportToWorldPoint(Vec3 vp) const {
    float x = vp.x * 2 - 1, y = vp.y * 2 - 1;
    Vec3 local;
    if (orthographic) {
        // Depth doesn't affect x or y here: with size 5 and aspect 2, viewport (1, 0.5) lies 10 to
        // the right at any distance.
        local = {x * orthographicSize * aspect(), y * orthographicSize, vp.z};
    } else {
        // Half the view's height at distance 1. For 60 degrees it is about 0.577, so at distance
        // 10 the top edge is about 5.77 up.
        float h = std::tan(fieldOfView * kDegToRad * 0.5f);
        local = {x * h * aspect() * vp.z, y * h * vp.z, vp.z};
    }
    const Transform& t = transform();
    return t.position() + t.rotation() * local;
}

Vec3 Camera::worldToScreenPoint(Vec3 world) const {
    return viewportToScreenPoint(worldToViewportPoint(world));
}
Vec3 Camera::screenToWorldPoint(Vec3 screen) const {
    return viewportToWorldPoint(screenToViewportPoint(screen));
}

Vec3 Camera::screenToViewportPoint(Vec3 s) const {
    Vec2 px = pixelSize();
    return {s.x / px.x, s.y / px.y, s.z};
}

Vec3 Camera::viewportToScreenPoint(Vec3 v) const {
    Vec2 px = pixelSize();
    return {v.x * px.x, v.y * px.y, v.z};
}

Ray Camera::viewportPointToRay(Vec3 vp) const {
    // Two points one unit apart in depth give the direction, which works for both projections:
    // orthographic rays come out parallel, perspective ones fan out. The ray starts on the near
    // plane.
    Vec3 nearPoint = viewportToWorldPoint({vp.x, vp.y, nearClip});
    Vec3 farPoint = viewportToWorldPoint({vp.x, vp.y, nearClip + 1});
    return {nearPoint, (farPoint - nearPoint).normalized()};
}

Ray Camera::screenPointToRay(Vec3 screen) const {
    return viewportPointToRay(screenToViewportPoint(screen));
}

} // namespace platform
