/*
 * Turns collected widget entries into ImGui draw commands, either in the background list or in a
 * temporary list handed to the submitter for a render target. Both paths point one Frame at the
 * current entry and dispatch to PaintImage or PaintText, which map local points to pixels and mix
 * colours through it. Drawing text also records the characters the font lacks in a shared set,
 * which TakeMissingGlyphs hands over and empties. Neither path asks CanPaint itself, so the caller
 * does that first.
 */
#include "platform/ui/UIPainter.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/render/RenderDevice.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextMetrics.h"

namespace {
std::set<unsigned> g_missing;
UIPainter::Submitter g_submit;

struct Frame {
    ImDrawList* list;
    float height;  // display height: ImGui's y grows downwards
    const UISystem::Entry* entry;

    // Scales canvas units to pixels, then flips y: at scale 0.5 on a height of 960, canvas y 100
    // becomes 960 - 50 = 910.
    ImVec2 ToScreen(Vector2 local) const {
        Vector2 s = entry->layout.toCanvas.Apply(local) * entry->scale;
        return {s.x, height - s.y};
    }
    // The tint darkens only the colour channels, while the groups' alpha changes only opacity, so
    // a pressed widget does not turn see-through.
    ImU32 Tint(Color c) const {
        float t = entry->tint;
        return Color(c.r * t, c.g * t, c.b * t, c.a * entry->alpha).ToABGR();
    }
};

// Shapes in flat colour: their own draw command without a texture.
template <class F>
void Untextured(ImDrawList* list, F&& draw) {
    // Pushed only around the shape: text drawn afterwards needs the font atlas to be the current
    // texture again.
    list->PushTextureID(UIPainter::kUntextured);
    draw();
    list->PopTextureID();
}

void PaintImage(const Frame& f, const Image& image) {
    Rect r = f.entry->layout.rect;
    Rect uv(0, 0, 1, 1);
    if (image.sprite && image.sprite->texture) {
        const Texture2D& t = *image.sprite->texture;
        const Rect& s = image.sprite->rect;
        // The sprite's rectangle is in texels: 64 wide at x 128 of a 512 wide texture covers u
        // from 0.25 to 0.375.
        uv = Rect(s.x / t.width(), s.y / t.height(), s.width / t.width(), s.height / t.height());
    }
    if (image.type == Image::Type::Filled) {
        float fill = std::clamp(image.fillAmount, 0.0f, 1.0f);
        if (fill <= 0) return;
        // The left or bottom part stays. Rectangle and uv shrink by the same factor, so the
        // picture is cut off rather than squeezed.
        if (image.fillMethod == Image::FillMethod::Horizontal) {
            r.width *= fill;
            uv.width *= fill;
        } else {
            r.height *= fill;
            uv.height *= fill;
        }
    }
    // All four corners are transformed, so a rotated widget keeps its shape; p0 is the bottom left
    // and the order is counter-clockwise in local space.
    ImVec2 p0 = f.ToScreen(r.min()), p1 = f.ToScreen({r.xMax(), r.yMin()});
    ImVec2 p2 = f.ToScreen(r.max()), p3 = f.ToScreen({r.xMin(), r.yMax()});
    ImU32 col = f.Tint(image.color);
    RenderDevice* device = RenderDevice::Current();
    // Without a texture or a device the image falls through to a flat shape in its own colour.
    if (image.sprite && image.sprite->texture && device) {
        auto id = reinterpret_cast<ImTextureID>(device->TextureHandle(*image.sprite->texture));
        f.list->AddImageQuad(id, p0, p1, p2, p3, {uv.xMin(), uv.yMin()}, {uv.xMax(), uv.yMin()},
                             {uv.xMax(), uv.yMax()}, {uv.xMin(), uv.yMax()}, col);
        return;
    }
    // AddRectFilled cannot rotate, so a turned image takes the plain quad below and loses its
    // round corners.
    bool axisAligned = p0.y == p1.y && p1.x == p2.x;
    if (image.cornerRadius > 0 && axisAligned) {
        float radius = image.cornerRadius * f.entry->scale * f.entry->layout.toCanvas.ScaleX();
        Untextured(f.list, [&] {
            f.list->AddRectFilled({std::min(p0.x, p2.x), std::min(p0.y, p2.y)},
                                  {std::max(p0.x, p2.x), std::max(p0.y, p2.y)}, col, radius);
        });
        return;
    }
    Untextured(f.list, [&] { f.list->AddQuadFilled(p0, p1, p2, p3, col); });
}

void NoteMissingGlyphs(ImFont* font, const std::string& s) {
    for (size_t i = 0; i < s.size();) {
        unsigned cp = TextMetrics::NextCodePoint(s, i);
        // ImWchar has 16 bits by default, so a larger code point would be cut down to a different
        // character; control characters have no glyph to miss.
        if (cp >= 0x20 && cp != '\n' && cp <= 0xFFFF && !font->FindGlyphNoFallback(ImWchar(cp)))
            g_missing.insert(cp);
    }
}

// `caret`: a focused field's text, with a bar after its last character (or
// where the first would go), drawn beside the text so that it does not shift it.
void PaintText(const Frame& f, const Text& text, bool caret) {
    ImFont* font = ImGui::GetIO().Fonts->Fonts[0];
    const std::string& s = text.text;
    if (s.empty() && !caret) return;
    // Noted before the size check, so text still too small to draw already asks for its glyphs.
    NoteMissingGlyphs(font, s);
    const Rect& r = f.entry->layout.rect;
    float px = text.fontSize * f.entry->scale * f.entry->layout.toCanvas.ScaleY();
    if (px < 1) return;
    // Two opposite corners give an upright box; the glyphs are laid out in it without rotation.
    ImVec2 a = f.ToScreen(r.min()), b = f.ToScreen(r.max());
    float left = std::min(a.x, b.x), right = std::max(a.x, b.x);
    float top = std::min(a.y, b.y), bottom = std::max(a.y, b.y);
    float wrap = std::max(right - left, px);

    // Break into lines: explicit newlines, then word wrap to the width.
    std::vector<std::pair<const char*, const char*>> lines;
    const char* p = s.c_str();
    const char* end = p + s.size();
    float fontScale = px / font->FontSize;
    while (p < end) {
        const char* nl = std::find(p, end, '\n');
        const char* q = p;
        while (q < nl) {
            const char* w = font->CalcWordWrapPositionA(fontScale, q, nl, wrap);
            // Takes at least one byte, as the loop would never end if the font found no room for
            // anything.
            if (w <= q) w = q + 1;
            lines.push_back({q, w});
            q = w;
            while (q < nl && *q == ' ') ++q;
        }
        // A blank line keeps its height: "a\n\nb" gives three lines, while a newline at the very
        // end adds none.
        if (nl == p) lines.push_back({p, p});
        p = nl < end ? nl + 1 : end;
    }
    if (lines.empty()) lines.push_back({p, p});  // an empty field's caret line

    // Relies on the order of TextAnchor, three columns per row: LowerCenter is 7, so column 1 and
    // row 2.
    int column = static_cast<int>(text.alignment) % 3, row = static_cast<int>(text.alignment) / 3;
    float total = px * lines.size();
    // Three lines of 20 pixels in a box from 0 to 100 start at 20 when centred; text taller than
    // the box spills out evenly at both ends.
    float y = row == 0 ? top : row == 1 ? (top + bottom - total) / 2 : bottom - total;
    ImU32 col = f.Tint(text.color);
    // The rim: eight copies around the glyph, under it.
    float rim = text.outlineWidth * f.entry->scale * f.entry->layout.toCanvas.ScaleY();
    Color rimColor = text.outlineColor;
    // Makes the rim fade with its text; Tint adds only the groups' alpha.
    rimColor.a *= text.color.a;
    ImU32 rimCol = f.Tint(rimColor);
    // Bold draws the glyphs twice, shifted by 4% of the size but at least one pixel: 2 pixels at
    // size 50.
    float thicken = text.bold ? std::max(1.0f, px * 0.04f) : 0.0f;
    float lineEnd = 0;
    for (auto& [b0, b1] : lines) {
        float w = font->CalcTextSizeA(px, FLT_MAX, 0, b0, b1).x;
        float x = column == 0 ? left : column == 1 ? (left + right - w) / 2 : right - w;
        // The second pass puts a rim around the shifted bold copy too; both passes come before the
        // fill, which covers their inner part.
        for (int pass = 0; rim > 0 && pass < (thicken > 0 ? 2 : 1); ++pass)
            for (int k = 0; k < 8; ++k) {
                float angle = k * 0.785398f;
                ImVec2 at{x + pass * thicken + rim * std::cos(angle), y + rim * std::sin(angle)};
                f.list->AddText(font, px, at, rimCol, b0, b1);
            }
        f.list->AddText(font, px, {x, y}, col, b0, b1);
        if (thicken > 0) f.list->AddText(font, px, {x + thicken, y}, col, b0, b1);
        lineEnd = x + w;
        y += px;
    }
    if (caret) {
        float bar = std::max(2.0f, px * 0.07f);
        // The loop has already moved y below the last line, so the bar is measured upwards from
        // it. At size 50 it is 3.5 pixels wide and starts 3.5 pixels after the text.
        ImVec2 lo{lineEnd + bar, y - px * 0.92f}, hi{lineEnd + 2 * bar, y - px * 0.08f};
        Untextured(f.list, [&] {
            if (rim > 0)
                f.list->AddRectFilled({lo.x - rim, lo.y - rim}, {hi.x + rim, hi.y + rim}, rimCol);
            f.list->AddRectFilled(lo, hi, col);
        });
    }
}
}  // namespace

bool UIPainter::CanPaint() {
    ImGuiContext* g = ImGui::GetCurrentContext();
    // The context is tested first because the frame flag is read through it.
    return g && g->WithinFrameScope && TextMetrics::HasFont();
}

void UIPainter::SetSubmitter(Submitter submit) {
    g_submit = std::move(submit);
}

void UIPainter::PaintInto(RenderTexture& target, const std::vector<UISystem::Entry>& entries) {
    if (!g_submit) return;
    ImDrawList list(ImGui::GetDrawListSharedData());
    // Sets up the list's first command and clears its stacks, so it has to come before the pushes.
    list._ResetForNewFrame();
    list.PushTextureID(ImGui::GetIO().Fonts->TexID);
    list.PushClipRect({0, 0}, {float(target.width()), float(target.height())});
    // Uses the target's height, not the display's, for the y flip.
    Frame f{&list, float(target.height()), nullptr};
    for (const auto& e : entries) {
        if (e.alpha <= 0) continue;
        f.entry = &e;
        if (auto* image = dynamic_cast<const Image*>(e.graphic))
            PaintImage(f, *image);
        else if (auto* text = dynamic_cast<const Text*>(e.graphic))
            PaintText(f, *text, false);
    }
    // Drops a trailing command that holds no indices, which would otherwise reach the submitter.
    list._PopUnusedDrawCmd();
    ImDrawList* lists[] = {&list};
    ImDrawData data;
    data.Valid = true;
    data.CmdLists = lists;
    data.CmdListsCount = 1;
    data.TotalVtxCount = list.VtxBuffer.Size;
    data.TotalIdxCount = list.IdxBuffer.Size;
    data.DisplayPos = {0, 0};
    data.DisplaySize = {float(target.width()), float(target.height())};
    data.FramebufferScale = {1, 1};
    // The draw data points at the local list, so the submitter has to finish with it before it
    // returns.
    g_submit(target, data);
}

void UIPainter::Paint(const std::vector<UISystem::Entry>& entries, const InputField* focused) {
    Frame f{ImGui::GetBackgroundDrawList(), ImGui::GetIO().DisplaySize.y, nullptr};
    for (const auto& e : entries) {
        if (e.alpha <= 0) continue;
        f.entry = &e;
        // Clip rectangles have y upwards, so top and bottom swap: 100 to 300 on a height of 1000
        // becomes 700 to 900.
        if (e.clip)
            f.list->PushClipRect({e.clip->xMin(), f.height - e.clip->yMax()},
                                 {e.clip->xMax(), f.height - e.clip->yMin()}, true);
        if (auto* image = dynamic_cast<const Image*>(e.graphic))
            PaintImage(f, *image);
        else if (auto* text = dynamic_cast<const Text*>(e.graphic))
            PaintText(f, *text, focused && focused->textComponent == text && focused->caretShown());
        if (e.clip) f.list->PopClipRect();
    }
}

void UIPainter::NoteText(const std::string& utf8) {
    if (TextMetrics::HasFont()) NoteMissingGlyphs(ImGui::GetIO().Fonts->Fonts[0], utf8);
}

std::set<unsigned> UIPainter::TakeMissingGlyphs() {
    std::set<unsigned> out;
    // The swap empties the set; a character still lacking is noted again the next time its text is
    // drawn.
    out.swap(g_missing);
    return out;
}
