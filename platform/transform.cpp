/*
 * Stores only the local placement and works out the world placement on demand by recursing through
 * the parents, so a world read costs more the deeper the object sits. World setters convert into
 * the parent's space and finish in the local setters, which bump the version that change detection
 * relies on.
 */
#include "platform/transform.h"

#include "platform/scene_object.h"

namespace platform {

Transform* Transform::parent() const {
    SceneObject* p = owner_.parent();
    return p ? &p->transform() : nullptr;
}

void Transform::setLocalPosition(Vec3 p) {
    localPosition_ = p;
    touched();
}
void Transform::setLocalRotation(Quat q) {
    // Normalized on every write, so rounding errors do not build up over repeated rotate calls.
    localRotation_ = q.normalized();
    touched();
}
void Transform::setLocalScale(Vec3 s) {
    localScale_ = s;
    touched();
}

// Every write bumps a version, so a digest of the versions and identities up
// the chain moves with each write anywhere along it.
std::uint64_t Transform::changeStamp() const {
    std::uint64_t h = 1469598103934665603ull;
    for (const Transform* t = this; t; t = t->parent()) {
        // The address goes in beside the version, so a move to another parent shows even when the
        // version numbers agree.
        h = (h ^ reinterpret_cast<std::uintptr_t>(t)) * 1099511628211ull;
        h = (h ^ t->version_) * 1099511628211ull;
    }
    // 0 is what setHasChanged(true) stores as the cleared stamp, so a real digest must differ from
    // it.
    return h == 0 ? 1 : h;
}

Mat4 Transform::localToWorld() const {
    Mat4 local = Mat4::trs(localPosition_, localRotation_, localScale_);
    if (Transform* p = parent()) return p->localToWorld() * local;
    return local;
}

Vec3 Transform::position() const {
    if (Transform* p = parent()) return p->transformPoint(localPosition_);
    return localPosition_;
}

Quat Transform::rotation() const {
    if (Transform* p = parent()) return (p->rotation() * localRotation_).normalized();
    return localRotation_;
}

Vec3 Transform::lossyScale() const {
    // Rotations play no part, so under a turned, unevenly scaled parent this only approximates the
    // scale in localToWorld.
    if (Transform* p = parent()) return platform::scale(p->lossyScale(), localScale_);
    return localScale_;
}

void Transform::setPosition(Vec3 p) {
    if (Transform* par = parent()) p = par->inverseTransformPoint(p);
    setLocalPosition(p);
}

void Transform::setRotation(Quat q) {
    // World rotation is parent times local, so the parent's inverse has to be applied on the left.
    if (Transform* par = parent()) q = par->rotation().inverse() * q;
    setLocalRotation(q);
}

void Transform::setPositionAndRotation(Vec3 p, Quat q) {
    setPosition(p);
    setRotation(q);
}

void Transform::translate(Vec3 delta, bool worldSpace) {
    setPosition(position() + (worldSpace ? delta : rotation() * delta));
}

void Transform::rotate(Vec3 e, bool worldSpace) {
    Quat r = Quat::euler(e);
    // Multiplying on the left turns about the world's axes, on the right about the object's own.
    if (worldSpace)
        setRotation(r * rotation());
    else
        setLocalRotation(localRotation_ * r);
}

void Transform::lookAt(Vec3 target, Vec3 up) {
    Vec3 d = target - position();
    // A target practically at the object's position gives no direction to face, so the rotation
    // stays as it is.
    if (d.lengthSquared() > 1e-12f) setRotation(Quat::lookRotation(d, up));
}

} // namespace platform
