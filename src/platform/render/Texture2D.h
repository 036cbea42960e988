#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Color.h"
#include "platform/render/Rect.h"

enum class FilterMode { Point, Bilinear };
enum class TextureWrapMode { Repeat, Clamp };

// An RGBA 8-bit picture in memory, row 0 at the bottom. Shared by
// shared_ptr; call Apply after changing pixels so the GPU copy is refreshed.
class Texture2D {
  public:
    // Sizes below 1 become 1. Starts opaque white.
    Texture2D(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    // Out-of-range coordinates are clamped to the edge.
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color color);
    void Fill(Color color);
    // Four bytes per pixel, rows bottom first.
    const std::vector<uint8_t>& rawData() const { return pixels_; }
    std::vector<uint8_t>& rawData() { return pixels_; }
    void Apply() { ++version_; }

    // Copies `source` (pixels, origin bottom left) of the active render
    // target (RenderTexture::active, or the screen when none) to (destX, destY).
    // Parts outside either picture are skipped.
    void ReadPixels(Rect source, int destX, int destY);

    // The picture as a PNG file's bytes (top row first, as PNG stores it).
    std::vector<uint8_t> EncodeToPNG() const;

    std::string name;
    FilterMode filterMode = FilterMode::Bilinear;
    TextureWrapMode wrapMode = TextureWrapMode::Repeat;

    uint64_t id() const { return id_; }
    uint64_t version() const { return version_; }

  private:
    int width_, height_;
    std::vector<uint8_t> pixels_;
    uint64_t id_;
    uint64_t version_ = 1;
};
