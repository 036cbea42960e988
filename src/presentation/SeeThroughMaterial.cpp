/*
 * Switches a material between blended and opaque by writing the same group of settings in both
 * directions. Restore writes fixed values, not remembered ones, so a material ends at alpha 1
 * whatever alpha it had before Fade.
 */
#include "presentation/SeeThroughMaterial.h"

#include "platform/render/Material.h"

namespace {

void SetKeywords(Material& m, bool blend) {
    m.DisableKeyword("_ALPHATEST_ON");
    m.DisableKeyword("_ALPHAPREMULTIPLY_ON");
    if (blend)
        m.EnableKeyword("_ALPHABLEND_ON");
    else
        m.DisableKeyword("_ALPHABLEND_ON");
}

void SetAlpha(Material& m, float alpha) {
    // Read first, so that red, green and blue are written back unchanged.
    Color c = m.color();
    c.a = alpha;
    m.SetColor(c);
}

}  // namespace

void SeeThroughMaterial::Fade(Material& m) {
    m.SetFloat("_Mode", 2);
    m.SetBlend(BlendMode::SrcAlpha, BlendMode::OneMinusSrcAlpha);
    m.SetInt("_ZWrite", 0);
    SetKeywords(m, true);
    m.SetRenderQueue(Material::kTransparentQueue);
    SetAlpha(m, kFadedAlpha);
}

void SeeThroughMaterial::Restore(Material& m) {
    m.SetFloat("_Mode", 0);
    m.SetBlend(BlendMode::One, BlendMode::Zero);
    m.SetInt("_ZWrite", 1);
    SetKeywords(m, false);
    m.SetRenderQueue(-1);
    SetAlpha(m, 1);
}
