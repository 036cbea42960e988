/*
 * Draws recent log entries in an ImGui window and keeps the lock that decides whether it may open.
 * Allowed and visible flags live in the current UISystem's console state, so the calls that change
 * them do nothing without a UISystem. Allow has to come before Show or Toggle for either to open
 * the window.
 */
#include "platform/ui/DebugConsole.h"

#include <imgui.h>

#include "platform/engine/Debug.h"
#include "platform/ui/UIPainter.h"
#include "platform/ui/UISystem.h"

namespace {
size_t g_lastCount = 0;

// Looked up afresh on each call and null when no UISystem is current, so callers test it first.
UISystem::ConsoleState* State() {
    UISystem* ui = UISystem::Current();
    return ui ? &ui->console() : nullptr;
}
}  // namespace

void DebugConsole::Allow() {
    if (auto* s = State()) s->allowed = true;
}
bool DebugConsole::allowed() {
    auto* s = State();
    return s && s->allowed;
}
void DebugConsole::Show() {
    // While locked this assigns false, so the window stays closed.
    if (auto* s = State()) s->visible = s->allowed;
}
void DebugConsole::Hide() {
    if (auto* s = State()) s->visible = false;
}
void DebugConsole::Toggle() {
    if (auto* s = State()) s->visible = s->allowed && !s->visible;
}
bool DebugConsole::visible() {
    auto* s = State();
    return s && s->visible;
}

void DebugConsole::Draw() {
    auto* state = State();
    if (!state || !state->visible || !ImGui::GetCurrentContext()) return;
    ImVec2 display = ImGui::GetIO().DisplaySize;
    ImGui::SetNextWindowPos({display.x * 0.03f, display.y * 0.05f}, ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowSize({display.x * 0.94f, display.y * 0.45f}, ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowBgAlpha(0.85f);
    // Begin clears `visible` when the window's close button is pressed. End is due even when Begin
    // returns false.
    if (!ImGui::Begin("Console", &state->visible)) {
        ImGui::End();
        return;
    }
    // The atlas is baked large for the widgets; the console reads smaller.
    ImGui::SetWindowFontScale(0.55f);
    auto entries = Debug::Recent();
    for (const LogEntry& e : entries) {
        ImVec4 colour = e.level == LogLevel::Error     ? ImVec4(1, 0.45f, 0.45f, 1)
                        : e.level == LogLevel::Warning ? ImVec4(1, 0.85f, 0.4f, 1)
                                                       : ImVec4(0.9f, 0.9f, 0.9f, 1);
        UIPainter::NoteText(e.message);
        ImGui::PushStyleColor(ImGuiCol_Text, colour);
        // The "%s" keeps percent signs in a message from being read as format codes.
        ImGui::TextWrapped("%s", e.message.c_str());
        ImGui::PopStyleColor();
    }
    // Follow new lines unless the reader scrolled up.
    if (entries.size() != g_lastCount && ImGui::GetScrollY() >= ImGui::GetScrollMaxY() - 40)
        ImGui::SetScrollHereY(1.0f);
    g_lastCount = entries.size();
    ImGui::End();
}
