/*
 * Turns a scene's JSON file into a checked SceneLayout. Load reads the file and hands the document
 * to Read, which fills the layout field by field through small typed readers. Each reader takes
 * the JSON path of its value along with the value, and a broken rule throws ContentError with that
 * path, so the first fault ends the whole read. Load turns the exception into its false result and
 * error text. No state is shared between calls; everything goes into the caller's layout.
 */
#include "persistence/SceneLayout.h"

#include <cmath>
#include <stdexcept>

#include "persistence/ContentError.h"
#include "persistence/ContentFile.h"
#include "platform/json/Json.h"

namespace {

using Error = ContentError;

// std::to_string writes six decimals, so 360 starts as "360.000000". Stripping zeros stops at the
// point, which leaves "360." and then "360"; 0.5 becomes "0.5". The point is what protects the
// zeros of the whole part.
std::string Range(double min, double max) {
    auto text = [](double v) {
        std::string t = std::to_string(v);
        t.erase(t.find_last_not_of('0') + 1);
        if (t.back() == '.') t.pop_back();
        return t;
    };
    return "must be a finite number from " + text(min) + " to " + text(max);
}

// The object check comes first, so a list or number standing where a record belongs is reported at
// its own path, while an absent key is reported at the path it should have had. The reference
// points into `obj` and lives no longer than it.
const Json& Field(const Json& obj, const char* key, const std::string& path) {
    if (!obj.is_object()) throw Error(path, "must be an object");
    auto it = obj.find(key);
    if (it == obj.end()) throw Error(path + "." + key, "missing");
    return *it;
}

// A value that is not a number becomes NAN, so one finite test rejects it with the same message as
// an out-of-range one. The range is checked on the double, before narrowing to float can round it.
// Both ends are allowed.
float Number(const Json& v, const std::string& path, double min, double max) {
    const double d = v.is_number() ? v.get<double>() : NAN;
    if (!std::isfinite(d) || d < min || d > max) throw Error(path, Range(min, max));
    return static_cast<float>(d);
}

float Coordinate(const Json& v, const std::string& path) {
    return Number(v, path, -SceneLayout::MaxExtent, SceneLayout::MaxExtent);
}

float Extent(const Json& v, const std::string& path) {
    return Number(v, path, SceneLayout::MinExtent, SceneLayout::MaxExtent);
}

float Yaw(const Json& v, const std::string& path) {
    return Number(v, path, -360, 360);
}

// The file gives two values, and the second goes to z: [4, -6] becomes (4, 0, -6).
Vector3 Ground(const Json& v, const std::string& path) {
    if (!v.is_array() || v.size() != 2) throw Error(path, "must be [x, z]");
    return {Coordinate(v[0], path + "[0]"), 0, Coordinate(v[1], path + "[1]")};
}

Vector3 Size(const Json& v, const std::string& path) {
    if (!v.is_array() || v.size() != 3) throw Error(path, "must be [width, height, depth]");
    return {Extent(v[0], path + "[0]"), Extent(v[1], path + "[1]"), Extent(v[2], path + "[2]")};
}

Color Rgb(const Json& v, const std::string& path) {
    if (!v.is_array() || v.size() != 3) throw Error(path, "must be [red, green, blue]");
    return {Number(v[0], path + "[0]", 0, 1), Number(v[1], path + "[1]", 0, 1),
            Number(v[2], path + "[2]", 0, 1), 1};
}

std::string Text(const Json& v, const std::string& path) {
    if (!v.is_string()) throw Error(path, "must be a text");
    return v.get<std::string>();
}

bool Flag(const Json& v, const std::string& path) {
    if (!v.is_boolean()) throw Error(path, "must be true or false");
    return v.get<bool>();
}

// The type test must stay first, because the comparisons read the value as an integer. A number
// written as 3.0 is stored as floating point and is refused.
int Whole(const Json& v, const std::string& path, int min, int max) {
    if (!v.is_number_integer() || v.get<int64_t>() < min || v.get<int64_t>() > max)
        throw Error(path, "must be a whole number from " + std::to_string(min) + " to " +
                              std::to_string(max));
    return static_cast<int>(v.get<int64_t>());
}

// Null means the key is absent. A key stored as null still gives a pointer, so the typed reader
// that follows rejects it instead of using the default.
const Json* Optional(const Json& obj, const char* key) {
    auto it = obj.find(key);
    return it == obj.end() ? nullptr : &*it;
}

SceneLayout::Point ReadPoint(const Json& v, const std::string& path) {
    SceneLayout::Point p;
    p.name = Text(Field(v, "name", path), path + ".name");
    p.position = Ground(Field(v, "position", path), path + ".position");
    // An absent yaw keeps the default of Point. The required fields above have already proved that
    // `v` is an object.
    if (const Json* yaw = Optional(v, "yaw")) p.yaw = Yaw(*yaw, path + ".yaw");
    return p;
}

// `read` gets each element with its own path, such as "$.props[3]", and nested lists extend it
// further, as in "$.startGroups[0].zombies[2]". The key is required, but an empty list passes;
// callers that need entries check for that themselves.
template <class T, class F>
std::vector<T> ReadList(const Json& obj, const char* key, const std::string& path, F read) {
    const std::string at = path + "." + key;
    const Json& list = Field(obj, key, path);
    if (!list.is_array()) throw Error(at, "must be an array");
    // Checked before the reserve, so an oversized list is refused before memory is set aside for
    // it.
    if (list.size() > SceneLayout::MaxEntries)
        throw Error(at,
                    "must hold at most " + std::to_string(SceneLayout::MaxEntries) + " entries");
    std::vector<T> out;
    out.reserve(list.size());
    for (size_t i = 0; i < list.size(); ++i)
        out.push_back(read(list[i], at + "[" + std::to_string(i) + "]"));
    return out;
}

SceneLayout::Building ReadBuilding(const Json& v, const std::string& p) {
    SceneLayout::Building b;
    b.name = Text(Field(v, "name", p), p + ".name");
    b.center = Ground(Field(v, "center", p), p + ".center");
    b.size = Size(Field(v, "size", p), p + ".size");
    b.color = Rgb(Field(v, "color", p), p + ".color");
    b.roofColor = Rgb(Field(v, "roofColor", p), p + ".roofColor");
    if (const Json* flag = Optional(v, "seeThrough")) b.seeThrough = Flag(*flag, p + ".seeThrough");
    return b;
}

SceneLayout::Prop ReadProp(const Json& v, const std::string& p) {
    SceneLayout::Prop prop;
    // Any text is accepted here; a kind that Prop::size does not know gets its fallback size.
    prop.kind = Text(Field(v, "kind", p), p + ".kind");
    prop.center = Ground(Field(v, "center", p), p + ".center");
    if (const Json* yaw = Optional(v, "yaw")) prop.yaw = Yaw(*yaw, p + ".yaw");
    return prop;
}

SceneLayout::StartGroup ReadStartGroup(const Json& v, const std::string& p) {
    SceneLayout::StartGroup g;
    g.player = ReadPoint(Field(v, "player", p), p + ".player");
    // The zombies list must be present, though it may be empty.
    g.zombies = ReadList<SceneLayout::Point>(v, "zombies", p, ReadPoint);
    return g;
}

SceneLayout::Zone ReadZone(const Json& v, const std::string& p) {
    SceneLayout::Zone z;
    z.id = Whole(Field(v, "id", p), p + ".id", 0, SceneLayout::MaxZoneId);
    z.center = Ground(Field(v, "center", p), p + ".center");
    z.size = Size(Field(v, "size", p), p + ".size");
    return z;
}

// A square: centre x, z and its side, kept as (x, side, z).
Vector3 ReadSquare(const Json& v, const std::string& p) {
    if (!v.is_array() || v.size() != 3) throw Error(p, "must be [x, z, side]");
    // The indexes are crossed on purpose: [4, -6, 10] becomes (4, 10, -6), so y holds a length
    // here and not a height.
    return {Coordinate(v[0], p + "[0]"), Extent(v[2], p + "[2]"), Coordinate(v[1], p + "[1]")};
}

// Pitches in degrees; heights, ratios and positions in world units.
void ReadCamera(const Json& v, SceneLayout::CameraFraming& c) {
    const std::string p = "$.camera";
    auto pitch = [&](const char* key) { return Number(Field(v, key, p), p + "." + key, -89, 89); };
    auto number = [&](const char* key) {
        return Number(Field(v, key, p), p + "." + key, SceneLayout::MinExtent,
                      SceneLayout::MaxExtent);
    };
    auto point = [&](const char* key) {
        const Json& t = Field(v, key, p);
        const std::string at = p + "." + key;
        if (!t.is_array() || t.size() != 3) throw Error(at, "must be [x, y, z]");
        return Vector3{Coordinate(t[0], at + "[0]"), Coordinate(t[1], at + "[1]"),
                       Coordinate(t[2], at + "[2]")};
    };
    // Once a camera object is present, every field below is required; a partial one is an error
    // and is not filled up from defaults.
    c.angle_1 = pitch("angle_1");
    c.rateXY_1 = number("rateXY_1");
    c.height_1 = number("height_1");
    c.angle_CharSkin = pitch("angle_CharSkin");
    c.rateXY_CharSkin = number("rateXY_CharSkin");
    c.height_CharSkin = number("height_CharSkin");
    c.angle_2 = pitch("angle_2");
    c.localPosition_2 = point("localPosition_2");
    c.cameraLocalPosition = point("cameraLocalPosition");
    c.fieldOfView = Number(Field(v, "fieldOfView", p), p + ".fieldOfView", 1, 179);
}

void Read(const Json& doc, SceneLayout& s) {
    const std::string root = "$";
    if (!doc.is_object()) throw Error(root, "must be an object");
    s.name = Text(Field(doc, "name", root), "$.name");
    const Json& size = Field(doc, "size", root);
    if (!size.is_array() || size.size() != 2) throw Error("$.size", "must be [width, depth]");
    s.width = Extent(size[0], "$.size[0]");
    s.depth = Extent(size[1], "$.size[1]");
    s.groundColor = Rgb(Field(doc, "groundColor", root), "$.groundColor");
    s.streetColor = Rgb(Field(doc, "streetColor", root), "$.streetColor");
    s.pavementColor = Rgb(Field(doc, "pavementColor", root), "$.pavementColor");
    s.streetLines = ReadList<float>(doc, "streetLines", root, Coordinate);
    // Read with Number and not Extent, because a width of 0 is allowed here.
    s.streetWidth =
        Number(Field(doc, "streetWidth", root), "$.streetWidth", 0, SceneLayout::MaxExtent);
    s.squares = ReadList<Vector3>(doc, "squares", root, ReadSquare);
    s.buildings = ReadList<SceneLayout::Building>(doc, "buildings", root, ReadBuilding);
    s.props = ReadList<SceneLayout::Prop>(doc, "props", root, ReadProp);
    s.nodesMoveAI = ReadList<Vector3>(doc, "nodesMoveAI", root, Ground);
    s.nodesStartGame = ReadList<SceneLayout::Point>(doc, "nodesStartGame", root, ReadPoint);
    s.startGroups = ReadList<SceneLayout::StartGroup>(doc, "startGroups", root, ReadStartGroup);
    s.energy = ReadList<Vector3>(doc, "energy", root, Ground);
    s.player = ReadPoint(Field(doc, "player", root), "$.player");
    // Without this key the tutorial lists stay as a new layout has them. With it, all three lists
    // must be present, even if empty.
    if (const Json* t = Optional(doc, "tutorial")) {
        const std::string tp = "$.tutorial";
        s.tutorial.arrows = ReadList<SceneLayout::Point>(*t, "arrows", tp, ReadPoint);
        s.tutorial.texts = ReadList<SceneLayout::Point>(*t, "texts", tp, ReadPoint);
        s.tutorial.zones = ReadList<SceneLayout::Zone>(*t, "zones", tp, ReadZone);
    }
    if (const Json* camera = Optional(doc, "camera")) ReadCamera(*camera, s.camera);
    // ReadList lets empty lists through, so the three that need an entry are checked here.
    // Squares, buildings, props and energy may be empty.
    if (s.nodesMoveAI.empty()) throw Error("$.nodesMoveAI", "needs at least one node");
    if (s.nodesStartGame.empty()) throw Error("$.nodesStartGame", "needs at least one node");
    if (s.startGroups.empty()) throw Error("$.startGroups", "needs at least one group");
}

}  // namespace

// Width, height and depth before yaw is applied, so a car is longest along its local z. The match
// is exact and case-sensitive; any other kind is a unit cube.
Vector3 SceneLayout::Prop::size() const {
    if (kind == "tree") return {0.8f, 3.0f, 0.8f};
    if (kind == "bench") return {2.0f, 0.6f, 0.7f};
    if (kind == "car") return {1.8f, 1.4f, 3.8f};
    return {1, 1, 1};
}

// If the file cannot be read, `out` keeps its old content. If a rule is broken later, `out` holds
// only the fields read up to that point, so use it only after a true result.
bool SceneLayout::Load(const std::string& contentDir, const std::string& sceneName,
                       SceneLayout& out, std::string& error) {
    const std::string file = contentDir + "/scenes/" + sceneName + ".json";
    Json doc;
    if (!ContentFile::Read(file, doc, error)) return false;
    try {
        // Starting from a new layout keeps optional values of an earlier scene, such as its camera
        // or tutorial, from surviving when this file leaves them out.
        out = SceneLayout{};
        out.file = file;
        Read(doc, out);
    } catch (const std::exception& e) {
        // The readers know only JSON paths, so the file name is added here. Catching
        // std::exception also covers failures thrown by the JSON library or by allocation.
        error = file + ": " + e.what();
        return false;
    }
    return true;
}
