#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "platform/ui/UISystem.h"

class InputField;
class RenderTexture;
struct ImDrawData;

// Draws widget entries into ImGui's background draw list (under ImGui
// windows such as the debug console). Needs an ImGui frame in progress
// with a font, which only a window backend provides. Plain shapes are
// drawn with the texture id `kUntextured`: they only ever read the atlas's
// white pixel, and a software rasteriser pays per pixel for that read.
struct UIPainter {
    static constexpr void* kUntextured = nullptr;

    static bool CanPaint();
    static void Paint(const std::vector<UISystem::Entry>& entries, const InputField* focused);
    // Draws the entries into a render target at once, through the backend's submitter.
    static void PaintInto(RenderTexture& target, const std::vector<UISystem::Entry>& entries);
    // Set by the window backend: draws ImGui draw data into a target.
    using Submitter = std::function<void(RenderTexture&, const ImDrawData&)>;
    static void SetSubmitter(Submitter submit);
    // Notes the characters of a text drawn some other way (the console).
    static void NoteText(const std::string& utf8);
    // Characters met in texts that the font atlas lacks; the backend adds
    // them to the atlas before the next frame. Cleared by the call.
    static std::set<unsigned> TakeMissingGlyphs();
};
