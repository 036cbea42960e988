/*
 * Crowds hundreds of entries onto one spot and checks that nothing is lost or paired by mistake.
 * The first test drives the grid alone, adding and removing ids under one cell range; the second
 * runs whole physics steps and sets the trigger callbacks against the contact count.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "TestWorld.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/BroadphaseGrid.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/SphereCollider.h"

namespace {

class Counter : public Component {
  public:
    void OnTriggerEnter(Collider&) override { ++enters; }
    int enters = 0;
};

TEST(BroadphaseGrid, ACrowdedCellKeepsExactlyWhatWasNotRemoved) {
    BroadphaseGrid grid;
    const auto cell = grid.RangeOf({{0, 0, 0}, {1, 1, 1}});
    for (int id = 0; id < 200; ++id) grid.Insert(id, cell);
    // Out of order, past the point where the cell is indexed and back below it.
    for (int id = 198; id >= 0; id -= 2) grid.Remove(id, cell);
    // With the even ids already gone, this leaves the odd ids 171 to 199, fifteen of them.
    for (int id = 1; id < 170; id += 2) grid.Remove(id, cell);
    grid.Remove(1000, cell);  // not listed: nothing happens
    std::vector<int> left;
    grid.ForEach(cell, [&](int id) { left.push_back(id); });
    std::sort(left.begin(), left.end());
    std::vector<int> expected;
    for (int id = 171; id < 200; id += 2) expected.push_back(id);
    EXPECT_EQ(left, expected);
}

TEST(PhysicsWorld, SolidsStackedOnOneSpotPairOnlyWithTheTriggerAmongThem) {
    TestWorld world;
    for (int i = 0; i < 300; ++i)
        GameObject::Create("box")->AddComponent<BoxCollider>()->SetSize({2, 2, 2});
    GameObject* shot = GameObject::Create("shot");
    shot->AddComponent<SphereCollider>()->SetIsTrigger(true);
    auto* counter = shot->AddComponent<Counter>();
    PhysicsWorld* physics = PhysicsWorld::Find();
    physics->Step(0.02f);
    EXPECT_EQ(counter->enters, 300);
    // The boxes also overlap one another, which would add 300 * 299 / 2 = 44850 pairs if solids
    // paired.
    EXPECT_EQ(physics->contactCount(), 300u);
    // A second trigger pairs with every solid and with the first trigger.
    GameObject::Create("second")->AddComponent<SphereCollider>()->SetIsTrigger(true);
    physics->Step(0.02f);
    // Contacts that persist are counted once: 2 * 300 with the solids, plus 1 between the
    // triggers.
    EXPECT_EQ(physics->contactCount(), 601u);
}

}  // namespace
