#include "persistence/SceneLayout.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "platform/json/Json.h"

namespace {

// Thrown inside the reader with the JSON path of the bad field.
struct LayoutError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

const Json& Field(const Json& obj, const char* key, const std::string& path) {
    if (!obj.is_object() || !obj.contains(key)) throw LayoutError(path + "." + key + ": missing");
    return obj[key];
}

float Number(const Json& v, const std::string& path) {
    if (!v.is_number()) throw LayoutError(path + ": must be a number");
    return v.get<float>();
}

Vector3 Ground(const Json& v, const std::string& path) {
    if (!v.is_array() || v.size() != 2) throw LayoutError(path + ": must be [x, z]");
    return {Number(v[0], path + "[0]"), 0, Number(v[1], path + "[1]")};
}

Vector3 Triple(const Json& v, const std::string& path) {
    if (!v.is_array() || v.size() != 3) throw LayoutError(path + ": must be three numbers");
    return {Number(v[0], path + "[0]"), Number(v[1], path + "[1]"), Number(v[2], path + "[2]")};
}

Color Rgb(const Json& v, const std::string& path) {
    Vector3 c = Triple(v, path);
    return {c.x, c.y, c.z, 1};
}

std::string Text(const Json& v, const std::string& path) {
    if (!v.is_string()) throw LayoutError(path + ": must be a text");
    return v.get<std::string>();
}

const Json& Array(const Json& obj, const char* key, const std::string& path) {
    const Json& v = Field(obj, key, path);
    if (!v.is_array()) throw LayoutError(path + "." + key + ": must be an array");
    return v;
}

SceneLayout::Point ReadPoint(const Json& v, const std::string& path) {
    SceneLayout::Point p;
    p.name = Text(Field(v, "name", path), path + ".name");
    p.position = Ground(Field(v, "position", path), path + ".position");
    if (v.contains("yaw")) p.yaw = Number(v["yaw"], path + ".yaw");
    return p;
}

template <class T, class F>
std::vector<T> ReadList(const Json& obj, const char* key, const std::string& path, F read) {
    std::vector<T> out;
    const Json& list = Array(obj, key, path);
    for (size_t i = 0; i < list.size(); ++i)
        out.push_back(read(list[i], path + "." + key + "[" + std::to_string(i) + "]"));
    return out;
}

void ReadCamera(const Json& v, SceneLayout::CameraFraming& c) {
    const std::string p = "$.camera";
    auto number = [&](const char* key) { return Number(Field(v, key, p), p + "." + key); };
    c.angle_1 = number("angle_1");
    c.rateXY_1 = number("rateXY_1");
    c.height_1 = number("height_1");
    c.angle_CharSkin = number("angle_CharSkin");
    c.rateXY_CharSkin = number("rateXY_CharSkin");
    c.height_CharSkin = number("height_CharSkin");
    c.angle_2 = number("angle_2");
    c.localPosition_2 = Triple(Field(v, "localPosition_2", p), p + ".localPosition_2");
    c.cameraLocalPosition = Triple(Field(v, "cameraLocalPosition", p), p + ".cameraLocalPosition");
    c.fieldOfView = number("fieldOfView");
    if (c.fieldOfView <= 0 || c.fieldOfView >= 180)
        throw LayoutError(p + ".fieldOfView: must be between 0 and 180 degrees");
}

void Read(const Json& doc, SceneLayout& s) {
    const std::string root = "$";
    s.name = Text(Field(doc, "name", root), "$.name");
    Vector3 size = Ground(Field(doc, "size", root), "$.size");
    s.width = size.x;
    s.depth = size.z;
    s.groundColor = Rgb(Field(doc, "groundColor", root), "$.groundColor");
    s.streetColor = Rgb(Field(doc, "streetColor", root), "$.streetColor");
    s.pavementColor = Rgb(Field(doc, "pavementColor", root), "$.pavementColor");
    s.streetLines = ReadList<float>(doc, "streetLines", root, Number);
    s.streetWidth = Number(Field(doc, "streetWidth", root), "$.streetWidth");
    s.squares = ReadList<Vector3>(doc, "squares", root, [](const Json& v, const std::string& p) {
        Vector3 t = Triple(v, p);
        return Vector3{t.x, t.z, t.y};
    });
    s.buildings = ReadList<SceneLayout::Building>(
        doc, "buildings", root, [](const Json& v, const std::string& p) {
            SceneLayout::Building b;
            b.name = Text(Field(v, "name", p), p + ".name");
            b.center = Ground(Field(v, "center", p), p + ".center");
            b.size = Triple(Field(v, "size", p), p + ".size");
            if (b.size.x <= 0 || b.size.y <= 0 || b.size.z <= 0)
                throw LayoutError(p + ".size: must be positive");
            b.color = Rgb(Field(v, "color", p), p + ".color");
            b.roofColor = Rgb(Field(v, "roofColor", p), p + ".roofColor");
            if (v.contains("seeThrough")) b.seeThrough = v["seeThrough"].get<bool>();
            return b;
        });
    s.props =
        ReadList<SceneLayout::Prop>(doc, "props", root, [](const Json& v, const std::string& p) {
            SceneLayout::Prop prop;
            prop.kind = Text(Field(v, "kind", p), p + ".kind");
            prop.center = Ground(Field(v, "center", p), p + ".center");
            if (v.contains("yaw")) prop.yaw = Number(v["yaw"], p + ".yaw");
            return prop;
        });
    s.nodesMoveAI = ReadList<Vector3>(doc, "nodesMoveAI", root, Ground);
    s.nodesStartGame = ReadList<SceneLayout::Point>(doc, "nodesStartGame", root, ReadPoint);
    s.startGroups = ReadList<SceneLayout::StartGroup>(
        doc, "startGroups", root, [](const Json& v, const std::string& p) {
            SceneLayout::StartGroup g;
            g.player = ReadPoint(Field(v, "player", p), p + ".player");
            g.zombies = ReadList<SceneLayout::Point>(v, "zombies", p, ReadPoint);
            return g;
        });
    s.energy = ReadList<Vector3>(doc, "energy", root, Ground);
    s.player = ReadPoint(Field(doc, "player", root), "$.player");
    if (doc.contains("tutorial")) {
        const Json& t = doc["tutorial"];
        const std::string tp = "$.tutorial";
        s.tutorial.arrows = ReadList<SceneLayout::Point>(t, "arrows", tp, ReadPoint);
        s.tutorial.texts = ReadList<SceneLayout::Point>(t, "texts", tp, ReadPoint);
        s.tutorial.zones =
            ReadList<SceneLayout::Zone>(t, "zones", tp, [](const Json& v, const std::string& p) {
                SceneLayout::Zone z;
                z.id = Field(v, "id", p).get<int>();
                z.center = Ground(Field(v, "center", p), p + ".center");
                z.size = Triple(Field(v, "size", p), p + ".size");
                return z;
            });
    }
    if (doc.contains("camera")) ReadCamera(doc["camera"], s.camera);
    if (s.nodesMoveAI.empty()) throw LayoutError("$.nodesMoveAI: needs at least one node");
    if (s.nodesStartGame.empty()) throw LayoutError("$.nodesStartGame: needs at least one node");
    if (s.startGroups.empty()) throw LayoutError("$.startGroups: needs at least one group");
}

}  // namespace

bool SceneLayout::Load(const std::string& contentDir, const std::string& sceneName,
                       SceneLayout& out, std::string& error) {
    std::string file = contentDir + "/scenes/" + sceneName + ".json";
    std::ifstream in(file);
    if (!in) {
        error = file + ": cannot be read";
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    Json doc = Json::parse(text.str(), nullptr, false);
    if (doc.is_discarded()) {
        error = file + ": not valid JSON";
        return false;
    }
    try {
        out = SceneLayout{};
        Read(doc, out);
    } catch (const std::exception& e) {
        error = file + ": " + e.what();
        return false;
    }
    return true;
}
