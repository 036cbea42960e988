/*
 * Builds the city out of simple meshes and one seeded generator. Build sizes a square grid from
 * the number of buildings, lays grass and streets, then visits the blocks ring by ring from the
 * centre and fills them until the count is used up; blocks left over become parks. The random
 * draws share one Rng, so adding, removing or reordering a draw changes everything placed after it
 * for the same seed.
 */
#include "app/PlaceholderCity.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Rng.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFactory.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/TextureFactory.h"

namespace {

const Color kWalls[] = {Color::FromBytes(255, 140, 120), Color::FromBytes(120, 190, 255),
                        Color::FromBytes(255, 214, 90),  Color::FromBytes(140, 225, 170),
                        Color::FromBytes(190, 160, 240), Color::FromBytes(255, 180, 140),
                        Color::FromBytes(250, 250, 245)};
const Color kRoofs[] = {Color::FromBytes(230, 80, 70), Color::FromBytes(70, 110, 200),
                        Color::FromBytes(90, 170, 110), Color::FromBytes(120, 110, 130)};

// The materials go in slot order of the mesh: RoofedBox takes the walls first and the roof second,
// while the plain shapes here get one.
GameObject* Solid(const char* name, const std::shared_ptr<Mesh>& mesh,
                  std::vector<std::shared_ptr<Material>> mats, Vector3 position, Vector3 scale) {
    GameObject* o = GameObject::Create(name);
    o->transform()->SetPosition(position);
    o->transform()->SetLocalScale(scale);
    auto* r = o->AddComponent<MeshRenderer>();
    r->SetMesh(mesh);
    r->SetMaterials(std::move(mats));
    return o;
}

std::shared_ptr<Material> Flat(Color c) {
    return std::make_shared<Material>(c);
}

// Made once per Build, so that buildings share the façade textures and roof materials instead of
// creating their own.
struct Palette {
    std::vector<std::shared_ptr<Texture2D>> facades;
    std::vector<std::shared_ptr<Material>> roofs;
    Palette() {
        for (Color wall : kWalls)
            facades.push_back(TextureFactory::Window(wall, Color::FromBytes(90, 140, 200)));
        for (Color roof : kRoofs) roofs.push_back(Flat(roof));
    }
};

void Building(const Palette& p, Rng& rng, Vector3 centre, float w, float d) {
    const float storey = 1.6f;
    // The upper bound of the integer Range is exclusive, as the index draws below rely on, so this
    // gives 2 to 6 storeys and heights from 3.2 to 9.6.
    int storeys = rng.Range(2, 7);
    float h = storeys * storey;
    // Each building needs its own wall material because the texture scale depends on its size;
    // only the texture is shared.
    auto walls = std::make_shared<Material>();
    walls->SetMainTexture(p.facades[rng.Range(0, int(p.facades.size()))]);
    // One texture repeat is about 2.2 units wide and one storey high: w = 5 gives round(2.27) = 2
    // columns. The lower limit keeps at least one column on a narrow wall.
    walls->mainTextureScale = {std::max(1.0f, std::round(w / 2.2f)), float(storeys)};
    GameObject* b = Solid("Building", MeshFactory::RoofedBox(),
                          {walls, p.roofs[rng.Range(0, int(p.roofs.size()))]}, centre, {w, h, d});
    b->SetLayer(13);
}

void Tree(Vector3 at, float size) {
    // Created on the first call and then shared by later trees, so changing either material
    // recolours them all.
    static auto trunk = Flat(Color::FromBytes(140, 95, 60));
    static auto leaves = Flat(Color::FromBytes(80, 190, 90));
    Solid("Trunk", MeshFactory::Cylinder(), {trunk}, at + Vector3{0, 0.5f * size, 0},
          {0.3f * size, 0.5f * size, 0.3f * size});
    Solid("Crown", MeshFactory::Sphere(), {leaves}, at + Vector3{0, 1.5f * size, 0},
          Vector3::one() * 1.4f * size);
}

void Car(Rng& rng, Vector3 at, bool alongX) {
    static const Color paints[] = {Color::FromBytes(240, 60, 60), Color::FromBytes(40, 140, 240),
                                   Color::FromBytes(255, 200, 40), Color::FromBytes(250, 250, 250)};
    auto paint = Flat(paints[rng.Range(0, 4)]);
    static auto glass = Flat(Color::FromBytes(60, 80, 110));
    // Turning the car swaps its x and z extents instead of rotating the object.
    Vector3 body = alongX ? Vector3{2.4f, 0.6f, 1.2f} : Vector3{1.2f, 0.6f, 2.4f};
    Vector3 cabin = alongX ? Vector3{1.3f, 0.5f, 1.0f} : Vector3{1.0f, 0.5f, 1.3f};
    Solid("Car", MeshFactory::Box(), {paint}, at + Vector3{0, 0.45f, 0}, body);
    // The body spans heights 0.15 to 0.75 and the cabin 0.70 to 1.20, so they overlap slightly and
    // leave no gap.
    Solid("Cabin", MeshFactory::Box(), {glass}, at + Vector3{0, 0.95f, 0}, cabin);
}

}  // namespace

void PlaceholderCity::Build(int buildings, unsigned seed) {
    Rng rng(seed);
    Palette palette;
    const float pitch = kBlock + kStreet;
    // Enough rings of blocks for the buildings asked for (about four a block).
    int rings = 1;
    while ((2 * rings + 1) * (2 * rings + 1) * 4 < buildings) ++rings;
    // Half the side of the street grid. With one ring this is 1.5 * 23 + 9 = 43.5, past the outer
    // edge of the last street at 34.5 + 4.5 = 39.
    float half = (rings + 0.5f) * pitch + kStreet;

    Solid("Grass", MeshFactory::Plane(), {Flat(Color::FromBytes(120, 200, 100))}, {0, -0.02f, 0},
          {half * 2 + 40, 1, half * 2 + 40});
    auto asphalt = Flat(Color::FromBytes(95, 100, 115));
    auto crossing = std::make_shared<Material>();
    crossing->SetMainTexture(TextureFactory::Stripes(Color::FromBytes(245, 245, 245),
                                                     Color::FromBytes(95, 100, 115), 4));
    // Streets lie half a pitch off the block centres, and there is one more of them than blocks in
    // each direction: with one ring, at -34.5, -11.5, 11.5 and 34.5.
    for (int i = -rings - 1; i <= rings; ++i) {
        float c = (i + 0.5f) * pitch;
        Solid("Street", MeshFactory::Plane(), {asphalt}, {c, 0, 0}, {kStreet, 1, half * 2});
        // The small lift keeps the two sets of streets from flickering where they cross. The grass
        // lies below both and the zebra crossings above, so keep that order of heights.
        Solid("Street", MeshFactory::Plane(), {asphalt}, {0, 0.001f, c}, {half * 2, 1, kStreet});
    }
    auto pavement = Flat(Color::FromBytes(215, 210, 200));
    auto park = Flat(Color::FromBytes(140, 215, 110));
    int made = 0;
    for (int ring = 0; ring <= rings; ++ring)
        for (int bx = -ring; bx <= ring; ++bx)
            for (int bz = -ring; bz <= ring; ++bz) {
                // Only the border of the ring is kept, since inner blocks were handled by earlier
                // rings; ring 1 uses 8 of its 9 cells. This is what fills the city from the centre
                // outwards.
                if (std::max(std::abs(bx), std::abs(bz)) != ring) continue;
                Vector3 centre{bx * pitch, 0, bz * pitch};
                bool square = ring == 0 || made >= buildings;  // the centre stays an open square
                Solid("Pavement", MeshFactory::Box(), {square ? park : pavement},
                      centre + Vector3{0, 0.05f, 0}, {kBlock, 0.1f, kBlock});
                if (square) {
                    // The low bit of t picks the side on x and the high bit the side on z, which
                    // gives the four corners.
                    for (int t = 0; t < 4; ++t)
                        Tree(centre + Vector3{(t % 2 ? 4.5f : -4.5f), 0.1f, (t / 2 ? 4.5f : -4.5f)},
                             1.0f);
                    continue;
                }
                // Up to four buildings per block, one per quarter.
                for (int q = 0; q < 4 && made < buildings; ++q, ++made) {
                    // Quarter centres are 3.3 from the middle of the block, so even a 6-unit
                    // building spans 0.3 to 6.3: neighbours stay 0.6 apart and inside the block's
                    // half size of 7.
                    float w = rng.Range(4.0f, 6.0f), d = rng.Range(4.0f, 6.0f);
                    Vector3 at =
                        centre + Vector3{(q % 2 ? 1 : -1) * 3.3f, 0.1f, (q / 2 ? 1 : -1) * 3.3f};
                    Building(palette, rng, at, w, d);
                }
                // 8.6 from the block centre on x, which is on the street just beyond the pavement
                // edge at 7.
                Car(rng, centre + Vector3{kBlock / 2 + 1.6f, 0, rng.Range(-4.0f, 4.0f)}, false);
                // An even chance, as the draw is 0 or 1; the tree then stands just inside the
                // pavement's edge.
                if (rng.Range(0, 2))
                    Tree(centre + Vector3{rng.Range(-6.0f, 6.0f), 0.1f, -kBlock / 2 + 0.6f}, 0.8f);
            }
    // Zebra crossings at the central square.
    for (int side = -1; side <= 1; side += 2) {
        // Half a pitch is the centre line of the street beside the square, so each crossing spans
        // the full street width.
        Solid("Crossing", MeshFactory::Plane(), {crossing}, {side * pitch / 2, 0.01f, 0},
              {kStreet, 1, 3});
        Solid("Crossing", MeshFactory::Plane(), {crossing}, {0, 0.01f, side * pitch / 2},
              {3, 1, kStreet});
    }
}
