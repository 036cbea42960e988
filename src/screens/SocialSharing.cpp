/*
 * Photographs the player's fighter and hands the pictures out for browsing and sharing. Create
 * sets up the camera; TakeScreenShot poses the fighter, has RTImage render it, adds the picture to
 * GameManager::ds and raises isComplete, which the caller clears beforehand and waits on.
 * Sprite_By_Index wraps a kept picture for display. Share writes this scene's picture to a PNG
 * file and passes the path to the share sheet.
 */
#include "screens/SocialSharing.h"

#include <filesystem>
#include <fstream>

#include "match/Ani_Parameter.h"
#include "match/GameManager.h"
#include "match/PlayerController.h"
#include "match/camFollower.h"
#include "persistence/DataLoader.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "platform/render/Animator.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"
#include "platform/services/ShareSheet.h"
#include "platform/storage/CacheFolder.h"
#include "screens/Canvas_ScreenShot.h"
#include "screens/GUIManager.h"

namespace {

// A portrait picture, the size the share popup shows it at.
constexpr int kShotWidth = 720, kShotHeight = 960;
// A layer nothing else uses: the fighter moves to it for the picture.
constexpr int kShotLayer = 29;

PlayerController* Player() {
    GUIManager* gui = GUIManager::instance.get();
    return gui ? gui->playerInstance.get() : nullptr;
}

void ResetMainCamera() {
    if (camFollower* follower = camFollower::Instance.get()) follower->ResetMainCamera();
}

// Moves the fighter's parts to the picture's layer and back.
class OnShotLayer {
  public:
    explicit OnShotLayer(GameObject& fighter) { Move(*fighter.transform()); }
    // Gives each part its own former layer back, since the parts need not have shared one; parts
    // destroyed meanwhile are skipped.
    ~OnShotLayer() {
        for (auto& [object, layer] : saved_)
            if (GameObject* o = object.get()) o->SetLayer(layer);
    }

  private:
    // Notes a part's layer before overwriting it, then does the same for its children, so the
    // whole fighter moves.
    void Move(Transform& t) {
        saved_.emplace_back(t.gameObject(), t.gameObject()->layer());
        t.gameObject()->SetLayer(kShotLayer);
        for (int i = 0; i < t.childCount(); ++i) Move(*t.GetChild(i));
    }
    std::vector<std::pair<Ref<GameObject>, int>> saved_;
};

// Does nothing when the player has no animator or no entry for the idle parameter.
void SetIdle(PlayerController& player, bool idle) {
    auto it = player.dic_AniParams.find(Ani_Parameter::IsIdle);
    if (Animator* a = player.animator.get(); a && it != player.dic_AniParams.end())
        a->SetBool(it->second, idle);
}

}  // namespace

SocialSharing* SocialSharing::Create(Transform* player) {
    auto* self = GameObject::Create("SocialSharing")->AddComponent<SocialSharing>();
    // Under the fighter, so that the framing grows with it; in front of its
    // face once it turns to the camera (the turning part at 180 degrees).
    GameObject* eye = GameObject::Create("ScreenShotCamera", player);
    // Tilted 15 degrees down, the view drops about 7 units over the distance of 26 (26 * tan 15),
    // so it meets the fighter's axis about 3 units above its origin.
    eye->transform()->SetLocalPosition({0, 10.0f, -26.0f});
    eye->transform()->SetLocalEulerAngles({15, 0, 0});
    auto* camera = eye->AddComponent<Camera>();
    camera->fieldOfView = 34;
    // The fighter alone: it may stand with its face to a wall.
    camera->cullingMask = 1 << kShotLayer;
    camera->backgroundColor = Color::FromBytes(120, 190, 235);
    camera->SetEnabled(false);
    self->cameraScreenShot = camera;
    self->renderTexture = std::make_shared<RenderTexture>(kShotWidth, kShotHeight, 24);
    return self;
}

// The first component stays the instance; a later one destroys its own object and leaves
// `instance` alone.
void SocialSharing::Awake() {
    if (instance && instance.get() != this) {
        Destroy(gameObject());
        return;
    }
    instance = this;
}

// Each return path sets isComplete, also after a failure, because the share popup stays hidden
// until it is set.
Sequence SocialSharing::TakeScreenShot() {
    Camera* camera = cameraScreenShot.get();
    PlayerController* player = Player();
    if (!camera || !player || !renderTexture) {
        Debug::LogError("SocialSharing: no screenshot camera or player");
        isComplete = true;
        co_return;
    }
    // The camera needs a target before the card is shown for it. RTImage later takes the size from
    // this one and renders into a fresh texture.
    camera->targetTexture = std::make_shared<RenderTexture>(
        renderTexture->width(), renderTexture->height(), renderTexture->depth());
    if (Transform* turn = player->tran_Rotate.get()) turn->SetLocalEulerAngles({0, 180, 0});
    // Loaded once and reused; if the template is missing, the picture is taken without a card.
    if (!canvas_ScreenShot)
        if (const Template* t = Resources::Load(Canvas_ScreenShot::kTemplate))
            canvas_ScreenShot = Instantiate(*t)->GetComponent<Canvas_ScreenShot>();
    const GameSave* save = DataLoader::gameSave.get();
    if (Canvas_ScreenShot* card = canvas_ScreenShot.get())
        card->Show(save ? save->user_name : "", player->point_gold, *camera);
    // Noted before StartShot changes the pose, because EndShot gets it back at the end.
    aniOld = static_cast<int32_t>(player->ani);
    if (player->ani == Ani_State::Idle) {
        // Off and on again: the idle pose starts from its beginning.
        SetIdle(*player, false);
        // Without a pause between the two calls the animator could miss the change and carry on
        // with the running idle.
        co_await Wait(0.2f);
        SetIdle(*player, true);
    }
    // Held as a Ref because the fighter or the camera may be gone after the wait below.
    Ref<PlayerController> posed = player;
    player->StartShot();
    co_await Wait(0.2f);
    if (!cameraScreenShot || !posed) {
        isComplete = true;
        co_return;
    }
    {
        // Lives for the one render: the closing brace puts the fighter back on its own layers
        // before the sequence goes on.
        OnShotLayer alone(*posed->gameObject());
        texture_camera_shot = RTImage(*cameraScreenShot);
    }
    if (GameManager* gm = GameManager::instance.get()) gm->AddTextureOnList(texture_camera_shot);
    // The card is part of the picture only; without a target it would draw on the screen.
    if (canvas_ScreenShot) canvas_ScreenShot->gameObject()->SetActive(false);
    // Raised after the picture has joined the list, so that the waiting popup counts it and opens
    // on it.
    isComplete = true;
    posed->EndShot(aniOld);
}

// Takes the size from the camera's present target, or 720 by 960 without one. Afterwards the
// camera has no target and the main camera is reset, so a new shot has to set the target again.
std::shared_ptr<Texture2D> SocialSharing::RTImage(Camera& camera) {
    const int w = camera.targetTexture ? camera.targetTexture->width() : kShotWidth;
    const int h = camera.targetTexture ? camera.targetTexture->height() : kShotHeight;
    auto target = std::make_shared<RenderTexture>(w, h, 24);
    auto shot = std::make_shared<Texture2D>(w, h);
    camera.targetTexture = target;
    camera.Render();
    // ReadPixels copies from the active render texture, so the target must be active here and is
    // released below.
    RenderTexture::SetActive(target.get());
    shot->ReadPixels(Rect(0, 0, float(w), float(h)), 0, 0);
    // Blending leaves the target's alpha as it may; a picture is opaque.
    auto& px = shot->rawData();
    // Four bytes a pixel with alpha last: indices 3, 7, 11 and so on.
    for (size_t i = 3; i < px.size(); i += 4) px[i] = 255;
    // The edited pixels reach the texture's drawn copy only through Apply.
    shot->Apply();
    camera.targetTexture = nullptr;
    RenderTexture::SetActive(nullptr);
    ResetMainCamera();
    return shot;
}

// Gives null for an index outside the list or an empty slot, so the popup can ask with index 0
// when nothing is kept.
std::shared_ptr<Sprite> SocialSharing::Sprite_By_Index(int index) const {
    const GameManager* gm = GameManager::instance.get();
    if (!gm || index < 0 || size_t(index) >= gm->ds.size() || !gm->ds[size_t(index)])
        return nullptr;
    const auto& texture = gm->ds[size_t(index)];
    // Falls back to the kept texture's own size while this scene has no picture yet.
    const float w = float(texture_camera_shot ? texture_camera_shot->width() : texture->width());
    const float h = float(texture_camera_shot ? texture_camera_shot->height() : texture->height());
    return Sprite::Create(texture, Rect(0, 0, w, h), {0.5f, 0.5f}, 100);
}

void SocialSharing::ShareScreenShot() {
    StartSequence(Share());
}

std::string SocialSharing::SharedPath() {
    return (std::filesystem::path(CacheFolder::Resolve("arena")) / kFileName).string();
}

Sequence SocialSharing::Share() {
    // The copy is made once; later shares encode the same one again.
    if (!_temp) {
        if (!texture_camera_shot) {
            Debug::LogError("SocialSharing: no picture to share");
            co_return;
        }
        _temp = std::make_shared<Texture2D>(*texture_camera_shot);
        _temp->Apply();
        picture = Sprite::Create(_temp, Rect(0, 0, float(_temp->width()), float(_temp->height())),
                                 {0, 0}, 100);
    }
    co_await EndOfFrame();
    const std::string path = SharedPath();
    const std::vector<uint8_t> png = _temp->EncodeToPNG();
    // Replaces the file of an earlier share, since the path is fixed.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
    out.close();
    // Tested after close, so that a failed open, write or final flush is caught here and no broken
    // file reaches the share sheet.
    if (!out || png.empty()) {
        Debug::LogError("SocialSharing: cannot write " + path);
        co_return;
    }
    Debug::Log("___________path:" + path);
    ShareSheet::Share(path, "Subject goes here", "", "");
}
