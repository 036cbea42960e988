/*
 * Shows the Zombie City shields a player has left as beads circling on a glowing ring round the
 * fighter. Build creates the ring and enough beads for the highest level once, all hidden under
 * one parent. Each LateUpdate then works out the number left from the save and the player's used
 * count, rearranges the beads only when that number changes, and turns their parent. Nothing here
 * uses up a shield; amountOpen_Shield is only read.
 */
#include "match/ShieldLook.h"

#include <algorithm>
#include <cmath>

#include "match/PlayerController.h"
#include "persistence/DataLoader.h"
#include "persistence/GameContent.h"
#include "persistence/GameModeId.h"
#include "persistence/Property.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFactory.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderDevice.h"
#include "presentation/ShieldBurst.h"

namespace {
constexpr size_t kShield = static_cast<size_t>(Property::ShieldTime);
// Added light: the ring brightens what it lies over instead of fogging it.
constexpr Color kRing{0.45f, 1.1f, 1.6f, 0.75f};
constexpr Color kBead{0.6f, 1.5f, 2.0f, 1};
// One turn takes about 2.9 seconds.
constexpr float kTurnsPerSecond = 0.35f;

std::shared_ptr<Material> Glow(Color c) {
    auto m = std::make_shared<Material>(c);
    m->SetRenderQueue(Material::kTransparentQueue);
    m->SetBlend(BlendMode::SrcAlpha, BlendMode::One);
    // Without depth writes the glow does not hide transparent things drawn after it.
    m->SetInt("_ZWrite", 0);
    return m;
}

GameObject* Ring(Transform* parent, float diameter) {
    GameObject* go = GameObject::Create("Ring", parent);
    go->transform()->SetLocalScale({diameter, 1, diameter});
    auto* r = go->AddComponent<MeshRenderer>();
    r->SetMesh(MeshFactory::Ring(0.44f, 64));
    r->SetMaterial(Glow(kRing));
    return go;
}

GameObject* Ball(const char* name, Transform* parent, std::shared_ptr<Material> material,
                 float diameter) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->SetLocalScale(Vector3::one() * diameter);
    auto* r = go->AddComponent<MeshRenderer>();
    r->SetMesh(MeshFactory::Sphere());
    r->SetMaterial(std::move(material));
    return go;
}

// The most shields any level gives.
int32_t MostShields() {
    const auto& properties = GameContent::instance().listProperty;
    if (kShield >= properties.size()) return 0;
    float most = 0;
    for (float v : properties[kShield].valueUpgrade) most = std::max(most, v);
    // Rounded up as in ShieldsLeft, so a highest value of 2.5 provides the 3 beads that it can ask
    // for.
    return static_cast<int32_t>(std::ceil(most));
}
}  // namespace

ShieldLook* ShieldLook::Build(PlayerController& player, float height) {
    auto* look = player.gameObject()->AddComponent<ShieldLook>();
    look->player_ = &player;
    // Ring, beads and burst all take their size from this radius or from `height`, so they stay in
    // proportion.
    look->radius_ = height * 0.55f;
    GameObject* ring = GameObject::Create("ShieldRing", player.transform());
    ring->transform()->SetLocalPosition({0, height * 0.5f, 0});
    Ring(ring->transform(), look->radius_ * 2);
    GameObject* orbit = GameObject::Create("Orbit", ring->transform());
    look->orbit_ = orbit->transform();
    // One material shared by all beads.
    auto bead = std::make_shared<Material>(kBead);
    for (int32_t i = 0; i < MostShields(); ++i)
        look->listBead.push_back(Ball("Bead", orbit->transform(), bead, height * 0.2f));
    // LateUpdate switches the ring only when the count changes, so it has to start out hidden.
    ring->SetActive(false);
    look->obj_Ring = ring;
    if (GameObject* shield = player.obj_Shield.get()) ShieldBurst::Build(*shield, look->radius_);
    return look;
}

int32_t ShieldLook::ShieldsLeft(const PlayerController& player) {
    const GameSave* save = DataLoader::gameSave.get();
    const auto& properties = GameContent::instance().listProperty;
    if (!save || save->idMode != GameModeId::ZombieCity || player.Hp <= 0 ||
        kShield >= properties.size() || kShield >= save->updateProperty.size())
        return 0;
    const auto& values = properties[kShield].valueUpgrade;
    const int32_t level = save->updateProperty[kShield];
    if (level < 0 || static_cast<size_t>(level) >= values.size()) return 0;
    // A part of a shield counts as a whole one: a value of 3 with 1 used leaves 2, and 1.5 with 1
    // used leaves 0.5, shown as 1. Using more than the level gives yields 0.
    const float left = values[static_cast<size_t>(level)] - float(player.amountOpen_Shield);
    return left > 0 ? static_cast<int32_t>(std::ceil(left)) : 0;
}

void ShieldLook::LateUpdate() {
    GameObject* ring = obj_Ring.get();
    const PlayerController* player = player_.get();
    if (!ring || !player) return;
    const int32_t left = ShieldsLeft(*player);
    // Skips the rearranging in the frames between changes; the turning below does not depend on
    // it.
    if (left != shown_) {
        shown_ = left;
        ring->SetActive(left > 0);
        PlaceBeads(left);
    }
    // The angle comes from the clock and is not summed up, so it does not drift: at 10 seconds 3.5
    // turns leave 0.5, or 180 degrees. Without a render device the turning is skipped.
    if (left > 0 && RenderDevice::Current())
        if (Transform* orbit = orbit_.get())
            orbit->SetLocalEulerAngles(
                {0, std::fmod(Time::time() * kTurnsPerSecond, 1.0f) * 360.0f, 0});
}

// The shields left spread evenly round the ring.
void ShieldLook::PlaceBeads(int32_t count) {
    for (size_t i = 0; i < listBead.size(); ++i) {
        GameObject* bead = listBead[i].get();
        if (!bead) continue;
        const bool shown = static_cast<int32_t>(i) < count;
        bead->SetActive(shown);
        if (!shown) continue;
        // Reached only for i < count, so count is at least 1 here. With 4 shields the beads stand
        // at 0, 90, 180 and 270 degrees, the first on +z and the second on +x; when one is used,
        // the remaining 3 move to 120 degrees apart.
        const float a = 2 * Mathf::PI * float(i) / float(count);
        bead->transform()->SetLocalPosition({radius_ * std::sin(a), 0, radius_ * std::cos(a)});
    }
}
