#pragma once

#include <optional>
#include <vector>

#include "platform/engine/EngineSystem.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector2.h"
#include "platform/render/Rect.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Selectable.h"

class Camera;
class Canvas;
class Graphic;

// The widget layer of the frame. At the start of each frame (after the
// backend read input) it routes the pointer: a press goes to the topmost
// raycast target under it (later siblings and higher canvases are on top)
// and from there to the nearest selectable above it, which must be
// interactable; releasing over the same selectable clicks it; moving a
// press inside a scroll view drags the view instead. Typed text goes to the
// focused field. The raw pointer (Input) stays readable either way.
// At render time it paints every canvas through ImGui when the backend has
// a UI font, then the debug console.
class UISystem : public EngineSystem {
  public:
    // The current engine's UI system, or null.
    static UISystem* Current();

    // One visible graphic in paint order.
    struct Entry {
        Graphic* graphic;
        RectTransform::Layout layout;
        float scale;  // screen pixels per canvas unit
        float alpha;  // canvas groups' product
        float tint;   // from a selectable drawing with this graphic
        bool raycastable;
        std::optional<Rect> clip;  // screen pixels, from enclosing scroll views
    };

    void BeginFrame() override;
    void Render() override;

    // Lays out every screen canvas (or, given a camera, the canvases drawn
    // into its target); the entries live until the next call.
    const std::vector<Entry>& Collect(const Camera* camera = nullptr);
    // The topmost raycast target at a screen point (pixels, origin bottom left).
    Graphic* Raycast(Vector2 screen);
    // Whether a raycast target was under the pointer at the last press.
    bool pressStartedOnWidget() const { return pressOnWidget_; }

    void Register(Canvas* canvas) { canvases_.push_back(canvas); }
    void Unregister(Canvas* canvas);

    // The log console's switches (DebugConsole reads and sets them).
    struct ConsoleState {
        bool allowed = false;
        bool visible = false;
    };
    ConsoleState& console() { return console_; }

    InputField* focusedField() const { return focused_.get(); }
    void SetFocusedField(InputField* field) { focused_ = field; }

    // Pointer travel (pixels) after which a press in a scroll view becomes a drag.
    static constexpr float kDragThreshold = 12.0f;

    // Widgets restyle themselves every frame for the eye (a kit button's
    // pressed and greyed looks, which ask the canvas groups above it); runs
    // that draw nothing switch it off, and widgets then restyle on frames
    // with a press or a release only, as the widget pass collects.
    bool restylesEveryFrame = true;
    bool RestylesThisFrame() const;

  private:
    void Visit(GameObject& object, const RectTransform::Layout& parent, float scale, float alpha,
               bool blocks, std::optional<Rect> clip);
    void RoutePointer();
    void PaintIntoTarget(Camera& camera);
    static Selectable* HandlerOf(Graphic* hit);
    static ScrollRect* ScrollOf(Graphic* hit);

    std::vector<Canvas*> canvases_;
    std::vector<Entry> entries_;
    Ref<Selectable> pressed_;
    Ref<ScrollRect> scroll_;
    Ref<InputField> focused_;
    Vector2 pressAt_, lastAt_;
    bool dragging_ = false;
    bool pressOnWidget_ = false;
    bool overlayHooked_ = false;
    ConsoleState console_;
};
