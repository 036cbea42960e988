// Shows every character skin on a fighter of the same colour and weapon, in
// a grid on the first arena's ground under its match camera, and writes one
// frame as a PNG, so that the skins can be told apart by eye. The field of
// view is vertical, so a fighter takes the share of the window's height it
// takes in a match; a wider window only shows more of the grid:
//   xvfb-run -a -s "-screen 0 1200x2400x24" skins_look 1080x960 match /tmp/skins.png
// Views: match (the match framing, the fighters turned towards the camera),
// back (the same, turned away). A larger window of the same shape is the
// same view in more pixels, for a closer look at a part of it.
// Each fighter is labelled with its skin's index; the legend goes to stdout.
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "LookWindow.h"
#include "kit/ScreenKit.h"
#include "match/Leader.h"
#include "persistence/DataLoader.h"
#include "persistence/GameContent.h"
#include "persistence/SceneLayout.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/ui/Canvas.h"
#include "presentation/CharacterModel.h"
#include "presentation/CityLook.h"
#include "scenes/FighterTemplates.h"

namespace {

// Rows far enough apart that a fighter's head clears the feet of the row
// behind it; seven across fit a window a little wider than tall.
constexpr int kColumns = 7;
constexpr float kAcross = 3.2f;     // units between fighters in a row
constexpr float kDeep = 6.0f;       // units between rows
constexpr float kFar = 4.5f;        // the grid's centre, beyond the camera's aim
constexpr int32_t kBodyColour = 3;  // a new player's colour
constexpr int32_t kGun = 0, kGunSkin = 1;

// The first arena's ground under the grid: pavement with a street and a
// grass square, so every skin is seen on each of the ground's colours.
void Ground(const SceneLayout& layout) {
    Transform* ground = GameObject::Create("Ground")->transform();
    CityLook::Patch(ground, Vector3::zero(), 80, 80, 0.0f, layout.pavementColor);
    CityLook::Patch(ground, {-kAcross * 1.5f, 0, 0}, layout.streetWidth, 80, 0.01f,
                    layout.streetColor);
    CityLook::Patch(ground, {kAcross * 2, 0, kDeep}, kAcross * 2, kDeep * 3, 0.015f,
                    layout.groundColor);
}

// The match rig over the origin, as over a player standing there.
Camera* MatchCamera(const SceneLayout::CameraFraming& framing) {
    GameObject* rig = GameObject::Create("CameraRig");
    rig->transform()->SetPosition(framing.localPosition_2);
    rig->transform()->SetEulerAngles({framing.angle_2, 0, 0});
    GameObject* view = GameObject::Create("Main Camera", rig->transform());
    view->transform()->SetLocalPosition(framing.cameraLocalPosition);
    auto* camera = view->AddComponent<Camera>();
    camera->fieldOfView = framing.fieldOfView;
    return camera;
}

Vector3 Slot(int i, int count) {
    const int rows = (count + kColumns - 1) / kColumns;
    const int row = i / kColumns, column = i % kColumns;
    return {(static_cast<float>(column) - (kColumns - 1) * 0.5f) * kAcross, 0,
            kFar + ((rows - 1) * 0.5f - static_cast<float>(row)) * kDeep};
}

Leader* Dress(int32_t skin, Vector3 at, float yaw) {
    GameObject* go = Instantiate(*Resources::Load("Char_Leader"), at, Quaternion::identity());
    go->transform()->SetEulerAngles({0, yaw, 0});
    auto* fighter = go->GetComponent<Leader>();
    fighter->SetEnabled(false);  // stands still: no mind, only the idle pose
    fighter->idChar = 1 + skin;
    fighter->idMaterial = kBodyColour;
    fighter->idCharSkin = skin;
    const WeaponData& gun = GameContent::instance().listWeapon[kGun];
    fighter->characterModel->SetWeaponModel(gun.rightHandObject, fighter->color, kGun, kGunSkin,
                                            fighter->idChar);
    fighter->characterModel->SetSkinModel(skin);
    return fighter;
}

// The skin's index under each fighter's feet.
void Labels(const Camera& camera, const std::vector<Leader*>& fighters) {
    GameObject* canvas = ScreenKit::CreateCanvas("Labels")->gameObject();
    GameObject* fill = ScreenKit::Fill(canvas, "Fill");
    for (size_t i = 0; i < fighters.size(); ++i) {
        Vector3 v = camera.WorldToViewportPoint(fighters[i]->transform()->position());
        GameObject* at = ScreenKit::Widget(fill, "At", {v.x, v.y}, {0, 0}, {0, 0});
        ScreenKit::Label(at, std::to_string(i), 30, {0.5f, 0.5f}, {0, -22}, {90, 36});
    }
}

}  // namespace

int main(int argc, char** argv) {
    LookWindow::Args args;
    if (!LookWindow::ReadArgs(argc, argv, "usage: skins_look WIDTHxHEIGHT match|back OUT.png",
                              args))
        return 2;
    const std::string& view = args.view;
    if (view != "match" && view != "back") {
        std::fprintf(stderr, "skins_look: unknown view %s\n", view.c_str());
        return 2;
    }
    constexpr int kFrame = 30;
    Application::SetContentPath(ARENA_CONTENT_DIR);
    std::string error;
    SceneLayout layout;
    if (!GameContent::Load(ARENA_CONTENT_DIR, error) ||
        !SceneLayout::Load(ARENA_CONTENT_DIR, "FormGamePlay_0", layout, error)) {
        std::fprintf(stderr, "skins_look: %s\n", error.c_str());
        return 1;
    }
    DataLoader::gameSave = std::make_shared<GameSave>();
    DataLoader::gameSave->idMode = 1;
    Engine engine;
    if (!LookWindow::Open(engine, "skins_look", args, kFrame)) return 1;
    FighterTemplates::Register();

    Ground(layout);
    GameObject* sun = GameObject::Create("Directional Light");
    sun->transform()->SetEulerAngles({55, -35, 0});
    sun->AddComponent<Light>()->intensity = 0.8f;
    const Camera* camera = MatchCamera(layout.camera);

    const auto& skins = GameContent::instance().listCharSkin;
    const int count = static_cast<int>(skins.size());
    const float yaw = view == "back" ? 20.0f : 200.0f;
    std::vector<Leader*> fighters;
    for (int i = 0; i < count; ++i) {
        fighters.push_back(Dress(i, Slot(i, count), yaw));
        std::printf("%2d %s %s\n", i, skins[static_cast<size_t>(i)].keyID.c_str(),
                    skins[static_cast<size_t>(i)].nameCharSkin.c_str());
    }
    for (int frame = 0; frame <= kFrame; ++frame) {
        engine.Frame(1.0 / 60);
        if (frame == 0) Labels(*camera, fighters);
    }
    engine.NotifyQuit();
    return 0;
}
