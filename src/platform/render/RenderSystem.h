#pragma once

#include <functional>
#include <vector>

#include "platform/engine/EngineSystem.h"
#include "platform/render/RenderView.h"

class Animator;
class BlobShadow;
class Camera;
class Light;
class ParticleSystem;
class Renderer;

// The render hook of the frame: ticks animators and particles on game time,
// then has every enabled camera draw, in increasing depth, through the
// current RenderDevice. Without a device (headless) nothing is drawn, and a
// camera with a target fills it with its background colour. Components
// register themselves while enabled; the lists are not owned.
class RenderSystem : public EngineSystem {
  public:
    // The current engine's render system, or null.
    static RenderSystem* Current();

    void Render() override;
    // Builds the view of one camera and draws it (if there is a device).
    void RenderCamera(Camera& camera);
    // What the camera would draw this frame, culled and sorted.
    RenderView BuildView(Camera& camera) const;

    void Register(Renderer* r) { renderers_.push_back(r); }
    void Unregister(Renderer* r) { Remove(renderers_, r); }
    void Register(Camera* c) { cameras_.push_back(c); }
    void Unregister(Camera* c) { Remove(cameras_, c); }
    void Register(Light* l) { lights_.push_back(l); }
    void Unregister(Light* l) { Remove(lights_, l); }
    void Register(BlobShadow* s) { shadows_.push_back(s); }
    void Unregister(BlobShadow* s) { Remove(shadows_, s); }
    void Register(ParticleSystem* p) { particles_.push_back(p); }
    void Unregister(ParticleSystem* p) { Remove(particles_, p); }
    void Register(Animator* a) { animators_.push_back(a); }
    void Unregister(Animator* a) { Remove(animators_, a); }

    // Called after a camera with a target drew into it (the widget layer
    // draws camera-space canvases there).
    void SetTargetOverlay(std::function<void(Camera&)> overlay) {
        targetOverlay_ = std::move(overlay);
    }

    const std::vector<Camera*>& cameras() const { return cameras_; }
    // Mesh slots drawn in the last frame, over all cameras.
    size_t lastDrawCount() const { return lastDrawCount_; }
    // Fighters' rigs are posed each frame; runs that draw nothing (the bot,
    // benchmarks) switch it off.
    bool posesRigs = true;
    // Labels over the fighters follow them on screen each fixed step; runs
    // that draw nothing switch it off too.
    bool placesLabels = true;
    // Buildings in the way of the view fade (the camera's ray each fixed
    // step, a trigger volume behind each block); runs that draw nothing
    // switch it off before the scene is built, which then leaves them out.
    bool fadesBuildings = true;

  private:
    template <class T>
    static void Remove(std::vector<T*>& list, T* item) {
        for (size_t i = 0; i < list.size(); ++i)
            if (list[i] == item) {
                list.erase(list.begin() + i);
                return;
            }
    }

    std::vector<Renderer*> renderers_;
    std::vector<Camera*> cameras_;
    std::vector<Camera*> order_;  // the enabled cameras of a frame, by depth
    std::vector<Light*> lights_;
    std::vector<BlobShadow*> shadows_;
    std::vector<ParticleSystem*> particles_;
    std::vector<Animator*> animators_;
    size_t lastDrawCount_ = 0;
    std::function<void(Camera&)> targetOverlay_;
};
