#pragma once

#include "platform/engine/Color.h"

// The look every screen shares, in canvas units of the 1080 x 1920
// reference (the kit's canvas always holds the whole reference; tall
// screens add height).
struct KitStyle {
    // Type sizes.
    static constexpr float kTitle = 72;
    static constexpr float kBigButton = 92;  // the play button
    static constexpr float kButton = 52;
    static constexpr float kBody = 44;
    static constexpr float kSmall = 32;
    static constexpr float kNumber = 60;  // gold, counters, countdowns

    static constexpr float kSafeMargin = 40;
    static constexpr float kRadius = 28;  // buttons
    static constexpr float kPanelRadius = 40;
    static constexpr float kButtonHeight = 132;
    static constexpr float kEdge = 12;  // the darker bottom edge of a raised button
    static constexpr float kTitleStrip = 120;
    static constexpr float kIcon = 64;
    static constexpr float kOutline = 3;  // text outline over the 3D view

    // Button faces and their bottom edges.
    static constexpr Color kOrange = Color::FromBytes(255, 140, 26);
    static constexpr Color kOrangeEdge = Color::FromBytes(196, 84, 10);
    static constexpr Color kGreen = Color::FromBytes(62, 196, 84);
    static constexpr Color kGreenEdge = Color::FromBytes(28, 128, 52);
    static constexpr Color kBlue = Color::FromBytes(52, 142, 240);
    static constexpr Color kBlueEdge = Color::FromBytes(26, 86, 176);
    static constexpr Color kGrey = Color::FromBytes(150, 156, 166);
    static constexpr Color kGreyEdge = Color::FromBytes(102, 108, 118);
    static constexpr Color kGreyText = Color::FromBytes(226, 228, 232);

    // Panels.
    static constexpr Color kPanel = Color::FromBytes(30, 48, 104);
    static constexpr Color kPanelBorder = Color::FromBytes(84, 120, 210);
    static constexpr Color kPanelLight = Color::FromBytes(250, 250, 252);
    static constexpr Color kPanelLightBorder = Color::FromBytes(200, 208, 224);
    static constexpr Color kTitleBar = Color::FromBytes(255, 176, 32);
    static constexpr Color kDim = Color::FromBytes(0, 0, 12, 175);
    static constexpr Color kPlate = Color::FromBytes(0, 0, 0, 110);  // behind HUD numbers

    // Text.
    static constexpr Color kText = Color::white();
    static constexpr Color kTextDark = Color::FromBytes(40, 44, 60);
    static constexpr Color kOutlineColor = Color::FromBytes(20, 22, 40, 220);
    static constexpr Color kGold = Color::FromBytes(255, 210, 60);
    static constexpr Color kSelected = Color::FromBytes(255, 214, 90);
};
