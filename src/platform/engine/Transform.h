#pragma once

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Matrix4x4.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Vector3.h"

// Position, rotation and scale relative to the parent; children in sibling
// order. World values are derived and cached until something above changes.
class Transform : public Component {
  public:
    Vector3 localPosition() const { return localPosition_; }
    Quaternion localRotation() const { return localRotation_; }
    Vector3 localScale() const { return localScale_; }
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void SetLocalPosition(Vector3 p);
    void SetLocalRotation(Quaternion q);
    void SetLocalScale(Vector3 s);
    void SetLocalEulerAngles(Vector3 deg) { SetLocalRotation(Quaternion::Euler(deg)); }

    Vector3 position() const;
    Quaternion rotation() const;
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    // World scale, ignoring any skew from rotated non-uniform parents.
    Vector3 lossyScale() const;
    void SetPosition(Vector3 p);
    void SetRotation(Quaternion q);
    void SetEulerAngles(Vector3 deg) { SetRotation(Quaternion::Euler(deg)); }
    void SetPositionAndRotation(Vector3 p, Quaternion q);

    Vector3 forward() const { return rotation() * Vector3::forward(); }
    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }
    // Turns so that forward points along `direction`.
    void SetForward(Vector3 direction);
    void LookAt(Vector3 worldPoint, Vector3 worldUp = Vector3::up());
    void LookAt(const Transform& target, Vector3 worldUp = Vector3::up()) {
        LookAt(target.position(), worldUp);
    }
    void Translate(Vector3 worldDelta) { SetPosition(position() + worldDelta); }
    // Rotates by Euler degrees about the local axes.
    void Rotate(Vector3 eulerDeg) {
        SetLocalRotation(localRotation_ * Quaternion::Euler(eulerDeg));
    }

    const Matrix4x4& localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }
    Vector3 TransformPoint(Vector3 p) const { return localToWorldMatrix().MultiplyPoint3x4(p); }
    Vector3 InverseTransformPoint(Vector3 p) const {
        return worldToLocalMatrix().MultiplyPoint3x4(p);
    }
    Vector3 TransformDirection(Vector3 d) const { return rotation() * d; }
    Vector3 InverseTransformDirection(Vector3 d) const {
        return Quaternion::Inverse(rotation()) * d;
    }

    Transform* parent() const { return parent_; }
    Transform* root();
    // Re-parents; with `worldPositionStays` the world pose is kept.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const { return children_.at(index); }
    // The direct child with this name, or null; "a/b" walks down the path.
    Transform* Find(const std::string& path) const;
    bool IsChildOf(const Transform& other) const;

    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    // Bumped whenever this transform's world pose may have changed.
    uint64_t worldVersion() const;

  private:
    friend class GameObject;
    friend class Engine;

    void MarkDirty();
    void DetachFromParent();

    Vector3 localPosition_{};
    Quaternion localRotation_{};
    Vector3 localScale_{1, 1, 1};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    mutable Matrix4x4 world_{};
    mutable Quaternion worldRotation_{};
    mutable bool dirty_ = true;
    uint64_t version_ = 1;
};
