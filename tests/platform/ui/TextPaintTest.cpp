#include <gtest/gtest.h>
#include <imgui.h>

#include "UiFixture.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIPainter.h"
#include "platform/ui/UISystem.h"

namespace {
// An ImGui frame with its built-in font, as the window backend provides.
struct PaintFrame {
    ImGuiContext* context = ImGui::CreateContext();
    PaintFrame() {
        ImGuiIO& io = ImGui::GetIO();
        io.IniFilename = nullptr;
        io.Fonts->AddFontDefault();
        unsigned char* pixels;
        int w, h;
        io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
        io.DisplaySize = {540, 960};
        io.DeltaTime = 1.0f / 60;
        ImGui::NewFrame();
    }
    ~PaintFrame() {
        ImGui::EndFrame();
        ImGui::DestroyContext(context);
    }
    static int Vertices() { return ImGui::GetBackgroundDrawList()->VtxBuffer.Size; }
};
}  // namespace

// The rim is drawn as eight copies around the text, bold doubles the
// strokes (and the rim with them); both stay off by default.
TEST(TextPaint, OutlineAndBoldAddCopiesOfTheGlyphs) {
    struct Case {
        float outline;
        bool bold;
        int copies;
    } cases[] = {{0, false, 1}, {3, false, 9}, {0, true, 2}, {3, true, 18}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "outline " << c.outline << " bold " << c.bold);
        UiFixture world;
        auto* text = world.Box("Label", {540, 960}, {600, 100})->AddComponent<Text>();
        text->gameObject()->GetComponent<Image>()->SetEnabled(false);
        text->text = "Go";
        text->outlineWidth = c.outline;
        text->bold = c.bold;
        PaintFrame frame;
        ASSERT_TRUE(UIPainter::CanPaint());
        int before = PaintFrame::Vertices();
        UIPainter::Paint(UISystem::Current()->Collect(), nullptr);
        int plain = 2 * 4;  // two glyphs, four corners each
        EXPECT_EQ(PaintFrame::Vertices() - before, plain * c.copies);
    }
}
