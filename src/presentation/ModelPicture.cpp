#include "presentation/ModelPicture.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <map>

#include "kit/IconCanvas.h"
#include "kit/PictureTiles.h"
#include "persistence/GameContent.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/Transform.h"
#include "platform/render/BlobShadow.h"
#include "platform/render/Camera.h"
#include "platform/render/Mesh.h"
#include "platform/render/PrimitiveFighter.h"
#include "platform/render/RenderDevice.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"
#include "presentation/CharacterModel.h"
#include "presentation/Obj_3D.h"
#include "presentation/SkinTextures.h"

namespace {
using C = IconCanvas;

constexpr int kSize = PictureTiles::kSize;
constexpr int kSamples = 2;  // rendered this many times larger each way, then averaged
constexpr int kLayer = 30;   // seen by the picture camera alone
// Far under the city, out of every match camera's view for the one frame
// the stage stands.
constexpr Vector3 kStage{0, -500, 0};

// Turns the stage so that the scene's light falls on the model's front
// from the camera's side, whatever way the scene's sun shines.
void FaceTheLight(Transform& stage, Camera& camera) {
    RenderSystem* system = RenderSystem::Current();
    if (!system) return;
    const Vector3 light = system->BuildView(camera).lightDirection;
    // Light falling straight down has no heading to turn to, so the stage keeps its rotation.
    if (std::fabs(light.x) + std::fabs(light.z) < 1e-3f) return;
    // The heading is that of the reversed light. A light of x -1 and z 0 gives 90 degrees, and the
    // stage is turned to 70, so the light comes in 20 degrees off the front.
    const float towards = std::atan2(-light.x, -light.z) * Mathf::Rad2Deg;
    stage.SetEulerAngles({0, towards - 20, 0});
}

// Centre and radius, in world space, of everything drawn under `root`.
bool Bounds(GameObject& root, Vector3& centre, float& radius) {
    // Starts inside out, so the first corner replaces both ends.
    Vector3 lo{FLT_MAX, FLT_MAX, FLT_MAX}, hi{-FLT_MAX, -FLT_MAX, -FLT_MAX};
    bool any = false;
    for (Renderer* r : root.GetComponentsInChildren<Renderer>(false)) {
        const Mesh* mesh = r->drawnMesh();
        if (!mesh) continue;
        const Vector3 a = mesh->boundsMin(), b = mesh->boundsMax();
        // The three bits of the number choose low or high on each axis: 5 takes the high x, the
        // low y and the high z. All eight are needed because a turned box can have any of its
        // corners outermost in world space.
        for (int corner = 0; corner < 8; ++corner) {
            const Vector3 p = r->transform()->TransformPoint(
                {corner & 1 ? b.x : a.x, corner & 2 ? b.y : a.y, corner & 4 ? b.z : a.z});
            lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
            hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
            any = true;
        }
    }
    if (!any) return false;
    centre = (lo + hi) * 0.5f;
    // The farthest vertex rather than the box's corner, which frames a
    // thin model far too loosely.
    radius = 0.01f;
    // The starting radius above keeps the camera at a distance even when all vertices fall on one
    // point.
    for (Renderer* r : root.GetComponentsInChildren<Renderer>(false))
        if (const Mesh* mesh = r->drawnMesh())
            for (const Vector3& v : mesh->vertices)
                radius = std::max(radius, (r->transform()->TransformPoint(v) - centre).magnitude());
    return true;
}

// The shot drawn once into a target; straight-alpha pixels, rows bottom
// first, or empty when nothing was drawn.
std::vector<uint8_t> Render(const ModelPicture::Shot& shot, int side) {
    GameObject* stage = GameObject::Create("ModelPicture");
    stage->transform()->SetPosition(kStage);
    if (shot.build) shot.build(*stage);
    for (auto* shadow : stage->GetComponentsInChildren<BlobShadow>(true)) shadow->SetEnabled(false);
    // Done after the build, so that it reaches every renderer the callback made; one left on
    // another layer would be missing from the picture.
    for (Renderer* r : stage->GetComponentsInChildren<Renderer>(true))
        r->gameObject()->SetLayer(kLayer);

    GameObject* eye = GameObject::Create("Camera", stage->transform());
    auto* camera = eye->AddComponent<Camera>();
    camera->fieldOfView = shot.fieldOfView;
    camera->cullingMask = 1 << kLayer;
    // Untouched pixels must stay at alpha 0: both the test for an empty render and the weights in
    // Compose depend on it.
    camera->backgroundColor = Color::clear();
    camera->targetTexture = std::make_shared<RenderTexture>(side, side);
    // Must come before the eye and target are turned into world space below, since it rotates the
    // stage they are measured in.
    if (shot.faceLight) FaceTheLight(*stage->transform(), *camera);
    Vector3 target = stage->transform()->TransformPoint(shot.target);
    Vector3 from = stage->transform()->TransformPoint(shot.eye);
    Vector3 centre;
    float radius = 0;
    if (shot.frameBounds && Bounds(*stage, centre, radius)) {
        // Backed off so the bounding sphere fills the frame with a small margin.
        const float half = shot.fieldOfView * 0.5f * Mathf::Deg2Rad;
        // Sine rather than tangent, because the edge of the view touches the sphere at a tangent.
        // With a field of view of 24 and radius 1 this is 1.08 / sin 12°, about 5.19.
        const float distance = radius * 1.08f / std::sin(half);
        target = centre;
        // Only the direction of the eye from the stage's origin is kept; its length no longer
        // matters.
        from = centre + (from - stage->transform()->position()).normalized() * distance;
        // The clip planes lie two radii either side of the centre, one more than the sphere needs.
        // At distance 5.19 and radius 1 they are 3.19 and 7.19.
        camera->nearClipPlane = std::max(0.01f, distance - radius * 2);
        camera->farClipPlane = distance + radius * 2;
    }
    eye->transform()->SetPosition(from);
    eye->transform()->LookAt(target);
    camera->Render();
    std::vector<uint8_t> pixels(size_t(side) * side * 4);
    // Read while the stage still stands, since the camera holding the target is destroyed with it.
    camera->targetTexture->Read(0, 0, side, side, pixels.data());
    // Gone before the frame's own cameras draw.
    stage->SetActive(false);
    Destroy(stage);
    bool drawn = false;
    // Starts at the first pixel's alpha byte and steps a whole pixel at a time, stopping at the
    // first that is not zero.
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
                    // Weighting by alpha keeps the colour of empty pixels out of the edges. One
                    // opaque red sample among four gives pure red at a cover of a quarter, not a
                    // dark red.
                    const float w = p[3] / 255.0f;
                    r += p[0] / 255.0f * w;
                    g += p[1] / 255.0f * w;
                    b += p[2] / 255.0f * w;
                    a += w;
                }
            // Leaves the tile as it is, and keeps the divisions below from dividing by zero.
            if (a <= 0) continue;
            Color under = tile.GetPixel(x, y);
            // The cover never exceeds the tile's own alpha, and that alpha is put back after the
            // mix, so the model cannot spill past the tile's outline.
            const float cover = std::min(a / (kSamples * kSamples), under.a);
            Color over(r / a, g / a, b / a, 1);
            Color mixed = Color::Lerp(under, over, cover);
            mixed.a = under.a;
            tile.SetPixel(x, y, mixed);
        }
    tile.Apply();
}

// Six digits for use in keys, rounded to the nearest byte: 0.5 becomes 80. Alpha is left out, so
// colours that differ only in alpha give the same text.
std::string Hex(Color c) {
    char text[16];
    std::snprintf(text, sizeof text, "%02x%02x%02x", int(c.r * 255 + 0.5f), int(c.g * 255 + 0.5f),
                  int(c.b * 255 + 0.5f));
    return text;
}

Color SlotColour(const std::vector<Color>& colours, size_t slot, Color fallback) {
    return slot < colours.size() ? colours[slot] : fallback;
}

// A hand weapon, flat, in its first two colours: for runs that draw nothing.
void PaintWeaponStandIn(IconCanvas& c, const std::vector<Color>& colours) {
    const Color rim = Color::FromBytes(24, 28, 48, 230);
    const Color grip = SlotColour(colours, 0, Color::FromBytes(150, 100, 60));
    const Color head = SlotColour(colours, 1, Color::FromBytes(190, 200, 210));
    C::Shape handle = C::Segment({0.3f, 0.22f}, {0.68f, 0.74f}, 0.045f);
    C::Shape blade = C::Rotate(C::Box({0.66f, 0.72f}, {0.16f, 0.09f}, 0.05f), {0.66f, 0.72f}, -36);
    // The rim is the joined outline grown by 0.03 and goes down first; the parts painted over it
    // leave just its border showing.
    c.Fill(C::Grow(C::Union(handle, blade), 0.03f), rim);
    c.Fill(handle, grip);
    c.Fill(blade, head, Color::Lerp(head, Color::white(), 0.3f));
}

// Drawn in the same order as the weapon: rim, then torso, then head. Only the torso takes the
// given colour.
void PaintFighterStandIn(IconCanvas& c, Color body) {
    const Color rim = Color::FromBytes(24, 28, 48, 230);
    C::Shape head = C::Circle({0.5f, 0.7f}, 0.14f);
    C::Shape torso = C::Box({0.5f, 0.36f}, {0.17f, 0.2f}, 0.08f);
    c.Fill(C::Grow(C::Union(head, torso), 0.03f), rim);
    c.Fill(torso, body, Color::Lerp(body, Color::white(), 0.25f));
    c.Fill(head, Color::FromBytes(255, 214, 170));
}
}  // namespace

std::shared_ptr<Sprite> ModelPicture::Get(const Shot& shot) {
    static std::map<std::string, std::shared_ptr<Sprite>> cache;
    // Makes an empty entry for a new key. References into a map survive later insertions, so this
    // one stays good while the shot's callbacks run.
    auto& slot = cache[shot.key];
    if (slot) return slot;
    IconCanvas canvas(kSize);
    Color background = shot.background;
    background.a = 1;
    PictureTiles::PaintTile(canvas, background);
    const bool gpu = RenderDevice::Current() != nullptr;
    std::vector<uint8_t> render;
    if (gpu) render = Render(shot, kSize * kSamples);
    // Has to be painted before the canvas becomes a texture, whereas a render is laid on the
    // finished texture.
    if (render.empty() && shot.standIn) shot.standIn(canvas);
    std::shared_ptr<Texture2D> tile = canvas.ToTexture();
    if (!render.empty()) Compose(*tile, render);
    std::shared_ptr<Sprite> picture = Sprite::Create(tile);
    // A render that gave nothing is tried again next time.
    if (!gpu || !render.empty()) slot = picture;
    return picture;
}

std::shared_ptr<Sprite> ModelPicture::Weapon(int32_t idWeapon, int32_t idSkin,
                                             const std::vector<Color>& colours, Color background) {
    const auto& weapons = GameContent::instance().listWeapon;
    if (idWeapon < 0 || size_t(idWeapon) >= weapons.size()) return nullptr;
    const WeaponData& weapon = weapons[size_t(idWeapon)];
    // An index out of range means no skin: the weapon keeps its untextured look, and the given
    // colours are used even when empty.
    const WeaponSkinData* skin = idSkin >= 0 && size_t(idSkin) < weapon.listSkin.size()
                                     ? &weapon.listSkin[size_t(idSkin)]
                                     : nullptr;
    // A reference to one list or the other, not a copy. The callbacks below may hold it because
    // Get runs them before it returns and does not keep the shot.
    const std::vector<Color>& paint = colours.empty() && skin ? skin->listColor : colours;
    Shot shot;
    // Weapon 2 without a skin, on white, with one red slot gives "weapon:2::ffffff:ff0000". The
    // texture's name stands for the skin, so skins alike in texture and colours share a picture.
    shot.key = "weapon:" + std::to_string(idWeapon) + ":" + (skin ? skin->texture : "") + ":" +
               Hex(background);
    for (Color c : paint) shot.key += ":" + Hex(c);
    shot.background = background;
    shot.build = [&weapon, &paint, skin](GameObject& stage) {
        GameObject* pose = GameObject::Create("Pose", stage.transform());
        pose->transform()->SetLocalEulerAngles(weapon.rot_WeaponUI);
        Obj_3D* model = Obj_3D::Create(weapon.rightHandObject, pose->transform());
        if (!model) return;
        // Stops at the shorter list; slots without a given colour keep the model's own.
        for (size_t i = 0; i < paint.size() && i < model->listColor.size(); ++i)
            model->listColor[i] = paint[i];
        model->Paint();
        if (skin) model->SetTexture(SkinTextures::Get(skin->texture));
    };
    shot.standIn = [&paint](IconCanvas& c) { PaintWeaponStandIn(c, paint); };
    // From above the front: weapons are flat, made to fly level.
    shot.eye = {0.25f, 1.1f, 1};
    shot.frameBounds = true;
    shot.fieldOfView = 24;
    return Get(shot);
}

std::shared_ptr<Sprite> ModelPicture::Fighter(int32_t idCharSkin, Color body, Color background) {
    Shot shot;
    shot.key = "fighter:" + std::to_string(idCharSkin) + ":" + Hex(body) + ":" + Hex(background);
    shot.background = background;
    shot.build = [idCharSkin, body](GameObject& stage) {
        GameObject* root = GameObject::Create("Fighter", stage.transform());
        root->transform()->SetLocalEulerAngles({0, 18, 0});
        auto* model = root->AddComponent<CharacterModel>();
        // The body is built first, then bound, and only then dressed, so the skin is set on a
        // model that already has its body.
        PrimitiveFighter look = PrimitiveFighter::Build(*root, body);
        model->Bind(look);
        model->SetSkinModel(idCharSkin);
    };
    shot.standIn = [body](IconCanvas& c) { PaintFighterStandIn(c, body); };
    shot.eye = {0.2f, 0.35f, 1};
    shot.frameBounds = true;
    shot.faceLight = true;
    return Get(shot);
}
