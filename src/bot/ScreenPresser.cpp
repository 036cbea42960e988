/*
 * Finds a shown object by name and has the pointer tap the middle of its screen rectangle.
 */
#include "bot/ScreenPresser.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/input/ScriptedPointer.h"
#include "platform/ui/RectTransform.h"

GameObject* ScreenPresser::FindShown(GameObject* root, const std::string& name) {
    // A hidden object ends the search of its whole branch, so a match below it is not found.
    if (!root || !root->activeInHierarchy()) return nullptr;
    if (root->name() == name) return root;
    for (int i = 0; i < root->childObjectCount(); ++i)
        if (GameObject* found = FindShown(root->childObject(i), name)) return found;
    return nullptr;
}

bool ScreenPresser::Tap(GameObject* widget) {
    if (!widget || !widget->activeInHierarchy()) return false;
    auto* rect = widget->GetComponent<RectTransform>();
    if (!rect) return false;
    Vector2 c[4];
    rect->GetScreenCorners(c);
    // Corners 0 and 2 are opposite: (100, 40) and (300, 80) give (200, 60).
    pointer_.Tap({(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2});
    return true;
}

bool ScreenPresser::TapNamed(GameObject* root, const std::string& name) {
    return Tap(FindShown(root, name));
}
