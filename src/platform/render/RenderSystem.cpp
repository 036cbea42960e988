/*
 * Advances animators and particle systems once per frame, then draws the enabled cameras in depth
 * order. For each camera, BuildView gathers a RenderView: matrices, one light, the meshes that
 * pass the layer and frustum tests, ground shadows and camera-facing particles. The device
 * receives that finished view, so the choice of what to draw and its order are settled here.
 * Without a device no view is built.
 */
#include "platform/render/RenderSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/render/Animator.h"
#include "platform/render/BlobShadow.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderDevice.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Renderer.h"

namespace {

struct Plane {
    float a, b, c, d;
    float Distance(Vector3 p) const { return a * p.x + b * p.y + c * p.z + d; }
};

// The six planes of a view-projection matrix, facing inwards, normalised.
void FrustumPlanes(const Matrix4x4& m, Plane out[6]) {
    // In clip space a point is inside when -w <= x <= w, and likewise for y and z. Row 3 yields w
    // and row 0 yields x, so row 3 plus row 0 is non-negative inside the left side, and row 3
    // minus row 0 inside the right.
    auto row = [&](int r) { return Plane{m(r, 0), m(r, 1), m(r, 2), m(r, 3)}; };
    Plane r0 = row(0), r1 = row(1), r2 = row(2), r3 = row(3);
    auto add = [](Plane p, Plane q, float s) {
        return Plane{p.a + s * q.a, p.b + s * q.b, p.c + s * q.c, p.d + s * q.d};
    };
    out[0] = add(r3, r0, 1);
    out[1] = add(r3, r0, -1);
    out[2] = add(r3, r1, 1);
    out[3] = add(r3, r1, -1);
    out[4] = add(r3, r2, 1);
    out[5] = add(r3, r2, -1);
    for (int i = 0; i < 6; ++i) {
        // Dividing by the normal's length makes Distance return world units, which Visible needs
        // to compare it with a radius.
        float n = std::sqrt(out[i].a * out[i].a + out[i].b * out[i].b + out[i].c * out[i].c);
        out[i] = {out[i].a / n, out[i].b / n, out[i].c / n, out[i].d / n};
    }
}

bool Visible(const Plane planes[6], Vector3 centre, float radius) {
    // Rejects a sphere only when it lies wholly behind one plane. One near a frustum corner may
    // pass while outside, which costs a draw but never loses a visible object.
    for (int i = 0; i < 6; ++i)
        if (planes[i].Distance(centre) < -radius) return false;
    return true;
}

bool LayerVisible(const Camera& camera, const Component& c) {
    int layer = c.gameObject()->layer();
    // A layer outside 0 to 31 has no bit in the mask and is drawn by every camera; testing the
    // range first also keeps the shift valid.
    return layer < 0 || layer > 31 || (camera.cullingMask & (1u << layer)) != 0;
}

const Material& DefaultMaterial() {
    // Static, because draw items keep a pointer to it after BuildView returns.
    static const Material white;
    return white;
}

}  // namespace

RenderSystem* RenderSystem::Current() {
    return Engine::HasCurrent() ? Engine::Current().GetSystem<RenderSystem>() : nullptr;
}

void RenderSystem::Render() {
    float dt = Time::deltaTime();
    // Runs before the camera loop, so all cameras of a frame show the same moment and extra
    // cameras do not speed up the animation.
    for (Animator* a : animators_) a->Tick(dt, posesRigs);
    for (ParticleSystem* p : particles_) p->Simulate(dt);

    lastDrawCount_ = 0;
    // Lowest depth first, equal depths in the order they came: an insertion
    // into a reused list, as there are only a few cameras.
    order_.clear();
    for (Camera* c : cameras_) {
        if (!c->enabled()) continue;
        // Walks back past deeper cameras only: with 0 and 2 in the list, a camera of depth 1 lands
        // between them, and a second one of depth 2 goes last.
        auto at = order_.end();
        while (at != order_.begin() && c->depth < (*(at - 1))->depth) --at;
        order_.insert(at, c);
    }
    for (size_t i = 0; i < order_.size(); ++i) RenderCamera(*order_[i]);
}

void RenderSystem::RenderCamera(Camera& camera) {
    RenderDevice* device = RenderDevice::Current();
    if (!device) {
        // Gives the target's memory the background colour, as nothing will be drawn into it.
        if (camera.targetTexture) camera.targetTexture->FillMemory(camera.backgroundColor);
        return;
    }
    RenderView view = BuildView(camera);
    lastDrawCount_ += view.opaque.size() + view.transparent.size();
    device->Draw(view);
    // Called after Draw so that the overlay lands on top of the camera's picture.
    if (camera.targetTexture && targetOverlay_) targetOverlay_(camera);
}

RenderView RenderSystem::BuildView(Camera& camera) const {
    RenderView view;
    view.view = camera.worldToCameraMatrix();
    view.projection = camera.projectionMatrix();
    view.width = camera.pixelWidth();
    view.height = camera.pixelHeight();
    view.target = camera.targetTexture.get();
    view.background = camera.backgroundColor;
    for (Light* l : lights_) {
        if (!l->enabled()) continue;
        view.lightDirection = l->transform()->forward();
        view.lightColor = l->color * l->intensity;
        view.ambient = l->ambient;
        break;
    }

    Plane planes[6];
    // Projection times view maps from world space, so the planes can be tested against world
    // positions directly.
    FrustumPlanes(view.projection * view.view, planes);
    Vector3 eye = camera.transform()->position();
    Vector3 forward = camera.transform()->forward();

    for (Renderer* r : renderers_) {
        const Mesh* mesh = r->drawnMesh();
        if (!mesh || !r->enabled() || !LayerVisible(camera, *r)) continue;
        const Matrix4x4& model = r->transform()->localToWorldMatrix();
        Vector3 s = r->transform()->lossyScale();
        // The largest axis keeps the culling sphere around the mesh under uneven scale: with scale
        // (1, 3, 1) the radius is tripled.
        float scale = std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
        Vector3 centre = model.MultiplyPoint3x4(mesh->boundsCenter());
        if (!Visible(planes, centre, mesh->boundsRadius() * scale)) continue;
        // Depth along the view direction, not distance from the eye; the transparent sort below
        // uses it.
        float depth = Vector3::Dot(centre - eye, forward);
        // The scaled box's own size, finer than the culling sphere: a long
        // street is smaller than the square pavement under it.
        Vector3 extent = mesh->boundsMax() - mesh->boundsMin();
        // For a unit cube scaled by (3, 4, 0) this gives 2.5, where the culling sphere has about
        // 3.46.
        float radius =
            Vector3(extent.x * std::fabs(s.x), extent.y * std::fabs(s.y), extent.z * std::fabs(s.z))
                .magnitude() *
            0.5f;
        const auto& mats = r->sharedMaterials();
        for (int i = 0; i < mesh->subMeshCount(); ++i) {
            if (mesh->submeshes[i].empty()) continue;
            // With fewer materials than submeshes the last one is reused: submesh 2 of a renderer
            // with two materials takes material 1. An empty list or a null entry falls back to the
            // default.
            const Material* m = mats.empty() ? &DefaultMaterial()
                                             : mats[std::min<size_t>(i, mats.size() - 1)].get();
            if (!m) m = &DefaultMaterial();
            DrawItem item{mesh, i, m, model, depth, radius};
            (m->isTransparent() ? view.transparent : view.opaque).push_back(item);
        }
    }
    // The queue outranks depth: an item in queue 3000 at depth 5 is drawn before one in queue 3100
    // at depth 9. Within a queue the farther comes first, and ties keep the renderers' order.
    std::stable_sort(view.transparent.begin(), view.transparent.end(),
                     [](const DrawItem& a, const DrawItem& b) {
                         int qa = a.material->renderQueue(), qb = b.material->renderQueue();
                         return qa != qb ? qa < qb : a.viewDepth > b.viewDepth;
                     });

    for (BlobShadow* b : shadows_) {
        if (!b->enabled() || !LayerVisible(camera, *b)) continue;
        Vector3 p = b->transform()->position();
        // The disc's diameter, used as the quad's side; as a culling radius it also covers the
        // quad's corners.
        float d = 2 * b->radius * std::fabs(b->transform()->lossyScale().x);
        if (!Visible(planes, {p.x, b->groundHeight, p.z}, d)) continue;
        SoftDisc disc;
        // Unit quad x -> world x, quad y -> world z, lying on the ground.
        disc.model = Matrix4x4::identity();
        disc.model(0, 0) = d;
        disc.model(2, 1) = d;
        disc.model(1, 2) = 1;
        disc.model(0, 3) = p.x;
        // Raised slightly so that the disc does not share its depth with the ground.
        disc.model(1, 3) = b->groundHeight + 0.02f;
        disc.model(2, 3) = p.z;
        disc.color = Color(0, 0, 0, b->opacity);
        view.shadows.push_back(disc);
    }

    Vector3 right = camera.transform()->right(), up = camera.transform()->up();
    for (ParticleSystem* ps : particles_) {
        if (!LayerVisible(camera, *ps)) continue;
        for (const auto& p : ps->particles()) {
            // Falls from 1 at birth to 0 at the end of the lifetime; the check avoids dividing by
            // zero. Halfway through, the particle has 0.75 of its size and half its alpha.
            float life = p.lifetime > 0 ? 1 - p.age / p.lifetime : 0;
            float size = p.size * (0.5f + 0.5f * life);
            SoftDisc disc;
            disc.model = Matrix4x4::identity();
            // The camera's right, up and forward become the matrix columns, which turns the quad
            // to face the view.
            for (int row = 0; row < 3; ++row) {
                float rv[3] = {right.x, right.y, right.z}, uv[3] = {up.x, up.y, up.z},
                      fv[3] = {forward.x, forward.y, forward.z};
                disc.model(row, 0) = rv[row] * size;
                disc.model(row, 1) = uv[row] * size;
                disc.model(row, 2) = fv[row];
            }
            disc.model(0, 3) = p.position.x;
            disc.model(1, 3) = p.position.y;
            disc.model(2, 3) = p.position.z;
            disc.color = p.color;
            disc.color.a *= life;
            view.particles.push_back(disc);
        }
    }
    return view;
}
