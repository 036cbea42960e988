/*
 * Exercises scene loading from request to swap. Each test registers builder lambdas under scene
 * names, loads the first through the test world, then requests another and runs one frame. The
 * request hands back only an operation object; whether it finished or failed is read from that
 * object after the frame.
 */
#include <gtest/gtest.h>

#include "TestWorld.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"

namespace {

TEST(Scenes, LoadSwapsAtTheEndOfTheFrameAndKeepsCarriedObjects) {
    TestWorld world;
    SceneManager::Register("TestA", [] { GameObject::Create("a-thing"); });
    SceneManager::Register("TestB", [] { GameObject::Create("b-thing"); });
    world.LoadScene("TestA");
    GameObject* carried = GameObject::Create("carried");
    // The child is never marked itself: it survives the swap because its parent is carried.
    GameObject::Create("child", carried->transform());
    DontDestroyOnLoad(carried);
    // A Ref reads as false once its object is destroyed, which a raw pointer could not show.
    Ref<GameObject> local(GameObject::Find("a-thing"));
    ASSERT_TRUE(local);

    auto load = SceneManager::LoadScene("TestB");
    EXPECT_FALSE(load->isDone());
    EXPECT_EQ(SceneManager::activeSceneName(), "TestA");
    world.Frame();
    EXPECT_TRUE(load->isDone());
    EXPECT_EQ(SceneManager::activeSceneName(), "TestB");
    EXPECT_FALSE(local);
    EXPECT_NE(GameObject::Find("carried"), nullptr);
    EXPECT_NE(GameObject::Find("child"), nullptr);
    EXPECT_NE(GameObject::Find("b-thing"), nullptr);
}

TEST(Scenes, UnknownSceneFailsAndKeepsTheCurrentOne) {
    TestWorld world;
    SceneManager::Register("TestA", [] { GameObject::Create("a-thing"); });
    world.LoadScene("TestA");
    auto load = SceneManager::LoadScene("NoSuchScene");
    world.Frame();
    EXPECT_TRUE(load->failed());
    EXPECT_EQ(SceneManager::activeSceneName(), "TestA");
    EXPECT_NE(GameObject::Find("a-thing"), nullptr);
}

}  // namespace
