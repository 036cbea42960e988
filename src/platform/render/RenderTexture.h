#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/Color.h"

// An off-screen render target: a colour picture of `width` x `height`
// pixels with a depth buffer of `depth` bits (0, 16 or 24). Cameras draw
// into it; Texture2D::ReadPixels reads it back. Without a GPU (headless)
// it keeps a picture in memory that a camera fills with its background.
class RenderTexture {
  public:
    RenderTexture(int width, int height, int depth = 24);
    ~RenderTexture();
    RenderTexture(const RenderTexture&) = delete;
    RenderTexture& operator=(const RenderTexture&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    int depth() const { return depth_; }

    // The target ReadPixels reads; null means the screen. Not owned.
    static RenderTexture* active();
    static void SetActive(RenderTexture* target);

    // Reads a block (clipped by the caller) as RGBA bytes, rows bottom first.
    void Read(int x, int y, int w, int h, uint8_t* out) const;
    // The in-memory picture used when there is no GPU.
    void FillMemory(Color color);

    uint64_t id() const { return id_; }

  private:
    int width_, height_, depth_;
    uint64_t id_;
    std::vector<uint8_t> memory_;
};
