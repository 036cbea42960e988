/*
 * Keeps a tree of local poses and works out world values on demand. Setters store local values and
 * mark the subtree dirty; the next world read rebuilds the cached matrix and rotation, parents
 * first. World setters convert into the parent's space and go through the local ones. Changes of
 * parent go through the engine, while sibling order is edited directly in the parent's child list.
 */
#include "platform/engine/Transform.h"

#include <algorithm>

#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"

void Transform::MarkDirty() {
    // Children of a dirty transform are already dirty, so stop there.
    if (dirty_) {
        // The version still rises, so a change made before the last one was read is not missed.
        ++version_;
        return;
    }
    dirty_ = true;
    ++version_;
    for (Transform* c : children_) c->MarkDirty();
}

uint64_t Transform::worldVersion() const {
    // Adding up the ancestors catches moves that never reached this version: 3 under a parent at 5
    // gives 8, and moving that already dirty parent gives 9.
    uint64_t v = version_;
    for (Transform* p = parent_; p; p = p->parent_) v += p->version_;
    return v;
}

void Transform::SetLocalPosition(Vector3 p) {
    localPosition_ = p;
    MarkDirty();
}

void Transform::SetLocalRotation(Quaternion q) {
    localRotation_ = q.normalized();
    MarkDirty();
}

void Transform::SetLocalScale(Vector3 s) {
    localScale_ = s;
    MarkDirty();
}

const Matrix4x4& Transform::localToWorldMatrix() const {
    if (dirty_) {
        Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
        if (parent_) {
            // Reading the parent's matrix cleans the parent first, so a clean transform has no
            // dirty ancestor. MarkDirty relies on this when it stops early.
            world_ = parent_->localToWorldMatrix() * local;
            worldRotation_ = (parent_->rotation() * localRotation_).normalized();
        } else {
            world_ = local;
            worldRotation_ = localRotation_;
        }
        dirty_ = false;
    }
    return world_;
}

Vector3 Transform::position() const {
    const Matrix4x4& m = localToWorldMatrix();
    // Elements 12 to 14 hold the translation.
    return {m.m[12], m.m[13], m.m[14]};
}

Quaternion Transform::rotation() const {
    // Called only to refresh worldRotation_, which is cached together with the matrix.
    localToWorldMatrix();
    return worldRotation_;
}

Vector3 Transform::lossyScale() const {
    Vector3 s = localScale_;
    // A plain product per axis that leaves rotation out, so it is approximate when a rotated child
    // sits under an unevenly scaled parent.
    for (Transform* p = parent_; p; p = p->parent_) s = Vector3::Scale(s, p->localScale_);
    return s;
}

void Transform::SetPosition(Vector3 p) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p);
}

void Transform::SetRotation(Quaternion q) {
    SetLocalRotation(parent_ ? Quaternion::Inverse(parent_->rotation()) * q : q);
}

void Transform::SetPositionAndRotation(Vector3 p, Quaternion q) {
    SetPosition(p);
    SetRotation(q);
}

void Transform::SetForward(Vector3 direction) {
    // A direction this short has no usable heading, so the rotation stays as it is.
    if (direction.sqrMagnitude() < 1e-10f) return;
    SetRotation(Quaternion::LookRotation(direction));
}

void Transform::LookAt(Vector3 worldPoint, Vector3 worldUp) {
    Vector3 d = worldPoint - position();
    if (d.sqrMagnitude() < 1e-10f) return;
    SetRotation(Quaternion::LookRotation(d, worldUp));
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

bool Transform::IsChildOf(const Transform& other) const {
    // The walk starts at this transform, so it counts as its own child; SetParent thereby also
    // refuses to parent a transform to itself.
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &other) return true;
    return false;
}

void Transform::DetachFromParent() {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    parent_ = nullptr;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    if (newParent && newParent->IsChildOf(*this)) {
        Debug::LogError("SetParent: cannot parent " + name() + " under its own child");
        return;
    }
    // Read the world pose before Reparent, while it still follows from the old parent.
    Vector3 worldPos = position();
    Quaternion worldRot = rotation();
    Vector3 worldScale = lossyScale();
    Engine::Current().Reparent(*gameObject(), newParent);
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        Vector3 ps = parent_ ? parent_->lossyScale() : Vector3::one();
        // World scale 6 under a parent scale of 2 gives local 3. On an axis where the parent's
        // scale is 0, the world value is kept to avoid dividing by zero.
        auto div = [](float a, float b) { return b != 0 ? a / b : a; };
        SetLocalScale({div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)});
    } else {
        // The local values stay, but under the new parent they mean another world pose.
        MarkDirty();
    }
}

Transform* Transform::Find(const std::string& path) const {
    auto slash = path.find('/');
    std::string head = path.substr(0, slash);
    for (Transform* c : children_) {
        if (c->name() != head) continue;
        if (slash == std::string::npos) return c;
        // If the rest of the path is not found here, the search goes on, since a later sibling may
        // have the same name.
        if (Transform* found = c->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    const auto& s = parent_->children_;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& s = parent_->children_;
    s.erase(s.begin() + GetSiblingIndex());
    // The index applies to the list after removal: moving A to 2 in A B C D gives B C A D.
    // Clamping to the shortened size allows the end position.
    index = std::clamp(index, 0, static_cast<int>(s.size()));
    s.insert(s.begin() + index, this);
}

void Transform::SetAsLastSibling() {
    if (parent_) SetSiblingIndex(static_cast<int>(parent_->children_.size()) - 1);
}
