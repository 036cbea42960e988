#include "shops/WeaponPreview.h"

#include <algorithm>
#include <cmath>

#include "kit/KitStyle.h"
#include "persistence/WeaponData.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderDevice.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/Image.h"
#include "presentation/ModelPicture.h"
#include "presentation/Obj_3D.h"

namespace {
constexpr int kSide = 384;                         // pixels of the live picture
constexpr int kLayer = 29;                         // seen by the preview camera alone
constexpr float kFov = 28;                         // degrees
constexpr float kElevation = 48 * Mathf::Deg2Rad;  // the camera above the model
constexpr float kPop = 0.6f;                       // seconds of the unlock's pop
// Below the city and away from the picture stage, out of every match view.
constexpr Vector3 kStage{40, -600, 0};

// The middle of the model's bounds and its reach from there, in world units.
void Bounds(const Obj_3D& model, Vector3& centre, float& radius) {
    const Mesh* mesh = model.mesh3D ? model.mesh3D->drawnMesh() : nullptr;
    centre = model.transform()->position();
    radius = 1;
    if (!mesh) return;
    Vector3 lo{1e9f, 1e9f, 1e9f}, hi{-1e9f, -1e9f, -1e9f};
    const Vector3 a = mesh->boundsMin(), b = mesh->boundsMax();
    for (int corner = 0; corner < 8; ++corner) {
        const Vector3 p = model.mesh3D->transform()->TransformPoint(
            {corner & 1 ? b.x : a.x, corner & 2 ? b.y : a.y, corner & 4 ? b.z : a.z});
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
    }
    centre = (lo + hi) * 0.5f;
    // The farthest vertex, not the box's corner: the model turns, and a
    // flat weapon's box is much larger than any turn of it.
    radius = 0.05f;
    for (const Vector3& v : mesh->vertices)
        radius =
            std::max(radius, (model.mesh3D->transform()->TransformPoint(v) - centre).magnitude());
}
}  // namespace

void WeaponPreview::Awake() {
    GameObject* stage = GameObject::Create("WeaponPreviewStage");
    stage->transform()->SetPosition(kStage);
    stage_ = stage;
    GameObject* spinner = GameObject::Create("Spinner", stage->transform());
    spinner_ = spinner->transform();
    GameObject* holder = GameObject::Create("Holder", spinner->transform());
    holder_ = holder->transform();
    GameObject* eye = GameObject::Create("Camera", stage->transform());
    auto* camera = eye->AddComponent<Camera>();
    camera->fieldOfView = kFov;
    camera->cullingMask = 1 << kLayer;
    camera->backgroundColor = Color::clear();
    camera->targetTexture = std::make_shared<RenderTexture>(kSide, kSide);
    // Drawn by this view alone, never by the frame's own camera pass.
    camera->SetEnabled(false);
    camera_ = camera;
    picture_ = std::make_shared<Texture2D>(kSide, kSide);
}

void WeaponPreview::OnEnable() {
    if (GameObject* s = stage_.get()) s->SetActive(true);
}

void WeaponPreview::OnDisable() {
    if (GameObject* s = stage_.get()) s->SetActive(false);
}

void WeaponPreview::OnDestroy() {
    if (GameObject* s = stage_.get()) Destroy(s);
}

Transform* WeaponPreview::holder() {
    return holder_.get();
}

Obj_3D* WeaponPreview::Show(const WeaponData& weapon, int32_t idWeapon) {
    if (Obj_3D* old = model_.get()) {
        old->gameObject()->SetActive(false);
        Destroy(old->gameObject());
    }
    idWeapon_ = idWeapon;
    Transform* holder = holder_.get();
    Obj_3D* model = Obj_3D::Create(weapon.rightHandObject, holder);
    model_ = model;
    if (!model) return nullptr;
    Transform* t = model->gameObject()->transform();
    t->SetLocalPosition(weapon.pos_WeaponUI);
    t->SetLocalEulerAngles(weapon.rot_WeaponUI);
    t->SetLocalScale(Vector3::one() * weapon.sca_WeaponUI);
    model->gameObject()->SetLayer(kLayer);
    // Turned about its own middle and framed once per weapon, so that no
    // turn leaves the picture.
    holder->SetLocalPosition(Vector3::zero());
    spinner_->SetLocalRotation(Quaternion::identity());
    Vector3 centre;
    float reach = 1;
    Bounds(*model, centre, reach);
    holder->SetLocalPosition(spinner_->InverseTransformPoint(holder->position()) -
                             spinner_->InverseTransformPoint(centre));
    const float distance = reach * 1.08f / std::sin(kFov * 0.5f * Mathf::Deg2Rad);
    Transform* eye = camera_->transform();
    // From above the front: weapons are flat, made to fly level, and show
    // their face at every turn from there.
    eye->SetLocalPosition(Vector3{0, std::sin(kElevation), std::cos(kElevation)} * distance);
    eye->LookAt(spinner_->position());
    camera_->nearClipPlane = std::max(0.01f, distance - reach * 2);
    camera_->farClipPlane = distance + reach * 2;
    Repaint();
    return model;
}

void WeaponPreview::Repaint() {
    Image* view = image.get();
    if (!view) return;
    if (RenderDevice::Current()) {
        view->sprite = Sprite::Create(picture_);
        view->color = Color::white();
        return;
    }
    const Obj_3D* model = model_.get();
    view->sprite = ModelPicture::Weapon(
        idWeapon_, 0, model ? model->listColor : std::vector<Color>{}, KitStyle::kPanelBorder);
}

void WeaponPreview::Celebrate() {
    pop_ = kPop;
}

void WeaponPreview::LateUpdate() {
    const float dt = Time::unscaledDeltaTime();
    if (Transform* s = spinner_.get()) {
        s->Rotate({0, degreesPerSecond * dt, 0});
        float scale = 1;
        if (pop_ > 0) {
            pop_ = std::max(0.0f, pop_ - dt);
            // One quick swell and back.
            scale = 1 + 0.35f * std::sin((1 - pop_ / kPop) * Mathf::PI);
        }
        s->SetLocalScale(Vector3::one() * scale);
    }
    Frame();
}

void WeaponPreview::Frame() {
    if (!RenderDevice::Current() || !camera_ || !model_) return;
    camera_->Render();
    camera_->targetTexture->Read(0, 0, kSide, kSide, picture_->rawData().data());
    picture_->Apply();
}
