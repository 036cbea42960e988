/*
 * Paints two instruction pictures from simple shapes and lays them on the ground as textured
 * planes. Canvas coordinates run from 0 to 1 with y upwards, and later fills cover earlier ones,
 * so the order of Fill calls is the layering. Each picture is painted on first use and kept in a
 * static; Sign then makes a new object and material per call around the shared texture.
 */
#include "presentation/CourseSigns.h"

#include <memory>

#include "kit/IconCanvas.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFactory.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Texture2D.h"

namespace {

using C = IconCanvas;
constexpr int kPixels = 256;
constexpr float kSize = 4.6f;

const Color kTile(0.08f, 0.1f, 0.2f, 0.45f);
const Color kRim(0.1f, 0.12f, 0.2f, 0.95f);
const Color kHand(0.96f, 0.97f, 1.0f, 1);
const Color kArrow(1, 0.84f, 0.25f, 1);
const Color kTarget(0.95f, 0.25f, 0.2f, 1);

// A fist with the index finger up, its tip at `tip`, `scale` of the sign.
C::Shape Hand(Vector2 tip, float scale) {
    // Offsets are measured from the fingertip and scaled, so the hand grows away from its tip.
    // With tip (0.5, 0.58) and scale 0.9 the palm's centre falls at (0.563, 0.13).
    auto at = [&](float x, float y) { return Vector2(tip.x + x * scale, tip.y + y * scale); };
    C::Shape hand = C::Union(C::Box(at(0.07f, -0.5f), {0.19f * scale, 0.17f * scale}, 0.08f * scale),
                             C::Segment(at(0, -0.04f), at(0, -0.36f), 0.065f * scale));
    // The thumb, a short slanted stroke to the left of the palm.
    return C::Union(hand, C::Segment(at(-0.12f, -0.42f), at(-0.2f, -0.3f), 0.055f * scale));
}

void PaintHand(C& canvas, Vector2 tip, float scale) {
    const C::Shape hand = Hand(tip, scale);
    // The grown shape goes down first, so that 0.02 of it shows around the hand as an outline. The
    // margin is not scaled: hands of different sizes get the same rim.
    canvas.Fill(C::Grow(hand, 0.02f), kRim);
    canvas.Fill(hand, Color(0.82f, 0.85f, 0.93f, 1), kHand);
}

// A chevron pointing up with its point at `top`.
C::Shape Chevron(Vector2 top, float width) {
    // Each arm drops 0.8 for every 1 it goes sideways: at width 0.15 the ends lie 0.12 below the
    // point.
    return C::Union(C::Segment(top, {top.x - width, top.y - width * 0.8f}, 0.035f),
                    C::Segment(top, {top.x + width, top.y - width * 0.8f}, 0.035f));
}

std::shared_ptr<Texture2D> DragPicture() {
    static std::shared_ptr<Texture2D> picture;
    if (picture) return picture;
    C canvas(kPixels);
    // Box takes a centre and half sizes: the tile spans 0.04 to 0.96 and leaves a clear margin at
    // the picture's edge.
    canvas.Fill(C::Box({0.5f, 0.5f}, {0.46f, 0.46f}, 0.12f), kTile);
    // The finger's way forward: a trail from where it pressed, then chevrons.
    canvas.Fill(C::Segment({0.5f, 0.16f}, {0.5f, 0.5f}, 0.05f), Color(1, 1, 1, 0.35f));
    canvas.Fill(C::Circle({0.5f, 0.16f}, 0.07f), Color(1, 1, 1, 0.5f));
    // Both points lie above the fingertip at 0.58, so the hand painted afterwards leaves the
    // chevrons in view.
    for (float y : {0.74f, 0.88f}) {
        const C::Shape chevron = Chevron({0.5f, y}, 0.15f);
        canvas.Fill(C::Grow(chevron, 0.02f), kRim);
        canvas.Fill(chevron, kArrow);
    }
    PaintHand(canvas, {0.5f, 0.58f}, 0.9f);
    picture = canvas.ToTexture();
    return picture;
}

std::shared_ptr<Texture2D> ReleasePicture() {
    static std::shared_ptr<Texture2D> picture;
    if (picture) return picture;
    C canvas(kPixels);
    canvas.Fill(C::Box({0.5f, 0.5f}, {0.46f, 0.46f}, 0.12f), kTile);
    // The finger lifted: short marks either side of its tip.
    const Vector2 tip{0.3f, 0.6f};
    for (float side : {-1.0f, 1.0f})
        canvas.Fill(C::Segment({tip.x + side * 0.09f, tip.y - 0.02f},
                               {tip.x + side * 0.15f, tip.y + 0.04f}, 0.02f),
                    Color(1, 1, 1, 0.85f));
    // The third mark, straight above the tip, completes the fan.
    canvas.Fill(C::Segment({tip.x, tip.y + 0.08f}, {tip.x, tip.y + 0.14f}, 0.02f),
                Color(1, 1, 1, 0.85f));
    PaintHand(canvas, tip, 0.85f);
    // The throw: dots arcing from the hand to a target.
    const Vector2 dots[] = {{0.42f, 0.74f}, {0.52f, 0.8f}, {0.62f, 0.81f}, {0.71f, 0.77f}};
    for (Vector2 d : dots) canvas.Fill(C::Circle(d, 0.028f), kArrow);
    const Vector2 target{0.74f, 0.58f};
    // Painted from the outside in. The dark disc stays visible as the outer edge beyond 0.13 and
    // as the gap between the red ring, which ends at 0.09, and the centre of radius 0.05.
    canvas.Fill(C::Circle(target, 0.15f), kRim);
    canvas.Fill(C::Subtract(C::Circle(target, 0.13f), C::Circle(target, 0.09f)), kTarget);
    canvas.Fill(C::Circle(target, 0.05f), kTarget);
    picture = canvas.ToTexture();
    return picture;
}

void Sign(Transform* at, const std::shared_ptr<Texture2D>& picture) {
    GameObject* sign = GameObject::Create("Sign", at);
    // Above the street paint, below the fighters' feet.
    sign->transform()->SetLocalPosition({0, 0.03f, 0});
    sign->transform()->SetLocalScale({kSize, 1, kSize});
    // White, so that the picture keeps its own colours.
    auto material = std::make_shared<Material>(Color::white());
    material->SetMainTexture(picture);
    // Blended over the street: the tile is only a soft shade.
    material->SetBlend(BlendMode::SrcAlpha, BlendMode::OneMinusSrcAlpha);
    // Without depth writes the sign's clear areas cannot block something drawn after it.
    material->SetInt("_ZWrite", 0);
    // Drawn after the opaque street, which must already be on screen for the blend to mix with it.
    material->SetRenderQueue(Material::kTransparentQueue);
    auto* renderer = sign->AddComponent<MeshRenderer>();
    renderer->SetMesh(MeshFactory::Plane());
    renderer->SetMaterials({material});
}

}  // namespace

void CourseSigns::Drag(Transform* at) {
    Sign(at, DragPicture());
}

void CourseSigns::Release(Transform* at) {
    Sign(at, ReleasePicture());
}
