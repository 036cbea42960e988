/*
 * Checks transform and rotation arithmetic: world poses built through parents, Euler angles turned
 * into quaternions and back, and the order of siblings. Vectors are compared with a small
 * tolerance because the rotations leave rounding errors.
 */
#include <gtest/gtest.h>

#include "TestWorld.h"
#include "platform/engine/GameObject.h"

namespace {

void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST(Transform, WorldPoseComposesThroughParents) {
    TestWorld world;
    GameObject* parent = GameObject::Create("p");
    GameObject* child = GameObject::Create("c", parent->transform());
    parent->transform()->SetPosition({10, 0, 0});
    parent->transform()->SetEulerAngles({0, 90, 0});
    parent->transform()->SetLocalScale({2, 2, 2});
    // The parent's scale makes this offset 2 long, its yaw turns it to +x, and its position adds
    // 10, which gives x = 12.
    child->transform()->SetLocalPosition({0, 0, 1});
    // Yaw 90 turns local forward (z) to world right (x).
    ExpectNear(child->transform()->position(), {12, 0, 0});
    ExpectNear(child->transform()->forward(), {1, 0, 0});
    // Re-parenting keeps the world pose.
    child->transform()->SetParent(nullptr);
    ExpectNear(child->transform()->position(), {12, 0, 0});
    // The child's own scale was 1; it takes over the parent's factor of 2 to keep its world size.
    ExpectNear(child->transform()->localScale(), {2, 2, 2});
}

TEST(Transform, EulerDegreesRoundTrip) {
    for (Vector3 e :
         {Vector3(0, 0, 0), Vector3(30, 45, 60), Vector3(0, 270, 0), Vector3(350, 10, 0)}) {
        Quaternion q = Quaternion::Euler(e);
        Quaternion back = Quaternion::Euler(q.eulerAngles());
        // Compares the rotations and not the angles, since different Euler triples can describe
        // the same rotation.
        EXPECT_LT(Quaternion::Angle(q, back), 0.01f) << e.x << " " << e.y << " " << e.z;
    }
}

TEST(Transform, LookAtAndSiblingOrder) {
    TestWorld world;
    GameObject* root = GameObject::Create("root");
    GameObject* a = GameObject::Create("a", root->transform());
    GameObject* b = GameObject::Create("b", root->transform());
    a->transform()->LookAt(Vector3(0, 0, -5));
    ExpectNear(a->transform()->forward(), {0, 0, -1});
    // The children were a, b and are now b, a, so a has index 1.
    a->transform()->SetAsLastSibling();
    EXPECT_EQ(root->transform()->GetChild(0), b->transform());
    EXPECT_EQ(a->transform()->GetSiblingIndex(), 1);
    EXPECT_EQ(root->transform()->Find("a"), a->transform());
}

}  // namespace
