#pragma once

#include <memory>

struct PictureData;
struct Sprite;

// The bosses' portraits on their picture's tile: the zombie wearing the
// picture's model as its hat (placed as the boss look naming the picture
// wears it), head and shoulders from the front. Where a GPU draws, it is
// rendered once through an off-screen camera; headless runs, or a render
// that gave nothing, get a painted stand-in of a zombie's head. Made once
// per picture on first use and shared. Main thread, outside a build.
struct BossPortrait {
    static std::shared_ptr<Sprite> Get(const PictureData& picture);
};
