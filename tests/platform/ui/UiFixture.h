#pragma once

#include <string>

#include "TestWorld.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

// A canvas on the default 540 x 960 headless screen: canvas units are
// twice the screen pixels (reference 1080 x 1920).
struct UiFixture : TestWorld {
    GameObject* canvas = nullptr;

    UiFixture() {
        canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
    }

    // A widget of `size` canvas units whose centre sits at `centre` (canvas units from the bottom
    // left).
    GameObject* Box(const std::string& name, Vector2 centre, Vector2 size,
                    GameObject* parent = nullptr) {
        GameObject* o = GameObject::Create(name, (parent ? parent : canvas)->transform());
        auto* rt = o->AddComponent<RectTransform>();
        rt->SetAnchorPoint(parent ? Vector2{0.5f, 0.5f} : Vector2{0, 0});
        rt->SetAnchoredPosition(centre);
        rt->sizeDelta = size;
        o->AddComponent<Image>();
        return o;
    }

    // Screen pixels of a canvas point.
    static Vector2 Px(Vector2 canvasPoint) { return canvasPoint * 0.5f; }

    void Tap(Vector2 canvasPoint) {
        pointer().Tap(Px(canvasPoint));
        Step(3.0 / 60);
    }
};
