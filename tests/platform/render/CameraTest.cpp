#include <gtest/gtest.h>
#include <stb_image.h>

#include <memory>

#include "TestWorld.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Texture2D.h"

namespace {

void ExpectNear(Vector3 a, Vector3 b, float eps, const char* what) {
    EXPECT_NEAR(a.x, b.x, eps) << what;
    EXPECT_NEAR(a.y, b.y, eps) << what;
    EXPECT_NEAR(a.z, b.z, eps) << what;
}

Camera* MakeCamera(Vector3 position, Vector3 euler, float fov) {
    GameObject* o = GameObject::Create("Camera");
    o->transform()->SetPosition(position);
    o->transform()->SetEulerAngles(euler);
    auto* c = o->AddComponent<Camera>();
    c->fieldOfView = fov;
    return c;
}

}  // namespace

// Straight ahead, fov 90 on a 100 x 100 target: x right and y up on screen.
TEST(Camera, ProjectsLeftHandedWithTheOriginBottomLeft) {
    TestWorld world;
    Camera* cam = MakeCamera({}, {}, 90);
    cam->targetTexture = std::make_shared<RenderTexture>(100, 100);
    struct Case {
        Vector3 world, screen;
    } cases[] = {
        {{0, 0, 5}, {50, 50, 5}},  {{1, 0, 1}, {100, 50, 1}}, {{-2, 0, 2}, {0, 50, 2}},
        {{0, 3, 3}, {50, 100, 3}}, {{0, -1, 2}, {50, 25, 2}},
    };
    for (const Case& c : cases)
        ExpectNear(cam->WorldToScreenPoint(c.world), c.screen, 1e-3f, "screen");
    EXPECT_LT(cam->WorldToScreenPoint({0, 0, -4}).z, 0) << "behind the camera has negative depth";
}

// From several poses and screen shapes, a point projected to the screen
// comes back from the screen point and its depth, and lies on the ray.
TEST(Camera, ScreenPointsRoundTripThroughRaysAndViewport) {
    TestWorld world;
    struct Pose {
        Vector3 position, euler;
        float fov;
        int width, height;
    } poses[] = {
        {{0, 36, -21}, {58, 0, 0}, 50, 540, 960},
        {{5, 2, 3}, {10, 135, 20}, 60, 1080, 1920},
        {{-3, 10, 8}, {80, -40, 0}, 30, 800, 600},
    };
    Vector3 points[] = {{0, 0, 0}, {4, 1, 3}, {-6, 0.5f, 10}, {2, 3, -1}};
    for (const Pose& p : poses) {
        Camera* cam = MakeCamera(p.position, p.euler, p.fov);
        cam->targetTexture = std::make_shared<RenderTexture>(p.width, p.height);
        for (Vector3 w : points) {
            Vector3 s = cam->WorldToScreenPoint(w);
            if (s.z <= cam->nearClipPlane) continue;
            ExpectNear(cam->ScreenToWorldPoint(s), w, 1e-3f * (1 + s.z), "screen -> world");
            Vector3 v = cam->WorldToViewportPoint(w);
            ExpectNear(cam->ViewportToWorldPoint(v), w, 1e-3f * (1 + s.z), "viewport -> world");
            Ray ray = cam->ScreenPointToRay(s);
            Vector3 along =
                ray.origin + ray.direction * Vector3::Dot(w - ray.origin, ray.direction);
            ExpectNear(along, w, 1e-3f * (1 + s.z), "on the ray");
        }
    }
}

TEST(Camera, AspectFollowsTheTargetUnlessSetAndMainPrefersTheTag) {
    TestWorld world;
    Camera* other = MakeCamera({}, {}, 60);
    Camera* tagged = MakeCamera({}, {}, 60);
    tagged->gameObject()->SetTag("MainCamera");
    EXPECT_EQ(Camera::main(), tagged);
    tagged->SetEnabled(false);
    EXPECT_EQ(Camera::main(), other);

    other->targetTexture = std::make_shared<RenderTexture>(300, 200);
    EXPECT_FLOAT_EQ(other->aspect(), 1.5f);
    other->SetAspect(2);
    EXPECT_FLOAT_EQ(other->aspect(), 2.0f);
}

// Headless, a camera fills its target with its background; the read-back
// picture and its PNG keep the target's size and row order.
TEST(Camera, RenderTargetReadsBackAndEncodesPng) {
    TestWorld world;
    Camera* cam = MakeCamera({}, {}, 60);
    cam->backgroundColor = Color::FromBytes(10, 200, 30);
    cam->targetTexture = std::make_shared<RenderTexture>(64, 32);
    cam->Render();

    RenderTexture::SetActive(cam->targetTexture.get());
    Texture2D shot(64, 32);
    shot.ReadPixels(Rect(0, 0, 64, 32), 0, 0);
    RenderTexture::SetActive(nullptr);
    EXPECT_EQ(shot.GetPixel(5, 7), Color::FromBytes(10, 200, 30));

    shot.SetPixel(0, 0, Color::red());  // bottom left in the picture
    std::vector<uint8_t> png = shot.EncodeToPNG();
    int w = 0, h = 0, n = 0;
    unsigned char* px = stbi_load_from_memory(png.data(), int(png.size()), &w, &h, &n, 4);
    ASSERT_NE(px, nullptr);
    EXPECT_EQ(w, 64);
    EXPECT_EQ(h, 32);
    // PNG rows run top down, so the bottom-left pixel is the first of the last row.
    const unsigned char* last = px + size_t(h - 1) * w * 4;
    EXPECT_EQ(last[0], 255);
    EXPECT_EQ(last[1], 0);
    EXPECT_EQ(px[1], 200);
    stbi_image_free(px);
}
