// Placement of a scene object: local position, rotation and scale under its
// parent, and the world placement derived from them.
#pragma once

#include <cstdint>

#include "platform/math.h"

namespace platform {

class SceneObject;

class Transform {
  public:
    explicit Transform(SceneObject& owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    SceneObject& object() const { return owner_; }
    Transform* parent() const;

    Vec3 localPosition() const { return localPosition_; }
    Quat localRotation() const { return localRotation_; }
    Vec3 localScale() const { return localScale_; }
    Vec3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void setLocalPosition(Vec3 p);
    void setLocalRotation(Quat q);
    void setLocalScale(Vec3 s);
    void setLocalEulerAngles(Vec3 e) { setLocalRotation(Quat::euler(e)); }

    Vec3 position() const;
    Quat rotation() const;
    Vec3 eulerAngles() const { return rotation().eulerAngles(); }
    Vec3 lossyScale() const;
    void setPosition(Vec3 p);
    void setRotation(Quat q);
    void setEulerAngles(Vec3 e) { setRotation(Quat::euler(e)); }
    void setPositionAndRotation(Vec3 p, Quat q);

    Vec3 forward() const { return rotation() * Vec3::forward(); }
    Vec3 right() const { return rotation() * Vec3::right(); }
    Vec3 up() const { return rotation() * Vec3::up(); }

    Mat4 localToWorld() const;
    Mat4 worldToLocal() const { return localToWorld().inverse(); }
    Vec3 transformPoint(Vec3 p) const { return localToWorld().transformPoint(p); }
    Vec3 inverseTransformPoint(Vec3 p) const { return worldToLocal().transformPoint(p); }
    Vec3 transformDirection(Vec3 d) const { return rotation() * d; }

    // Moves by `delta`, in world axes or in the object's own axes.
    void translate(Vec3 delta, bool worldSpace = false);
    // Turns by Euler angles, about the object's own axes or the world's.
    void rotate(Vec3 eulerDegrees, bool worldSpace = false);
    void lookAt(Vec3 target, Vec3 up = Vec3::up());

    // Bumped by every write to this transform; the physics layer reads it.
    unsigned version() const { return version_; }

    // Set by every write to this transform or to a parent's, and by a move to
    // another parent; set at first; cleared only by code.
    bool hasChanged() const { return changeStamp() != clearedStamp_; }
    void setHasChanged(bool changed) { clearedStamp_ = changed ? 0 : changeStamp(); }

  private:
    void touched() { ++version_; }
    std::uint64_t changeStamp() const; // of this transform and its parents, never 0
    SceneObject& owner_;
    Vec3 localPosition_{};
    Quat localRotation_{};
    Vec3 localScale_{1, 1, 1};
    unsigned version_ = 0;
    std::uint64_t clearedStamp_ = 0;
};

} // namespace platform
