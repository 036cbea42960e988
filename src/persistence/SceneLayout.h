#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/engine/Color.h"
#include "platform/engine/Vector3.h"

// The layout of one scene, read from content/scenes/<name>.json. Positions
// are on the ground plane (x, z) in world units; yaw in degrees. Every
// number is finite:
// [Limit: coordinates and street lines within +-MaxExtent]
// [Limit: MinExtent <= ground size, building, zone and square sizes <= MaxExtent]
// [Limit: 0 <= streetWidth <= MaxExtent; -360 <= yaw <= 360; colours 0..1]
// [Limit: 0 <= tutorial zone id <= MaxZoneId]
// [Limit: every list holds at most MaxEntries entries]
struct SceneLayout {
    static constexpr double MaxExtent = 400;  // four times the largest city
    static constexpr double MinExtent = 0.01;
    static constexpr size_t MaxEntries = 4096;
    static constexpr int MaxZoneId = 99;

    struct Point {
        std::string name;
        Vector3 position;
        float yaw = 0;
    };
    struct Building {
        std::string name;
        Vector3 center;  // on the ground
        Vector3 size;    // width, height, depth
        Color color;
        Color roofColor;
        bool seeThrough = true;
    };
    struct Prop {
        std::string kind;  // "tree", "bench", "car"
        Vector3 center;
        float yaw = 0;
        // The solid box of its kind: footprint width and depth, and height.
        Vector3 size() const;
    };
    struct StartGroup {
        Point player;
        std::vector<Point> zombies;
    };
    struct Zone {
        int id = 0;
        Vector3 center;
        Vector3 size;
    };
    // The camera rig's framings (pitch in degrees, heights and positions in
    // world units); see camFollower. Scenes without a "camera" block keep
    // these. [Limit: pitches -89..89; field of view 1..179; heights and
    // ratios MinExtent..MaxExtent]
    struct CameraFraming {
        float angle_1 = 35, rateXY_1 = 1.48f, height_1 = 8.6f;
        float angle_CharSkin = 25, rateXY_CharSkin = 2.19f, height_CharSkin = 4.23f;
        float angle_2 = 50;
        Vector3 localPosition_2{0, 19.15f, -16.07f};
        Vector3 cameraLocalPosition{0, 0, -2};  // the camera under the rig
        float fieldOfView = 60;                 // vertical
    };
    struct Tutorial {
        std::vector<Point> arrows;
        std::vector<Point> texts;
        std::vector<Zone> zones;
    };

    std::string file;  // the path it was read from, for messages
    std::string name;
    float width = 0, depth = 0;
    Color groundColor, streetColor, pavementColor;
    std::vector<float> streetLines;
    float streetWidth = 0;
    std::vector<Vector3> squares;  // centre x, z and the square's side in y
    std::vector<Building> buildings;
    std::vector<Prop> props;
    std::vector<Vector3> nodesMoveAI;
    std::vector<Point> nodesStartGame;
    std::vector<StartGroup> startGroups;
    std::vector<Vector3> energy;
    Point player;
    Tutorial tutorial;
    CameraFraming camera;

    // Reads `<contentDir>/scenes/<sceneName>.json`. On failure returns false
    // and `error` is "<file>: $.<field>: <rule>".
    static bool Load(const std::string& contentDir, const std::string& sceneName, SceneLayout& out,
                     std::string& error);
};
