#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Sequence.h"

class Camera;
class Canvas_ScreenShot;
class RenderTexture;
class Texture2D;
class Transform;
struct Sprite;

// The scene's one sharing component: poses the player's fighter in front
// of the screenshot camera, renders it with the caption card into a picture
// kept in GameManager::ds, and shares the scene's picture as a PNG file.
// Without a GPU (headless) the picture is the camera's background.
class SocialSharing : public Component {
  public:
    static inline Ref<SocialSharing> instance;
    static constexpr const char* kFileName = "shared_img.png";

    Ref<Camera> cameraScreenShot;                    // disabled: it draws only when asked
    std::shared_ptr<Texture2D> texture_camera_shot;  // the latest picture
    std::shared_ptr<RenderTexture> renderTexture;    // the size of the camera's target
    Ref<Canvas_ScreenShot> canvas_ScreenShot;        // created on first use
    int32_t aniOld = 0;                              // the player's state before posing
    bool isComplete = false;                         // a picture has been taken
    std::shared_ptr<Sprite> picture;                 // the picture being shared
    std::shared_ptr<Texture2D> _temp;                // what is shared, made on the first share

    // Adds the sharing object to the scene and the screenshot camera in
    // front of `player`'s fighter, framing it whatever its size.
    static SocialSharing* Create(Transform* player);

    void Awake() override;

    Sequence TakeScreenShot();
    // Renders `camera` into a new picture of its target's size.
    std::shared_ptr<Texture2D> RTImage(Camera& camera);
    // Kept picture `index`, sized like the latest, pivot at the centre.
    std::shared_ptr<Sprite> Sprite_By_Index(int index) const;
    void ShareScreenShot();

    // `$XDG_CACHE_HOME/arena/shared_img.png`, else under `~/.cache/arena/`.
    static std::string SharedPath();

  private:
    Sequence Share();
};
