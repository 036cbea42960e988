#pragma once

// The scene the window shows until the real scenes arrive: the toy city,
// a player fighter that runs while the pointer is held, bystanders, the
// text "开始!" and a button that tweens. The counts let the benchmark load
// it up.
struct PlaceholderScene {
    struct Options {
        int buildings = 60;
        int fighters = 9;  // the player included
        int nameTags = 0;  // extra labelled tags over fighters (two widgets each)
        unsigned seed = 7;
    };
    static void Build(const Options& options);
};
