/*
 * Stores pixels as a flat byte array, four bytes each, and converts to and from float colours at
 * its edges. Reading from the screen or a render target goes through a temporary block that is
 * clipped against the source first and against this picture afterwards. Writing pixels does not
 * change the version; that is left to Apply.
 */
#include "platform/render/Texture2D.h"

#include <stb_image_write.h>

#include <algorithm>
#include <atomic>
#include <cmath>

#include "platform/render/RenderDevice.h"
#include "platform/render/RenderTexture.h"

namespace {
std::atomic<uint64_t> g_nextTextureId{1};

uint8_t ToByte(float v) {
    // Adding 0.5 rounds to nearest instead of down: 0.5 gives 127.5 + 0.5 = 128. Values outside
    // 0..1 are clamped first, so the cast can't overflow.
    return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

// The PNG writer may call this several times for one picture, so each piece is appended to the
// vector passed as context.
void AppendBytes(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<uint8_t>*>(context);
    auto* bytes = static_cast<uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
}
}  // namespace

Texture2D::Texture2D(int width, int height)
    : width_(std::max(1, width)),
      height_(std::max(1, height)),
      pixels_(size_t(width_) * height_ * 4, 255),
      id_(g_nextTextureId++) {}

Color Texture2D::GetPixel(int x, int y) const {
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    const uint8_t* p = &pixels_[(size_t(y) * width_ + x) * 4];
    return Color::FromBytes(p[0], p[1], p[2], p[3]);
}

void Texture2D::SetPixel(int x, int y, Color c) {
    // Unlike GetPixel, a position outside is ignored, not clamped, so drawing past the border does
    // not smear the edge.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    uint8_t* p = &pixels_[(size_t(y) * width_ + x) * 4];
    p[0] = ToByte(c.r);
    p[1] = ToByte(c.g);
    p[2] = ToByte(c.b);
    p[3] = ToByte(c.a);
}

void Texture2D::Fill(Color c) {
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) SetPixel(x, y, c);
}

void Texture2D::ReadPixels(Rect source, int destX, int destY) {
    RenderTexture* target = RenderTexture::active();
    // Rounds down for negative positions too: -0.5 becomes -1, where a plain cast would give 0.
    int sx = static_cast<int>(std::floor(source.x)), sy = static_cast<int>(std::floor(source.y));
    int w = static_cast<int>(source.width), h = static_cast<int>(source.height);
    if (w <= 0 || h <= 0) return;
    std::vector<uint8_t> read(size_t(w) * h * 4, 0);
    int srcW, srcH;
    if (target) {
        srcW = target->width();
        srcH = target->height();
    } else {
        srcW = RenderDevice::ScreenWidth();
        srcH = RenderDevice::ScreenHeight();
    }
    // Clip the source rectangle to the target.
    int x0 = std::max(sx, 0), y0 = std::max(sy, 0);
    // The far edges are exclusive. A source at x = -2 with width 5 on a 10 pixel wide target
    // leaves x0 = 0 and x1 = 3, three columns.
    int x1 = std::min(sx + w, srcW), y1 = std::min(sy + h, srcH);
    if (x1 <= x0 || y1 <= y0) return;
    int cw = x1 - x0, ch = y1 - y0;
    std::vector<uint8_t> block(size_t(cw) * ch * 4);
    if (target)
        target->Read(x0, y0, cw, ch, block.data());
    else if (RenderDevice* device = RenderDevice::Current())
        device->ReadScreen(x0, y0, cw, ch, block.data());
    else
        std::fill(block.begin(), block.end(), uint8_t(0));
    // With neither a target nor a device the block is zeros, so the copied pixels become
    // transparent black.
    for (int row = 0; row < ch; ++row)
        for (int col = 0; col < cw; ++col) {
            // Adding what was clipped off keeps the picture aligned: for a source at x = -2, the
            // first column read lands at destX + 2.
            int dx = destX + (x0 - sx) + col, dy = destY + (y0 - sy) + row;
            if (dx < 0 || dy < 0 || dx >= width_ || dy >= height_) continue;
            std::copy_n(&block[(size_t(row) * cw + col) * 4], 4,
                        &pixels_[(size_t(dy) * width_ + dx) * 4]);
        }
}

std::vector<uint8_t> Texture2D::EncodeToPNG() const {
    std::vector<uint8_t> flipped(pixels_.size());
    size_t stride = size_t(width_) * 4;
    // Rows are reversed because the picture starts at the bottom and the PNG at the top.
    for (int y = 0; y < height_; ++y)
        std::copy_n(&pixels_[size_t(height_ - 1 - y) * stride], stride,
                    &flipped[size_t(y) * stride]);
    std::vector<uint8_t> png;
    stbi_write_png_to_func(AppendBytes, &png, width_, height_, 4, flipped.data(),
                           static_cast<int>(stride));
    return png;
}
