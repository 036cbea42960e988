#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>

#include "platform/engine/Color.h"
#include "platform/engine/Vector2.h"
#include "platform/render/BlendMode.h"

class Texture2D;

// Surface settings of a lit, optionally textured shader. Named float
// properties (integers are stored as floats, as the shader sees them),
// keywords and a render queue: 3000 and above is drawn blended, back to
// front, after the opaque pass. Blending follows "_SrcBlend"/"_DstBlend"
// (a BlendMode's number, set through SetBlend) and depth writes "_ZWrite";
// "_Color" is the colour.
class Material {
  public:
    static constexpr int kDefaultQueue = 2000;
    static constexpr int kTransparentQueue = 3000;

    Material() = default;
    explicit Material(Color color) : color_(color) {}

    Color color() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    void SetColor(const std::string& name, Color color);
    Color GetColor(const std::string& name) const;

    const std::shared_ptr<Texture2D>& mainTexture() const { return mainTexture_; }
    void SetMainTexture(std::shared_ptr<Texture2D> texture) { mainTexture_ = std::move(texture); }
    // Tiling of the main texture across the mesh's UVs.
    Vector2 mainTextureScale{1, 1};

    void SetFloat(const std::string& name, float value) { floats_[name] = value; }
    void SetInt(const std::string& name, int value) { floats_[name] = static_cast<float>(value); }
    float GetFloat(const std::string& name, float fallback = 0) const;
    int GetInt(const std::string& name, int fallback = 0) const;
    bool HasProperty(const std::string& name) const;

    void EnableKeyword(const std::string& keyword) { keywords_.insert(keyword); }
    void DisableKeyword(const std::string& keyword) { keywords_.erase(keyword); }
    bool IsKeywordEnabled(const std::string& keyword) const { return keywords_.count(keyword) > 0; }

    // -1 means the shader's default (2000).
    int renderQueue() const { return renderQueue_ < 0 ? kDefaultQueue : renderQueue_; }
    void SetRenderQueue(int queue) { renderQueue_ = queue; }
    bool isTransparent() const { return renderQueue() >= kTransparentQueue; }

    void SetBlend(BlendMode src, BlendMode dst);
    // The blend state the device applies: factors and depth write.
    BlendMode srcBlend() const;
    BlendMode dstBlend() const;
    bool zWrite() const;

  private:
    Color color_ = Color::white();
    std::shared_ptr<Texture2D> mainTexture_;
    std::map<std::string, float> floats_;
    std::map<std::string, Color> colors_;
    std::set<std::string> keywords_;
    int renderQueue_ = -1;
};
