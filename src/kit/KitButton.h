#pragma once

#include <vector>

#include "platform/engine/Color.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

class Button;
class Image;
class RectTransform;
class Text;

// The look of a kit button: a raised face over a darker bottom edge. While
// pressed the face sinks by `depth` and covers the edge; while the button is
// not interactable it turns grey and keeps its place. Built by ScreenKit;
// reapplied every frame after the pointer has been routed (in runs that draw
// nothing, on frames with a press or a release only).
class KitButton : public Component {
  public:
    Ref<Button> button;
    Ref<RectTransform> face;  // holds the label and icons, so they sink with it
    Ref<Image> faceImage;
    Ref<Image> edgeImage;
    Ref<Text> label;
    std::vector<Ref<Image>> icons;  // dimmed with the button
    Color faceColor, edgeColor;
    Color labelColor = Color::white();
    float depth = 12;  // canvas units

    void SetInteractable(bool interactable);
    // The face and edge colours of the live look.
    void SetColors(Color face, Color edge);

    bool looksPressed() const;
    bool looksDisabled() const;
    void Refresh();

    void Start() override { Refresh(); }
    void LateUpdate() override;
};
