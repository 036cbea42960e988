/*
 * Makes a boss's portrait sprite by describing a shot and handing it to ModelPicture. The shot
 * pairs a builder, which poses a zombie fighter on a stage and hangs the picture's model on its
 * head, with a flat painter for runs that draw nothing. The hat's placement and the body colour
 * are both read from GameContent when the stage is built.
 */
#include "screens/BossPortrait.h"

#include <string>

#include "kit/IconCanvas.h"
#include "persistence/GameContent.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/PrimitiveFighter.h"
#include "presentation/ModelPicture.h"
#include "presentation/SkinModel.h"
#include "presentation/ZombieLook.h"

namespace {
using C = IconCanvas;

constexpr int32_t kZombieColour = 5;  // the body colour every zombie wears

// The first boss whose sprite names this picture wins; null means none does, and StageBoss then
// uses a neutral placement.
const Data_Boss* LookOf(const PictureData& picture) {
    for (const Data_Boss& boss : GameContent::instance().listDataBoss)
        if (boss.sprite_Boss == picture.name) return &boss;
    return nullptr;
}

// A colour list too short to hold entry 5 gives a fixed green instead.
Color ZombieBody() {
    const auto& colours = GameContent::instance().gameManager.listColorsChar;
    return size_t(kZombieColour) < colours.size() ? colours[size_t(kZombieColour)]
                                                  : Color::FromBytes(105, 167, 52);
}

// The boss on the stage, turned a little towards the camera's side, as a
// portrait sits.
void StageBoss(GameObject& stage, const PictureData& picture) {
    GameObject* boss = GameObject::Create("Boss", stage.transform());
    boss->transform()->SetLocalEulerAngles({0, 18, 0});
    PrimitiveFighter look = PrimitiveFighter::Build(*boss, ZombieBody());
    Transform* model = look.model->transform();
    ZombieLook::Slouch(*model);
    SkinModel head;
    head.tran_Container = model->Find("Hips/Body/Head");
    const Data_Boss* pose = LookOf(picture);
    // Without a head nothing is attached; without a boss entry the hat sits at zero offset and
    // rotation with scale 1.
    if (head.tran_Container)
        head.AttachPart(picture.model, pose ? pose->pos_Hat : Vector3::zero(),
                        pose ? pose->rot_Hat : Vector3::zero(), pose ? pose->sca_Hat : 1);
}

// A zombie's head in a hat, flat, for runs that draw nothing.
void PaintStandIn(IconCanvas& c) {
    const Color rim = Color::FromBytes(24, 28, 48, 230);
    const Color skin = Color::FromBytes(158, 196, 120);
    const Color hat = Color::FromBytes(40, 40, 52);
    C::Shape head = C::Circle({0.5f, 0.44f}, 0.26f);
    C::Shape crown = C::Union(C::Box({0.5f, 0.74f}, {0.17f, 0.13f}, 0.03f),
                              C::Box({0.5f, 0.63f}, {0.3f, 0.035f}, 0.03f));
    // The rim is the joined outline grown by 0.035 and goes first, so that the fills after it
    // leave that edge showing.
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
    ModelPicture::Shot shot;
    shot.key = "boss:" + picture.name;
    shot.background = picture.background;
    // Holds the picture by reference, so the picture must outlive any run of this builder.
    shot.build = [&picture](GameObject& stage) { StageBoss(stage, picture); };
    shot.standIn = PaintStandIn;
    shot.eye = {0.45f, 1.1f, 2.6f};
    shot.target = {0, 1.22f, 0.1f};
    shot.fieldOfView = 26;
    shot.faceLight = true;
    return ModelPicture::Get(shot);
}
