#include "screens/BossPortrait.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "kit/IconCanvas.h"
#include "kit/PictureTiles.h"
#include "persistence/GameContent.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/Transform.h"
#include "platform/render/BlobShadow.h"
#include "platform/render/Camera.h"
#include "platform/render/PrimitiveFighter.h"
#include "platform/render/RenderDevice.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"
#include "presentation/SkinModel.h"
#include "presentation/ZombieLook.h"

namespace {
using C = IconCanvas;

constexpr int kSize = PictureTiles::kSize;
constexpr int kSamples = 2;           // rendered this many times larger each way, then averaged
constexpr int kLayer = 30;            // seen by the portrait camera alone
constexpr int32_t kZombieColour = 5;  // the body colour every zombie wears
// Far under the city, out of every match camera's view for the one frame
// the stage stands.
constexpr Vector3 kStage{0, -500, 0};

const Data_Boss* LookOf(const PictureData& picture) {
    for (const Data_Boss& boss : GameContent::instance().listDataBoss)
        if (boss.sprite_Boss == picture.name) return &boss;
    return nullptr;
}

Color ZombieBody() {
    const auto& colours = GameContent::instance().gameManager.listColorsChar;
    return size_t(kZombieColour) < colours.size() ? colours[size_t(kZombieColour)]
                                                  : Color::FromBytes(105, 167, 52);
}

// Turns the stage so that the scene's light falls on the boss's face from
// the camera's side, whatever way the scene's sun shines.
void FaceTheLight(Transform& stage, Camera& camera) {
    RenderSystem* system = RenderSystem::Current();
    if (!system) return;
    const Vector3 light = system->BuildView(camera).lightDirection;
    if (std::fabs(light.x) + std::fabs(light.z) < 1e-3f) return;
    const float towards = std::atan2(-light.x, -light.z) * Mathf::Rad2Deg;
    stage.SetEulerAngles({0, towards - 20, 0});
}

// The boss on a stage of its own, drawn once into a target; straight-alpha
// pixels, rows bottom first, or empty when nothing was drawn.
std::vector<uint8_t> Render(const PictureData& picture, int side) {
    GameObject* stage = GameObject::Create("BossPortrait");
    stage->transform()->SetPosition(kStage);
    GameObject* boss = GameObject::Create("Boss", stage->transform());
    // Turned a little towards the camera's side, as a portrait sits.
    boss->transform()->SetLocalEulerAngles({0, 18, 0});
    PrimitiveFighter look = PrimitiveFighter::Build(*boss, ZombieBody());
    Transform* model = look.model->transform();
    ZombieLook::Slouch(*model);
    if (auto* shadow = boss->GetComponent<BlobShadow>()) shadow->SetEnabled(false);
    SkinModel head;
    head.tran_Container = model->Find("Hips/Body/Head");
    const Data_Boss* pose = LookOf(picture);
    if (head.tran_Container)
        head.AttachPart(picture.model, pose ? pose->pos_Hat : Vector3::zero(),
                        pose ? pose->rot_Hat : Vector3::zero(), pose ? pose->sca_Hat : 1);
    for (Renderer* r : stage->GetComponentsInChildren<Renderer>(true))
        r->gameObject()->SetLayer(kLayer);

    GameObject* eye = GameObject::Create("Camera", stage->transform());
    eye->transform()->SetLocalPosition({0.45f, 1.1f, 2.6f});
    auto* camera = eye->AddComponent<Camera>();
    camera->fieldOfView = 26;
    camera->cullingMask = 1 << kLayer;
    camera->backgroundColor = Color::clear();
    camera->targetTexture = std::make_shared<RenderTexture>(side, side);
    FaceTheLight(*stage->transform(), *camera);
    eye->transform()->LookAt(stage->transform()->TransformPoint({0, 1.22f, 0.1f}));
    camera->Render();
    std::vector<uint8_t> pixels(size_t(side) * side * 4);
    camera->targetTexture->Read(0, 0, side, side, pixels.data());
    // Gone before the frame's own cameras draw.
    stage->SetActive(false);
    Destroy(stage);
    bool drawn = false;
    for (size_t i = 3; i < pixels.size() && !drawn; i += 4) drawn = pixels[i] > 0;
    if (!drawn) pixels.clear();
    return pixels;
}

// The render laid on the tile: each tile pixel takes the alpha-weighted mean
// of its block of rendered pixels, kept inside the tile's face.
void Compose(Texture2D& tile, const std::vector<uint8_t>& render) {
    const int side = kSize * kSamples;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            float r = 0, g = 0, b = 0, a = 0;
            for (int sy = 0; sy < kSamples; ++sy)
                for (int sx = 0; sx < kSamples; ++sx) {
                    const uint8_t* p =
                        &render[(size_t(y * kSamples + sy) * side + x * kSamples + sx) * 4];
                    const float w = p[3] / 255.0f;
                    r += p[0] / 255.0f * w;
                    g += p[1] / 255.0f * w;
                    b += p[2] / 255.0f * w;
                    a += w;
                }
            if (a <= 0) continue;
            Color under = tile.GetPixel(x, y);
            const float cover = std::min(a / (kSamples * kSamples), under.a);
            Color over(r / a, g / a, b / a, 1);
            Color mixed = Color::Lerp(under, over, cover);
            mixed.a = under.a;
            tile.SetPixel(x, y, mixed);
        }
    tile.Apply();
}

// A zombie's head in a hat, flat, for runs that draw nothing.
void PaintStandIn(IconCanvas& c) {
    const Color rim = Color::FromBytes(24, 28, 48, 230);
    const Color skin = Color::FromBytes(158, 196, 120);
    const Color hat = Color::FromBytes(40, 40, 52);
    C::Shape head = C::Circle({0.5f, 0.44f}, 0.26f);
    C::Shape crown = C::Union(C::Box({0.5f, 0.74f}, {0.17f, 0.13f}, 0.03f),
                              C::Box({0.5f, 0.63f}, {0.3f, 0.035f}, 0.03f));
    c.Fill(C::Grow(C::Union(head, crown), 0.035f), rim);
    c.Fill(head, skin, Color::Lerp(skin, Color::white(), 0.2f));
    c.Fill(C::Union(C::Circle({0.41f, 0.46f}, 0.05f), C::Circle({0.59f, 0.46f}, 0.05f)),
           Color::FromBytes(200, 30, 30));
    c.Fill(C::Segment({0.42f, 0.32f}, {0.58f, 0.3f}, 0.018f), rim);
    c.Fill(crown, hat);
    c.Fill(C::Box({0.5f, 0.67f}, {0.17f, 0.03f}), Color::FromBytes(200, 40, 50));
}
}  // namespace

std::shared_ptr<Sprite> BossPortrait::Get(const PictureData& picture) {
    static std::map<std::string, std::shared_ptr<Sprite>> cache;
    auto& slot = cache[picture.name];
    if (slot) return slot;
    IconCanvas canvas(kSize);
    Color background = picture.background;
    background.a = 1;
    PictureTiles::PaintTile(canvas, background);
    const bool gpu = RenderDevice::Current() != nullptr;
    std::vector<uint8_t> render;
    if (gpu) render = Render(picture, kSize * kSamples);
    if (render.empty()) PaintStandIn(canvas);
    std::shared_ptr<Texture2D> tile = canvas.ToTexture();
    if (!render.empty()) Compose(*tile, render);
    std::shared_ptr<Sprite> portrait = Sprite::Create(tile);
    // A render that gave nothing is tried again next time.
    if (!gpu || !render.empty()) slot = portrait;
    return portrait;
}
