#pragma once

#include <string>

#include "kit/KitIcons.h"
#include "platform/engine/Color.h"
#include "platform/engine/Vector2.h"

class Canvas;
class GameObject;
class Image;
class KitButton;
class Text;
class TweenAlpha;
class TweenScale;

// Builds the widgets every screen is made of, in the kit's one look. All
// sizes and positions are canvas units of the 1080 x 1920 reference. A
// widget is placed by an anchor point of its parent (0..1 each way) and an
// offset from it; its pivot is the same point of itself, so a widget
// anchored top left at (40, -40) sits 40 units inside that corner.
struct ScreenKit {
    enum class Look {
        Primary,    // orange: the main action
        Video,      // green with the video mark: watch a video for something
        Price,      // blue with the coin and a gold price
        Secondary,  // blue
    };

    struct Panel {
        GameObject* root;  // the card
        Text* title;       // on the title strip
        GameObject* body;  // fills the card below the strip
    };
    struct Popup {
        GameObject* root;  // fills the screen: the dim, then the panel
        Panel panel;
        KitButton* close;  // on the panel's top right corner
    };
    struct Counter {
        GameObject* root;
        Text* value;
    };

    // A screen canvas that always holds the whole reference: tall screens
    // get more height (wide windows more width), never stretched widgets.
    static Canvas* CreateCanvas(const std::string& name, int sortingOrder = 0);

    static GameObject* Widget(GameObject* parent, const std::string& name, Vector2 anchor,
                              Vector2 offset, Vector2 size);
    // Fills the parent, `inset` in from every side.
    static GameObject* Fill(GameObject* parent, const std::string& name, float inset = 0);

    // White text with the dark outline that reads over the 3D view.
    static Text* Label(GameObject* parent, const std::string& text, float fontSize, Vector2 anchor,
                       Vector2 offset, Vector2 size, Color color = Color::white());
    // A rounded plate of `color` on `o` itself, under its widgets; it takes
    // no taps.
    static Image* Plate(GameObject* o, Color color, float radius);
    static Image* Icon(GameObject* parent, KitIcon icon, float size, Vector2 anchor = {0.5f, 0.5f},
                       Vector2 offset = {0, 0});
    static Image* RankBadge(GameObject* parent, int rank, float size, Vector2 anchor,
                            Vector2 offset);

    // `text` is the label, or the price in digits for Look::Price.
    static KitButton* Button(GameObject* parent, const std::string& name, Look look,
                             const std::string& text, Vector2 size, Vector2 anchor = {0.5f, 0.5f},
                             Vector2 offset = {0, 0});
    // A blue button with `icon` before its label (the shop buttons).
    static KitButton* IconLabelButton(GameObject* parent, const std::string& name, KitIcon icon,
                                      const std::string& text, Vector2 size, Vector2 anchor,
                                      Vector2 offset);
    // A square blue button showing only an icon (settings, pause).
    static KitButton* IconButton(GameObject* parent, const std::string& name, KitIcon icon,
                                 float size, Vector2 anchor, Vector2 offset);
    // A bare icon that presses (the colour arrows, the close mark).
    static KitButton* IconPress(GameObject* parent, const std::string& name, KitIcon icon,
                                float size, Vector2 anchor, Vector2 offset);

    // The screen-filling dim under a popup, with its fade-in (real time) for
    // the popup's opening motion.
    static TweenAlpha* FadingDim(GameObject* parent);
    // A soft rounded card, deep blue (or white when `light`), with a title strip.
    static Panel MakePanel(GameObject* parent, const std::string& title, Vector2 size,
                           bool light = false);
    // The popup's entrance: the panel scales in from 0.8 with a quick
    // overshoot, in real time (popups open during the pause).
    static TweenScale* PopIn(Panel& panel);
    // A popup shell under `parent` (the popup layer): the dim that swallows
    // touches, a centred panel that pops in, and its close button.
    static Popup MakePopup(GameObject* parent, const std::string& name, const std::string& title,
                           Vector2 panelSize);
    // A dark plate with an icon and a bold number (gold, counters).
    static Counter MakeCounter(GameObject* parent, const std::string& name, KitIcon icon,
                               Vector2 anchor, Vector2 offset, float width = 300);
};
