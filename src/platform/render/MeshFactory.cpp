/*
 * Generates primitive meshes from a few shared shapes: flat faces, surfaces of revolution and
 * discs. A public method sets up a Builder, adds shapes to it and calls Done, which computes the
 * bounds and gives up the mesh. Fixed shapes sit in function statics, so they are built on first
 * use and every caller gets the same object. Ring depends on its arguments and builds a new mesh
 * on each call.
 */
#include "platform/render/MeshFactory.h"

#include <cmath>

#include "platform/engine/Mathf.h"

namespace {

// Vertices must be added before the triangles that use them, because Triangle reads their
// positions and normals. Slots are fixed at construction, and a slot number beyond them would
// index outside the list.
struct Builder {
    Mesh mesh;
    explicit Builder(int slots = 1) { mesh.submeshes.resize(slots); }

    uint32_t Vertex(Vector3 p, Vector3 n, Vector2 t) {
        mesh.vertices.push_back(p);
        mesh.normals.push_back(n);
        mesh.uv.push_back(t);
        return static_cast<uint32_t>(mesh.vertices.size() - 1);
    }
    // Winds the triangle so that GL treats the side its normals face as front
    // (in this left-handed space the edge cross product points away from the viewer).
    void Triangle(uint32_t a, uint32_t b, uint32_t c, int slot = 0) {
        const auto& v = mesh.vertices;
        Vector3 n = mesh.normals[a] + mesh.normals[b] + mesh.normals[c];
        // Corners can be listed in either order. For (0,0,0), (1,0,0), (1,0,1) with normals +y the
        // cross product is (0,-1,0), the dot product is negative and the order stays; listed the
        // other way round, b and c are swapped.
        if (Vector3::Dot(Vector3::Cross(v[b] - v[a], v[c] - v[a]), n) > 0) std::swap(b, c);
        auto& s = mesh.submeshes[slot];
        s.insert(s.end(), {a, b, c});
    }
    // A flat face with outward normal n, centre c and half extents along u and v.
    void Face(Vector3 c, Vector3 n, Vector3 u, Vector3 v, int slot = 0) {
        // Each face has four vertices of its own, so neighbouring faces keep separate normals and
        // a hard edge. Texture coordinates grow along u and v, which is why the box walls pass y
        // as v: their pictures stand upright.
        uint32_t i0 = Vertex(c - u - v, n, {0, 0});
        uint32_t i1 = Vertex(c + u - v, n, {1, 0});
        uint32_t i2 = Vertex(c + u + v, n, {1, 1});
        uint32_t i3 = Vertex(c - u + v, n, {0, 1});
        Triangle(i0, i1, i2, slot);
        Triangle(i0, i2, i3, slot);
    }
    // A surface of revolution about y from a profile of (radius, height,
    // normal radial part, normal y part) rows.
    void Lathe(const std::vector<Vector3>& profile, const std::vector<Vector2>& normals,
               int segments) {
        uint32_t base = static_cast<uint32_t>(mesh.vertices.size());
        // At least two rows are needed, since the v coordinate divides by rows - 1.
        int rows = static_cast<int>(profile.size());
        for (int r = 0; r < rows; ++r)
            for (int s = 0; s <= segments; ++s) {
                // The loop includes s == segments, which repeats the first column's position. The
                // seam can then have u = 1 on one side and u = 0 on the other, not a whole texture
                // squeezed into the last segment.
                float a = 2 * Mathf::PI * s / segments;
                float ca = std::cos(a), sa = std::sin(a);
                Vector3 p{profile[r].x * ca, profile[r].y, profile[r].x * sa};
                Vector3 n =
                    Vector3{normals[r].x * ca, normals[r].y, normals[r].x * sa}.normalized();
                Vertex(p, n, {float(s) / segments, float(r) / (rows - 1)});
            }
        for (int r = 0; r + 1 < rows; ++r)
            for (int s = 0; s < segments; ++s) {
                // Each row holds segments + 1 vertices. With base 0 and 8 segments, r = 1 and s =
                // 2 give a = 11, b = 12, c = 20 and d = 21.
                uint32_t a = base + r * (segments + 1) + s, b = a + 1;
                uint32_t c = a + segments + 1, d = c + 1;
                // Where a row shrinks to a pole its vertices coincide, so the triangle with an
                // edge along that row has no area and is left out. The small threshold is there
                // because the cosine of a rounded 90 degrees is not exactly zero.
                if (profile[r].x > 1e-6f) Triangle(a, b, d);
                if (profile[r + 1].x > 1e-6f) Triangle(a, d, c);
            }
    }
    void Disc(float y, float radius, Vector3 n, int segments) {
        // The disc does not reuse the rim of a lathed side: its flat normal would clash with the
        // side's radial one.
        uint32_t centre = Vertex({0, y, 0}, n, {0.5f, 0.5f});
        uint32_t first = static_cast<uint32_t>(mesh.vertices.size());
        for (int s = 0; s <= segments; ++s) {
            float a = 2 * Mathf::PI * s / segments;
            Vertex({radius * std::cos(a), y, radius * std::sin(a)}, n,
                   {0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a)});
        }
        for (int s = 0; s < segments; ++s) Triangle(centre, first + s, first + s + 1);
    }
    std::shared_ptr<Mesh> Done(const char* name) {
        mesh.name = name;
        mesh.MarkChanged();
        // The mesh is moved out, so the builder is spent after this call.
        return std::make_shared<Mesh>(std::move(mesh));
    }
};

std::shared_ptr<Mesh> MakeBox(bool roofed) {
    Builder b(roofed ? 2 : 1);
    // Raising the centre by half a unit makes the roofed box run from y = 0 to y = 1.
    float y0 = roofed ? 0.5f : 0.0f;
    Vector3 x{0.5f, 0, 0}, y{0, 0.5f, 0}, z{0, 0, 0.5f};
    Vector3 c{0, y0, 0};
    b.Face(c + x, {1, 0, 0}, z, y);
    b.Face(c - x, {-1, 0, 0}, z, y);
    b.Face(c + z, {0, 0, 1}, x, y);
    b.Face(c - z, {0, 0, -1}, x, y);
    b.Face(c + y, {0, 1, 0}, x, z, roofed ? 1 : 0);
    // The roofed box has no bottom face; it is meant to stand on something.
    if (!roofed) b.Face(c - y, {0, -1, 0}, x, z);
    return b.Done(roofed ? "RoofedBox" : "Box");
}

// Coarse on purpose: fighters are made of a dozen of these and stand a few
// dozen pixels tall, and software GL pays for every vertex.
std::shared_ptr<Mesh> MakeCapsule(float halfBody, const char* name, int rings, int segments) {
    std::vector<Vector3> profile;
    std::vector<Vector2> normals;
    for (int i = 0; i <= rings; ++i) {  // bottom hemisphere, pole first
        // Goes from -90 degrees to 0. With two rings the rows lie at -90, -45 and 0 degrees; for a
        // capsule with halfBody 0.5 the middle one has radius 0.354 and height -0.854.
        float a = -Mathf::PI / 2 + (Mathf::PI / 2) * i / rings;
        profile.push_back({0.5f * std::cos(a), -halfBody + 0.5f * std::sin(a), 0});
        normals.push_back({std::cos(a), std::sin(a)});
    }
    // A sphere shares the equator row between its halves.
    for (int i = halfBody > 0 ? 0 : 1; i <= rings; ++i) {  // top hemisphere
        float a = (Mathf::PI / 2) * i / rings;
        profile.push_back({0.5f * std::cos(a), halfBody + 0.5f * std::sin(a), 0});
        normals.push_back({std::cos(a), std::sin(a)});
    }
    Builder b;
    b.Lathe(profile, normals, segments);
    return b.Done(name);
}

}  // namespace

std::shared_ptr<Mesh> MeshFactory::Box() {
    static auto mesh = MakeBox(false);
    return mesh;
}

std::shared_ptr<Mesh> MeshFactory::RoofedBox() {
    static auto mesh = MakeBox(true);
    return mesh;
}

std::shared_ptr<Mesh> MeshFactory::Sphere() {
    static auto mesh = MakeCapsule(0.0f, "Sphere", 3, 10);
    return mesh;
}

std::shared_ptr<Mesh> MeshFactory::Bead() {
    static auto mesh = MakeCapsule(0.0f, "Bead", 2, 6);
    return mesh;
}

std::shared_ptr<Mesh> MeshFactory::Capsule() {
    static auto mesh = MakeCapsule(0.5f, "Capsule", 2, 8);
    return mesh;
}

std::shared_ptr<Mesh> MeshFactory::Cylinder() {
    static auto mesh = [] {
        Builder b;
        b.Lathe({{0.5f, -1, 0}, {0.5f, 1, 0}}, {{1, 0}, {1, 0}}, 12);
        b.Disc(1, 0.5f, {0, 1, 0}, 12);
        b.Disc(-1, 0.5f, {0, -1, 0}, 12);
        return b.Done("Cylinder");
    }();
    return mesh;
}

std::shared_ptr<Mesh> MeshFactory::Cone() {
    static auto mesh = [] {
        Builder b;
        // Slant normal of a cone of radius 0.5 and height 1.
        Vector2 n = Vector2{1, 0.5f}.normalized();
        // The side runs along (-0.5, 1), and its dot product with (1, 0.5) is zero, so n stands
        // square on the slope.
        b.Lathe({{0.5f, 0, 0}, {0.0f, 1, 0}}, {n, n}, 12);
        b.Disc(0, 0.5f, {0, -1, 0}, 12);
        return b.Done("Cone");
    }();
    return mesh;
}

std::shared_ptr<Mesh> MeshFactory::Ring(float inner, int segments) {
    // Keeps the inner edge inside the outer radius of 0.5, so the band has some width.
    inner = Mathf::Clamp(inner, 0.01f, 0.49f);
    if (segments < 3) segments = 3;
    Builder b;
    for (int s = 0; s < segments; ++s) {
        float a0 = 2 * Mathf::PI * s / segments, a1 = 2 * Mathf::PI * (s + 1) / segments;
        Vector3 up{0, 1, 0};
        auto at = [](float r, float a) { return Vector3{r * std::cos(a), 0, r * std::sin(a)}; };
        // Segments share no vertices, so the texture repeats on each one, with u running from the
        // inner to the outer edge.
        uint32_t i0 = b.Vertex(at(inner, a0), up, {0, 0});
        uint32_t i1 = b.Vertex(at(0.5f, a0), up, {1, 0});
        uint32_t i2 = b.Vertex(at(0.5f, a1), up, {1, 1});
        uint32_t i3 = b.Vertex(at(inner, a1), up, {0, 1});
        b.Triangle(i0, i1, i2);
        b.Triangle(i0, i2, i3);
    }
    return b.Done("Ring");
}

std::shared_ptr<Mesh> MeshFactory::Plane() {
    static auto mesh = [] {
        Builder b;
        b.Face({0, 0, 0}, {0, 1, 0}, {0.5f, 0, 0}, {0, 0, 0.5f});
        return b.Done("Plane");
    }();
    return mesh;
}

std::shared_ptr<Mesh> MeshFactory::Quad() {
    static auto mesh = [] {
        Builder b;
        b.Face({0, 0, 0}, {0, 0, -1}, {0.5f, 0, 0}, {0, 0.5f, 0});
        return b.Done("Quad");
    }();
    return mesh;
}
