#pragma once

#include <cstdint>

class RenderTexture;
class Texture2D;
struct RenderView;

// The GPU behind rendering, provided by a window backend. None is current in
// headless runs: renderers and cameras still compute, nothing is drawn.
class RenderDevice {
  public:
    virtual ~RenderDevice() = default;

    // Set by the backend that owns the device; null when there is none.
    static RenderDevice* Current();
    static void SetCurrent(RenderDevice* device);
    // Size of the screen's framebuffer in pixels.
    static int ScreenWidth();
    static int ScreenHeight();

    virtual void Draw(const RenderView& view) = 0;
    // Reads RGBA bytes, rows bottom first. False when the target was never drawn.
    virtual bool ReadTarget(const RenderTexture& target, int x, int y, int w, int h,
                            uint8_t* out) = 0;
    virtual void ReadScreen(int x, int y, int w, int h, uint8_t* out) = 0;
    virtual void ReleaseTarget(uint64_t targetId) = 0;
    // The GPU texture name of a picture, uploading it when it changed.
    virtual uintptr_t TextureHandle(const Texture2D& texture) = 0;
};
