/*
 * Holds a colour picture in memory next to an id under which the render device is told to release
 * the target. Reads ask the device first and fall back to the memory copy. Which target is active
 * is one process-wide pointer, not owned here.
 */
#include "platform/render/RenderTexture.h"

#include <algorithm>
#include <atomic>

#include "platform/render/RenderDevice.h"

namespace {
std::atomic<uint64_t> g_nextTargetId{1};
RenderTexture* g_active = nullptr;
}  // namespace

RenderTexture::RenderTexture(int width, int height, int depth)
    : width_(std::max(1, width)),
      height_(std::max(1, height)),
      depth_(depth),
      id_(g_nextTargetId++),
      memory_(size_t(width_) * height_ * 4, 0) {}

RenderTexture::~RenderTexture() {
    // Without this reset the active pointer would dangle once the active target is destroyed.
    if (g_active == this) g_active = nullptr;
    if (RenderDevice* device = RenderDevice::Current()) device->ReleaseTarget(id_);
}

RenderTexture* RenderTexture::active() {
    return g_active;
}
void RenderTexture::SetActive(RenderTexture* target) {
    g_active = target;
}

void RenderTexture::Read(int x, int y, int w, int h, uint8_t* out) const {
    if (RenderDevice* device = RenderDevice::Current()) {
        if (device->ReadTarget(*this, x, y, w, h, out)) return;
    }
    // With a width of 4, a block at (1, 2) starts at byte (2 * 4 + 1) * 4 = 36.
    for (int row = 0; row < h; ++row)
        std::copy_n(&memory_[(size_t(y + row) * width_ + x) * 4], size_t(w) * 4,
                    out + size_t(row) * w * 4);
}

void RenderTexture::FillMemory(Color color) {
    uint32_t abgr = color.ToABGR();
    uint8_t px[4] = {uint8_t(abgr), uint8_t(abgr >> 8), uint8_t(abgr >> 16), uint8_t(abgr >> 24)};
    for (size_t i = 0; i < memory_.size(); i += 4) std::copy_n(px, 4, &memory_[i]);
}
