/*
 * Turns a scene's layout file into a running match. MatchScene::Build loads the layout and then
 * fills the new world in steps, and the GUIManager is the state those steps share: the player, the
 * fighters, the pickups and the indicators are stored there for later steps and for the screens.
 * The order matters, because the player has to head the fighter list before the tutorial adds
 * opponents, and the mode's driver and the indicators have to exist before ScreenScene::Build
 * looks for them. The tutorial form gets its course pieces last, once it has been built.
 * CheckLayouts reads the same files without building anything and holds them against the design
 * lists.
 */
#include "scenes/MatchScene.h"

#include <algorithm>

#include "match/AllNodes.h"
#include "match/CityBuilder.h"
#include "match/CombatTemplates.h"
#include "match/EndTut.h"
#include "match/Energy.h"
#include "match/GameManager.h"
#include "match/Indicator.h"
#include "match/IndicatorLayer.h"
#include "match/Leader.h"
#include "match/OnlineManager.h"
#include "match/PlayerController.h"
#include "match/TouchRotateSingle.h"
#include "match/TutManager.h"
#include "match/camFollower.h"
#include "persistence/GameContent.h"
#include "persistence/SceneLayout.h"
#include "platform/audio/AudioSystem.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/TweenPosition.h"
#include "presentation/CityLook.h"
#include "presentation/ClearViewer.h"
#include "presentation/CourseSigns.h"
#include "presentation/EnergyLook.h"
#include "scenes/FighterTemplates.h"
#include "scenes/ScreenScene.h"
#include "scenes/ZombieCityTemplates.h"
#include "screens/FormTutorial.h"
#include "screens/GUIManager.h"
#include "screens/SocialSharing.h"
#include "services/AppFlyerService.h"
#include "services/FireBaseManager.h"
#include "services/IronsourceServices.h"
#include "services/MaxManager.h"
#include "services/MobileNotificationManager.h"
#include "zombie_city/NextDayBooking.h"
#include "zombie_city/OfflineManager.h"

namespace {

// Each name is both the key a scene is registered under and the layout name given to
// SceneLayout::Load. Register and CheckLayouts walk this one list, so a scene added here is
// registered and checked together.
const char* kScenes[] = {"FormGamePlay_0", "FormGamePlay_1", "FormGamePlay_2", "FormZombieCity",
                         "FormTutorial"};

// The pose is set in world space after parenting, so a layout point means the same place whatever
// parent it is grouped under.
Transform* Marker(const SceneLayout::Point& p, Transform* parent) {
    GameObject* go = GameObject::Create(p.name, parent);
    go->transform()->SetPosition(p.position);
    go->transform()->SetEulerAngles({0, p.yaw, 0});
    return go->transform();
}

// Every list keeps the layout's order, so index g in nodes_Player is startGroups[g] in the file,
// and the same holds for the roaming and start nodes.
AllNodes* BuildNodes(const SceneLayout& layout) {
    GameObject* root = GameObject::Create("AllNodes");
    auto* nodes = root->AddComponent<AllNodes>();
    GameObject* moveAI = GameObject::Create("nodes_MoveAI", root->transform());
    // Roaming nodes are bare positions in the layout, so the name comes from the index and the yaw
    // is 0: the third one becomes Node_MoveAI_2.
    for (size_t i = 0; i < layout.nodesMoveAI.size(); ++i)
        nodes->nodes_MoveAI.push_back(Marker(
            {"Node_MoveAI_" + std::to_string(i), layout.nodesMoveAI[i], 0}, moveAI->transform()));
    GameObject* start = GameObject::Create("nodes_StartGame", root->transform());
    for (const auto& p : layout.nodesStartGame)
        nodes->nodes_StartGame.push_back(Marker(p, start->transform()));
    GameObject* groups = GameObject::Create("nodes_Player", root->transform());
    for (size_t g = 0; g < layout.startGroups.size(); ++g) {
        GameObject* group =
            GameObject::Create("Node_StartPlayer_" + std::to_string(g), groups->transform());
        Node_StartPlayer entry;
        entry.node_Player = Marker(layout.startGroups[g].player, group->transform());
        for (const auto& z : layout.startGroups[g].zombies)
            entry.node_Zombie.push_back(Marker(z, group->transform()));
        nodes->nodes_Player.push_back(std::move(entry));
    }
    return nodes;
}

// Enough indicators for the largest fighter array any match can make.
size_t MaxFighters() {
    const GameContent& c = GameContent::instance();
    // The largest of three sources wins: with a leaderCount of 10, maps up to 20 and days up to
    // 15, the result is 20. The floor of 1 is applied before the cast, so a zero or negative count
    // can't turn into a huge size_t.
    int32_t most = c.gameManager.leaderCount;
    for (const auto& m : c.listMap) most = std::max(most, m.maxAI);
    for (const auto& city : c.listDataLevel)
        for (const auto& day : city.listLevel) most = std::max(most, day.maxEnemyExist);
    return static_cast<size_t>(std::max(most, 1));
}

// The tutorial's course: its opponents stand in the scene from the start
// (the tutorial form sets them up), with the guide arrows, the signs and the
// zones. The first zone swaps the first arrow for the one that rises past
// the opponents to the exit.
Transform* BuildCourse(const SceneLayout& layout, GUIManager& gui) {
    // Only the first start group is used here. Without the template the loop ends at once and the
    // course is still built, just with no opponents.
    const Template* leader = Resources::Load("Char_Leader");
    for (const auto& p : layout.startGroups.front().zombies) {
        if (!leader) break;
        GameObject* go = Instantiate(*leader, p.position, Quaternion::Euler(0, p.yaw, 0));
        go->SetName(p.name);
        auto* fighter = go->GetComponent<Leader>();
        // The id is the list's size before the push, so it equals the fighter's index in
        // listAllChar. The player already holds index 0, which gives the first opponent 1 and the
        // second 2.
        fighter->idChar = static_cast<int32_t>(gui.listAllChar.size());
        fighter->Hp = fighter->HpMax = GameContent::instance().gameManager.maxHP;
        gui.listAllChar.push_back(fighter);
    }
    GameObject* course = GameObject::Create("Course");
    const Color arrow = Color::FromBytes(255, 214, 64), sign = Color::FromBytes(255, 255, 255);
    // Objects made during the build are not found by name until it is over.
    GameObject *first = nullptr, *next = nullptr;
    for (const auto& p : layout.tutorial.arrows) {
        Transform* marker = Marker(p, course->transform());
        // The layout's names are the link to the swap below: an arrow with any other name is drawn
        // the same way but takes no part in it.
        if (p.name == "obj_Arrow_0") first = marker->gameObject();
        if (p.name == "obj_Arrow_2") next = marker->gameObject();
        // The moving part is a child, so the marker keeps its place and yaw while the arrow slides
        // in the marker's own space, from 1.5 back and 0.2 below up to the marker itself.
        GameObject* look = GameObject::Create("Look", marker);
        auto* rise = look->AddComponent<TweenPosition>();
        look->transform()->SetLocalScale(Vector3::one() * 2);
        rise->from = {0, -0.2f, -1.5f};
        rise->to = Vector3::zero();
        rise->duration = 0.6f;
        CityLook::Arrow(look->transform(), arrow);
    }
    // The first sign teaches running, the one before the opponents throwing.
    for (const auto& p : layout.tutorial.texts) {
        Transform* marker = Marker(p, course->transform());
        if (p.name == "obj_Text_0")
            CourseSigns::Drag(marker);
        else if (p.name == "obj_Text_2")
            CourseSigns::Release(marker);
        else
            CityLook::Patch(marker, Vector3::zero(), 1.2f, 0.4f, 0.025f, sign);
    }
    for (const auto& z : layout.tutorial.zones) {
        GameObject* zone =
            GameObject::Create("EndTut_" + std::to_string(z.id), course->transform());
        // The layout gives the centre of the zone's floor while the box is centred on its object,
        // so it is lifted by half its height: a zone 3 high at y 0 sits at 1.5 and spans 0 to 3.
        zone->transform()->SetPosition(z.center + Vector3(0, z.size.y * 0.5f, 0));
        auto* trigger = zone->AddComponent<BoxCollider>();
        trigger->SetIsTrigger(true);
        trigger->SetSize(z.size);
        auto* end = zone->AddComponent<EndTut>();
        end->id = z.id;
        // Only zone 0 drives the arrow swap. Every other zone gets the green patch and leaves the
        // loop body here, with its arrow fields untouched.
        if (z.id != 0) {
            // The finish line on the ground.
            CityLook::Patch(course->transform(), z.center, z.size.x, z.size.z, 0.02f,
                            Color::FromBytes(120, 220, 120));
            continue;
        }
        end->obj_Disable = first;
        end->obj_Enable = next;
        // The second arrow's slide is handed to the zone along with the arrow, so the zone has the
        // tween at hand when it shows the arrow.
        if (next)
            if (auto* rise = next->GetComponentInChildren<TweenPosition>())
                end->twn_Pos.push_back(rise);
    }
    // Hidden only after the loop, because the tween search above doesn't ask for inactive objects
    // and the arrow has to be active while it runs.
    if (next) next->SetActive(false);
    gui.gameObject()->AddComponent<TutManager>();
    return course->transform();
}

// The form holds the course's pieces; objects made during the build are
// not found by name until it is over, so they are looked up under their roots.
void HandCourseToForm(FormTutorial& form, Transform* city, Transform* course) {
    // A missing root or child gives null rather than an error, so a layout without one of these
    // pieces simply leaves that field of the form null.
    auto under = [](Transform* root, const char* name) -> GameObject* {
        Transform* t = root ? root->Find(name) : nullptr;
        return t ? t->gameObject() : nullptr;
    };
    form.obj_Wall_0 = under(city, "obj_Wall_0");
    form.obj_Arrow_0 = under(course, "obj_Arrow_0");
    form.obj_Text_0 = under(course, "obj_Text_0");
    form.obj_Text_1 = under(course, "obj_Text_1");
    form.obj_Arrow_2 = under(course, "obj_Arrow_2");
    form.obj_Text_2 = under(course, "obj_Text_2");
}

// The follow point trails the player; the rig under it starts in the menu
// framing and takes the others when asked; the camera sits under the rig.
void BuildCameraRig(const SceneLayout::CameraFraming& framing, Transform* player) {
    GameObject* follow = GameObject::Create("CameraFollow");
    GameObject* rig = GameObject::Create("CameraRig", follow->transform());
    float h = framing.height_1;
    // The rig starts in the first framing, set back in proportion to its height: a height of 20
    // with a rate of 0.65 gives z = -20 * 0.6 = -12. The follower below receives the same height,
    // rate and angle, so change them in the layout and not here.
    rig->transform()->SetLocalPosition({0, h, -h * (framing.rateXY_1 - 0.05f)});
    rig->transform()->SetLocalEulerAngles({framing.angle_1, 0, 0});
    GameObject* view = GameObject::Create("Main Camera", rig->transform());
    view->SetTag("MainCamera");
    view->transform()->SetLocalPosition(framing.cameraLocalPosition);
    auto* camera = view->AddComponent<Camera>();
    camera->fieldOfView = framing.fieldOfView;
    // With no render system at all the viewer is still added; only a system that is present and
    // has fadesBuildings off leaves it out.
    if (const RenderSystem* render = RenderSystem::Current(); !render || render->fadesBuildings)
        view->AddComponent<ClearViewer>();
    GameObject* shot = GameObject::Create("Shot Camera", rig->transform());
    shot->SetActive(false);
    // The follower sits on the rig and not on the camera, so the camera's own local offset from
    // the layout stays separate from the framing the follower works with.
    auto* follower = rig->AddComponent<camFollower>();
    follower->_camera = camera;
    follower->obj_Shot_Camera = shot;
    follower->target = player;
    follower->angle_1 = framing.angle_1;
    follower->rateXY_1 = framing.rateXY_1;
    follower->remapDistance_1 = {framing.height_1, 0};
    follower->angle_CharSkin = framing.angle_CharSkin;
    follower->rateXY_CharSkin = framing.rateXY_CharSkin;
    follower->remapDistance_CharSkin = {framing.height_CharSkin, 0};
    follower->angle_2 = framing.angle_2;
    follower->localPosition_2 = framing.localPosition_2;
    GameObject::Create("TouchRotateSingle")->AddComponent<TouchRotateSingle>();
}

std::string Fail(const SceneLayout& layout, const std::string& field, const std::string& rule) {
    return layout.file + ": " + field + ": " + rule;
}

// Arena: every start group seats the map's fighters.
bool CheckArena(const SceneLayout& layout, const Data_Map& map, std::string& error) {
    for (size_t g = 0; g < layout.startGroups.size(); ++g) {
        // maxAI counts the player, who has a separate point, so a map with maxAI 20 needs 19
        // zombie points in every group. Clamping at 0 before the cast keeps a maxAI of 0 from
        // wrapping to a huge need.
        size_t need = static_cast<size_t>(std::max(map.maxAI - 1, 0));
        if (layout.startGroups[g].zombies.size() < need) {
            error = Fail(layout, "$.startGroups[" + std::to_string(g) + "].zombies",
                         "needs at least " + std::to_string(need) + " points (maxAI " +
                             std::to_string(map.maxAI) + " of map " + std::to_string(map.id) +
                             ", less the player)");
            return false;
        }
    }
    if (layout.nodesMoveAI.size() < layout.energy.size()) {
        error = Fail(layout, "$.nodesMoveAI", "needs at least one roaming node per energy pickup");
        return false;
    }
    return true;
}

// Zombie City: four groups to draw from, two zombie points each, and enough
// start points for the largest day once a group's two are dropped.
bool CheckZombieCity(const SceneLayout& layout, std::string& error) {
    if (layout.startGroups.size() < 4) {
        error = Fail(layout, "$.startGroups", "needs at least 4 groups");
        return false;
    }
    // The busiest day of any city sets the limit, since all days are played on this one layout.
    int32_t most = 0;
    for (const auto& city : GameContent::instance().listDataLevel)
        for (const auto& day : city.listLevel) most = std::max(most, day.maxEnemyExist);
    for (size_t g = 0; g < layout.startGroups.size(); ++g) {
        const auto& zombies = layout.startGroups[g].zombies;
        std::string field = "$.startGroups[" + std::to_string(g) + "].zombies";
        if (zombies.size() < 2) {
            error = Fail(layout, field, "needs at least 2 points");
            return false;
        }
        // Counts the start points that the group doesn't also use. Points are matched by name and
        // not by position, so a shared point must carry the same name in both lists.
        size_t left = 0;
        for (const auto& p : layout.nodesStartGame)
            if (std::none_of(zombies.begin(), zombies.end(),
                             [&](const auto& z) { return z.name == p.name; }))
                ++left;
        // With 10 start points of which the group shares 2, left is 8: that passes the minimum of
        // 5 and gives room for 3 + 8 = 11, so a largest day of 11 passes and one of 12 fails.
        if (left < 5 || 3 + left < static_cast<size_t>(most)) {
            error = Fail(layout, "$.nodesStartGame",
                         "needs 5 points besides group " + std::to_string(g) + "'s and room for " +
                             std::to_string(most) + " fighters");
            return false;
        }
    }
    return true;
}

}  // namespace

// Stops at the first failure, so error describes one problem at a time. The design lists are read
// from GameContent, so they have to be loaded before this is called.
bool MatchScene::CheckLayouts(const std::string& contentDir, std::string& error) {
    for (const char* name : kScenes) {
        SceneLayout layout;
        if (!SceneLayout::Load(contentDir, name, layout, error)) return false;
        std::string scene = name;
        if (scene == "FormZombieCity") {
            if (!CheckZombieCity(layout, error)) return false;
            continue;
        }
        // Several maps may share a scene, and the layout has to suit each of them. The tutorial's
        // layout takes this path too, and is tested only if some map's formUI names it.
        for (const Data_Map& map : GameContent::instance().listMap)
            if (FormUINames[static_cast<size_t>(map.formUI)] == scene &&
                !CheckArena(layout, map, error))
                return false;
    }
    return true;
}

void MatchScene::Register() {
    FighterTemplates::Register();
    CombatTemplates::Register();
    ZombieCityTemplates::Register();
    // Only the builder is stored here; nothing is created until the scene is loaded. The captured
    // pointer refers to a string literal, which lives as long as the program.
    for (const char* name : kScenes) SceneManager::Register(name, [name] { Build(name); });
}

void MatchScene::CreateManagers() {
    GameObject::Create("GameManager")->AddComponent<GameManager>();
    GameObject::Create("FireBaseManager")->AddComponent<FireBaseManager>();
    GameObject::Create("MaxManager")->AddComponent<MaxManager>();
    GameObject::Create("IronsourceServices")->AddComponent<IronsourceServices>();
    GameObject::Create("AppFlyerService")->AddComponent<AppFlyerService>();
    GameObject::Create("MobileNotificationManager")->AddComponent<MobileNotificationManager>();
}

void MatchScene::Build(const std::string& sceneName) {
    SceneLayout layout;
    std::string error;
    // The layout is loaded before anything is created, so a bad file leaves a logged error and an
    // empty scene, not a half-built one.
    if (!SceneLayout::Load(Application::contentPath(), sceneName, layout, error)) {
        Debug::LogError(error);
        return;
    }
    CreateManagers();
    GameObject* screens = GameObject::Create("GUIManager");
    auto* gui = screens->AddComponent<GUIManager>();
    Transform* world = GameObject::Create("World")->transform();
    CityBuilder::Build(layout, world);
    BuildNodes(layout);

    PlayerController* player = FighterTemplates::CreatePlayer(nullptr);
    player->transform()->SetPosition(layout.player.position);
    player->transform()->SetEulerAngles({0, layout.player.yaw, 0});
    gui->playerInstance = player;
    // Replaces the list so that the player is at index 0. BuildCourse counts on this when it
    // numbers the opponents.
    gui->listAllChar = {player};
    SocialSharing::Create(player->transform());
    // A clip that can't be found is left out, so the death sound lists hold no null entries.
    if (auto die = AudioSystem::Clip("die_player")) gui->list_audio_Die = {die};
    for (const char* name : {"die_ai_1", "die_ai_2"})
        if (auto die = AudioSystem::Clip(name)) gui->list_audio_DieAI.push_back(die);

    GameObject* sun = GameObject::Create("Directional Light");
    sun->transform()->SetEulerAngles({55, -35, 0});
    sun->AddComponent<Light>()->intensity = 0.8f;
    BuildCameraRig(layout.camera, player->transform());

    GameObject* energies = GameObject::Create("Energies");
    for (size_t i = 0; i < layout.energy.size(); ++i) {
        GameObject* go = GameObject::Create("Energy_" + std::to_string(i), energies->transform());
        go->transform()->SetPosition(layout.energy[i]);
        go->SetTag("Energy");
        // The trigger belongs to the pickup itself and the picture to a child, so the trigger
        // stays in place while the picture slides.
        auto* trigger = go->AddComponent<SphereCollider>();
        trigger->SetIsTrigger(true);
        trigger->SetRadius(0.8f);
        auto* energy = go->AddComponent<Energy>();
        energy->collider = trigger;
        // The pickup rises out of the ground when it comes back.
        GameObject* look = GameObject::Create("Energy_3D", go->transform());
        auto* rise = look->AddComponent<TweenPosition>();
        rise->from = {0, -1, 0};
        rise->to = Vector3::zero();
        rise->duration = 0.3f;
        // Gives 0, 1/3, 2/3 and then 0 again, so neighbouring pickups differ: number 4 gets 1/3.
        // The cast comes before the division, which in integers would give 0 each time.
        EnergyLook::Build(look->transform(), static_cast<float>(i % 3) / 3);
        energy->obj_3D = look;
        energy->twn_Pos = rise;
        gui->listEnergy.push_back(energy);
    }
    // The match driver: Survival in the arenas, the zombies' in Zombie City,
    // where a day won books the next.
    if (sceneName == "FormZombieCity") {
        // The driver goes on the GUIManager's own object, before ScreenScene::Build, which looks
        // for OnlineManager there to connect the alive counter. The tutorial gets no driver here,
        // as BuildCourse adds its TutManager.
        screens->AddComponent<OfflineManager>();
        screens->AddComponent<NextDayBooking>();
    } else if (sceneName != "FormTutorial") {
        screens->AddComponent<OnlineManager>();
    }

    Transform* course = sceneName == "FormTutorial" ? BuildCourse(layout, *gui) : nullptr;

    // Has to come before ScreenScene::Build, which searches the GUIManager's children for
    // "indicatorCanvas".
    gui->listIndicator = IndicatorLayer::Build(screens->transform(), MaxFighters());
    ScreenScene::Build(sceneName, *gui);
    // The cast succeeds only for the tutorial's form, the one case in which course was built. It
    // has to follow ScreenScene::Build, which sets formCurrent.
    if (auto* form = dynamic_cast<FormTutorial*>(gui->formCurrent.get()))
        HandCourseToForm(*form, world->Find("City"), course);
}
