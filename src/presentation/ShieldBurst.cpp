/*
 * Plays a ring that widens and fades, driven by one age that runs from 0 to kSeconds. Build makes
 * the ring and the sparks, OnEnable rewinds the age, and Update advances it and hands the fraction
 * to Spread, which alone sets size and colour. At the end the ring's object is switched off, and
 * the next enable shows it again.
 */
#include "presentation/ShieldBurst.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFactory.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderDevice.h"

namespace {
// Past 1 and added: a flash of light, not a tinted glass.
constexpr Color kGlow{0.6f, 1.4f, 2.0f, 0.9f};
constexpr float kSwell = 0.8f;  // the ring ends this much wider
}  // namespace

ShieldBurst* ShieldBurst::Build(GameObject& holder, float radius) {
    auto* burst = holder.AddComponent<ShieldBurst>();
    burst->radius_ = radius;
    GameObject* wave = GameObject::Create("Wave", holder.transform());
    auto* renderer = wave->AddComponent<MeshRenderer>();
    renderer->SetMesh(MeshFactory::Ring(0.3f, 64));
    burst->glow_ = std::make_shared<Material>(kGlow);
    burst->glow_->SetRenderQueue(Material::kTransparentQueue);
    burst->glow_->SetBlend(BlendMode::SrcAlpha, BlendMode::One);
    burst->glow_->SetInt("_ZWrite", 0);
    renderer->SetMaterial(burst->glow_);
    burst->wave_ = wave->transform();
    // Needs the radius, the material and the transform set above.
    burst->Spread(0);

    auto* sparks = holder.AddComponent<ParticleSystem>();
    sparks->startColor = Color::FromBytes(170, 235, 255);
    sparks->startLifetime = kSeconds;
    sparks->startSpeed = 16;
    sparks->startSize = 1.4f;
    sparks->gravityModifier = 0.3f;
    sparks->burstCount = 30;
    return burst;
}

void ShieldBurst::Awake() {
    if (!RenderDevice::Current()) SetEnabled(false);
}

void ShieldBurst::OnEnable() {
    age_ = 0;
    if (Transform* w = wave_.get()) w->gameObject()->SetActive(true);
    Spread(0);
}

void ShieldBurst::Update() {
    Transform* w = wave_.get();
    // A hidden ring has finished its flight, so nothing more is done until the next enable.
    if (!w || !w->gameObject()->activeSelf()) return;
    age_ += Time::deltaTime();
    const float t = std::min(age_ / kSeconds, 1.0f);
    Spread(t);
    if (t >= 1) w->gameObject()->SetActive(false);
}

void ShieldBurst::Spread(float t) {
    // Fast at first, then slowing. Halfway, out is 0.75, so a radius of 1 gives a width of 3.2, on
    // the way from 2 to 3.6.
    const float out = 1 - (1 - t) * (1 - t);
    const float d = radius_ * 2 * (1 + kSwell * out);
    if (Transform* w = wave_.get()) w->SetLocalScale({d, 1, d});
    // Starts from the constant each time, so the fade does not build up from frame to frame.
    Color c = kGlow;
    c.a *= 1 - t;
    if (glow_) glow_->SetColor(c);
}
