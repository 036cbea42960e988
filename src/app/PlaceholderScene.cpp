/*
 * Assembles the whole demo scene in one call: city, light, player, camera, canvas, the other
 * fighters, title and button. The order follows the pointers handed on: the camera needs the
 * player's transform, and the name tags need both canvas and camera. Afterwards the components
 * move things by themselves, and the listeners set up at the end tie the button to its sound and
 * bounce and to the player's particles and dance.
 */
#include "app/PlaceholderScene.h"

#include <cmath>
#include <memory>
#include <string>

#include "app/PlaceholderCity.h"
#include "app/PlaceholderFollow.h"
#include "app/PlaceholderNameTag.h"
#include "app/PlaceholderRunner.h"
#include "app/PlaceholderWanderer.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Animator.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshFactory.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/PrimitiveFighter.h"
#include "platform/render/Sprite.h"
#include "platform/render/TextureFactory.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/TweenScale.h"

namespace {

const Color kFighterColours[] = {Color::FromBytes(40, 120, 255), Color::FromBytes(255, 70, 70),
                                 Color::FromBytes(255, 190, 30), Color::FromBytes(60, 200, 90),
                                 Color::FromBytes(190, 90, 230), Color::FromBytes(255, 130, 40),
                                 Color::FromBytes(30, 200, 210), Color::FromBytes(250, 100, 170)};

// An axe: wooden handle in slot 0, steel head in slot 1, edge in slot 2.
void AttachAxe(Transform* hand) {
    // The mesh is built on the first call and shared by every axe, while the materials are new
    // each time. The last argument of each Add is the slot, which has to match the order in
    // SetMaterials.
    static auto mesh =
        MeshBuilder()
            .Add(*MeshFactory::Box(), Matrix4x4::TRS({0, 0, 0}, {}, {0.06f, 0.56f, 0.06f}), 0)
            .Add(*MeshFactory::Box(), Matrix4x4::TRS({0.09f, 0.22f, 0}, {}, {0.16f, 0.14f, 0.04f}),
                 1)
            .Add(*MeshFactory::Box(), Matrix4x4::TRS({0.18f, 0.22f, 0}, {}, {0.03f, 0.17f, 0.045f}),
                 2)
            .Build("Axe");
    GameObject* axe = GameObject::Create("Axe", hand);
    // The handle is modelled along y; this quarter turn about x lays it along the z axis of the
    // hand.
    axe->transform()->SetLocalEulerAngles({90, 0, 0});
    auto* r = axe->AddComponent<MeshRenderer>();
    r->SetMesh(mesh);
    r->SetMaterials({std::make_shared<Material>(Color::FromBytes(150, 100, 60)),
                     std::make_shared<Material>(Color::FromBytes(170, 180, 195)),
                     std::make_shared<Material>(Color::FromBytes(240, 245, 255))});
}

// Puts the anchor on a single point of the parent, so the position is an offset from that point
// and the size is absolute.
GameObject* Widget(const char* name, Transform* parent, Vector2 anchor, Vector2 position,
                   Vector2 size) {
    GameObject* o = GameObject::Create(name, parent);
    auto* rt = o->AddComponent<RectTransform>();
    rt->SetAnchorPoint(anchor);
    rt->SetAnchoredPosition(position);
    rt->sizeDelta = size;
    return o;
}

Text* Label(Transform* parent, const std::string& text, float size, Color colour,
            Vector2 offset = {}) {
    GameObject* o = Widget("Label", parent, {0.5f, 0.5f}, offset, {0, 0});
    auto* rt = o->GetComponent<RectTransform>();
    // Spreading the anchors to the parent's corners makes the zero size mean "as large as the
    // parent", so the label fills it and the offset merely shifts it.
    rt->anchorMin = {0, 0};
    rt->anchorMax = {1, 1};
    auto* t = o->AddComponent<Text>();
    t->text = text;
    t->fontSize = size;
    t->color = colour;
    return t;
}

void NameTag(Transform* canvas, Camera* camera, Transform* target, const std::string& name,
             Color colour) {
    // The zero position is provisional, as PlaceholderNameTag places the tag anew in each
    // LateUpdate. It expects the lower left anchor used here.
    GameObject* tag = Widget("NameTag", canvas, {0, 0}, {}, {220, 56});
    auto* bg = tag->AddComponent<Image>();
    bg->color = Color(0, 0, 0, 0.35f);
    bg->cornerRadius = 20;
    // Tags drift across the play area; if they took presses, a drag begun on one would count as a
    // widget press and would not steer the player.
    bg->raycastTarget = false;
    Label(tag->transform(), name, 36, colour);
    auto* follow = tag->AddComponent<PlaceholderNameTag>();
    follow->target = target;
    follow->camera = camera;
}

}  // namespace

void PlaceholderScene::Build(const Options& options) {
    PlaceholderCity::Build(options.buildings, options.seed);

    GameObject* sun = GameObject::Create("Directional Light");
    sun->transform()->SetEulerAngles({55, -35, 0});
    sun->AddComponent<Light>()->intensity = 0.8f;

    GameObject* player = GameObject::Create("Player");
    // The returned parts are used below: the right hand holds the axe and the animator goes to the
    // runner.
    PrimitiveFighter body = PrimitiveFighter::Build(*player, kFighterColours[0]);
    AttachAxe(body.rightHand);
    // On the crossing next to the central square.
    const float pitch = PlaceholderCity::kBlock + PlaceholderCity::kStreet;
    player->transform()->SetPosition({pitch / 2, 0, pitch / 2});
    auto* runner = player->AddComponent<PlaceholderRunner>();
    runner->animator = body.animator;
    auto* burst = player->AddComponent<ParticleSystem>();
    // Stays quiet until the button's click plays it.
    burst->playOnAwake = false;
    burst->startColor = Color::FromBytes(255, 220, 60);
    burst->burstCount = 30;

    GameObject* rig = GameObject::Create("Main Camera");
    rig->SetTag("MainCamera");
    auto* camera = rig->AddComponent<Camera>();
    camera->fieldOfView = 50;
    camera->backgroundColor = Color::FromBytes(150, 210, 250);
    auto* follow = rig->AddComponent<PlaceholderFollow>();
    follow->target = player->transform();
    follow->offset = {0, 36, -21};
    // Starting at the wanted place avoids a visible glide from the origin in the first frames.
    rig->transform()->SetPosition(player->transform()->position() + follow->offset);
    // The player lies about 60 degrees below the horizontal from here (36 down, 21 forward), so a
    // tilt of 58 shows it just below the middle of the screen.
    rig->transform()->SetEulerAngles({58, 0, 0});

    GameObject* canvasObject = GameObject::Create("Canvas");
    canvasObject->AddComponent<Canvas>();
    Transform* canvas = canvasObject->transform();
    // Counting starts at 1 because the player is one of the fighters: a setting of 8 makes seven
    // wanderers, and 1 or less makes none.
    for (int i = 1; i < options.fighters; ++i) {
        GameObject* f = GameObject::Create("Fighter");
        // Colours repeat after eight, so fighter 8 looks like the player again.
        PrimitiveFighter look = PrimitiveFighter::Build(*f, kFighterColours[i % 8]);
        AttachAxe(look.rightHand);
        auto* w = f->AddComponent<PlaceholderWanderer>();
        float a = i * 2.39996f;  // golden angle spreads them evenly
        // The square root keeps the spacing roughly even as the spiral grows: the radius is 9.2
        // for i = 1 and 11.4 for i = 4.
        float r = 7.0f + 2.2f * std::sqrt(float(i));
        w->centre = Vector3{pitch / 2, 0, pitch / 2} + Vector3{r * std::cos(a), 0, r * std::sin(a)};
        // Cycles through 2.5, 3.5 and 1.5, so neighbours do not walk equal circles.
        w->radius = 1.5f + (i % 3);
        w->animator = look.animator;
        f->transform()->SetPosition(w->centre);
        // Only the first fighters get a tag; the player's own is added after the loop and does not
        // count towards the limit.
        if (i <= options.nameTags)
            NameTag(canvas, camera, f->transform(), "选手" + std::to_string(i),
                    kFighterColours[i % 8]);
    }
    NameTag(canvas, camera, player->transform(), "昵称", Color::white());

    GameObject* title = Widget("Title", canvas, {0.5f, 1}, {0, -300}, {900, 200});
    // A translucent dark copy, shifted by 6 units on both axes, serves as a shadow; it is created
    // first so that the bright text comes on top.
    Label(title->transform(), "开始!", 150, Color::FromBytes(40, 40, 60, 120), {6, -6});
    Label(title->transform(), "开始!", 150, Color::FromBytes(255, 235, 80));
    auto* pop = title->AddComponent<TweenScale>();
    pop->from = {0.3f, 0.3f, 1};
    pop->to = {1, 1, 1};
    pop->duration = 0.45f;
    pop->PlayAToZ();

    GameObject* button = Widget("Button", canvas, {0.5f, 0}, {0, 260}, {460, 150});
    auto* face = button->AddComponent<Image>();
    face->sprite = Sprite::Create(TextureFactory::RoundedRect(92, 30, 14));
    face->color = Color::FromBytes(255, 120, 60);
    Label(button->transform(), "跳舞", 72, Color::white());
    auto* press = button->AddComponent<Button>();
    press->targetGraphic = face;
    auto* bounce = button->AddComponent<TweenScale>();
    bounce->from = {1, 1, 1};
    bounce->to = {1.15f, 1.15f, 1};
    bounce->duration = 0.12f;
    auto* click = button->AddComponent<AudioSource>();
    click->clip = AudioSystem::Clip("click");
    // The listeners outlive this function and hold Refs, which they can test before use in case a
    // component has been destroyed.
    Ref<TweenScale> bounceRef = bounce;
    bounce->onFinished.AddListener([bounceRef] {
        // Reacts to the end of the forward run only. The way back finishes too, and without the
        // direction check it would start another reverse run each time.
        if (bounceRef && bounceRef->direction() > 0) bounceRef->PlayReverse();
    });
    Ref<PlaceholderRunner> runnerRef = runner;
    Ref<AudioSource> clickRef = click;
    Ref<ParticleSystem> burstRef = burst;
    // The capture copies the Refs, since the local variables are gone by the time of a click. Each
    // is tested separately, so losing one leaves the other effects working.
    press->onClick.AddListener([=] {
        if (clickRef) clickRef->Play();
        if (bounceRef) bounceRef->PlayAToZ();
        if (burstRef) burstRef->Play();
        if (runnerRef) runnerRef->dancing = !runnerRef->dancing;
    });
}
