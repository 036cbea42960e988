/*
 * Opens the SDL window with its GL context and runs the outer steps of a frame around the game.
 * Create builds everything in dependency order, and if a step fails, the destructor of Window
 * takes down whatever exists so far. BeginFrame turns SDL events into Input and ImGui state and
 * starts the ImGui frame; EndFrame draws the widgets over the scene, takes screenshots and swaps.
 * Window holds the state both share, above all the drawable size in pixels, which the scene, ImGui
 * and the pointer mapping must agree on.
 */
#include "platform/backend/sdl/SdlBackend.h"

#include <SDL.h>
#include <epoxy/gl.h>
#include <imgui.h>

#include <fstream>
#include <optional>

#include "platform/audio/AudioSystem.h"
#include "platform/backend/sdl/FontAtlas.h"
#include "platform/backend/sdl/GlSceneRenderer.h"
#include "platform/backend/sdl/ImGuiGlRenderer.h"
#include "platform/backend/sdl/SdlAudioOutput.h"
#include "platform/backend/sdl/SdlGamepads.h"
#include "platform/backend/sdl/SdlUrlOpener.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"
#include "platform/input/Input.h"
#include "platform/render/Texture2D.h"
#include "platform/services/DesktopNotifier.h"
#include "platform/services/LocalNotifications.h"
#include "platform/ui/DebugConsole.h"
#include "platform/ui/UIPainter.h"

namespace {
enum PointerKind { kDown, kMove, kUp };

// Goes by scancode, the key's position, so W, A, S and D steer from the same place on any keyboard
// layout. Each shares its code with an arrow key, and keys without a meaning here give nullopt.
std::optional<KeyCode> KeyOf(SDL_Scancode code) {
    switch (code) {
        case SDL_SCANCODE_ESCAPE:
            return KeyCode::Escape;
        case SDL_SCANCODE_GRAVE:
            return KeyCode::BackQuote;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER:
            return KeyCode::Return;
        case SDL_SCANCODE_BACKSPACE:
            return KeyCode::Backspace;
        case SDL_SCANCODE_SPACE:
            return KeyCode::Space;
        case SDL_SCANCODE_W:
        case SDL_SCANCODE_UP:
            return KeyCode::Up;
        case SDL_SCANCODE_S:
        case SDL_SCANCODE_DOWN:
            return KeyCode::Down;
        case SDL_SCANCODE_A:
        case SDL_SCANCODE_LEFT:
            return KeyCode::Left;
        case SDL_SCANCODE_D:
        case SDL_SCANCODE_RIGHT:
            return KeyCode::Right;
        case SDL_SCANCODE_P:
            return KeyCode::Pause;
        default:
            return std::nullopt;
    }
}

void ReportKey(const SDL_KeyboardEvent& e) {
    std::optional<KeyCode> key = KeyOf(e.keysym.scancode);
    if (!key) return;
    // Releases pass before the filters below. A key pressed before the console took the keyboard
    // would otherwise seem held after it was let go.
    if (e.type == SDL_KEYUP) {
        Input::ReportKeyUp(*key);
        return;
    }
    // Only erasing repeats while the key is held; a held Enter presses once.
    if (e.repeat && *key != KeyCode::Backspace) return;
    // Typing into the console neither steers nor presses buttons.
    const bool console = *key == KeyCode::Escape || *key == KeyCode::BackQuote;
    // Escape, BackQuote and Backspace still get through while ImGui wants text; the other mapped
    // keys, Return included, are dropped.
    if (ImGui::GetIO().WantTextInput && !console && *key != KeyCode::Backspace) return;
    Input::ReportKeyDown(*key);
}
}  // namespace

// Holds what Create has set up so far. The pointers and flags tell the destructor which parts
// exist, so it also works after a failure halfway.
struct SdlBackend::Window {
    Options options;
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    bool imgui = false;
    std::unique_ptr<GlSceneRenderer> scene;
    std::unique_ptr<ImGuiGlRenderer> ui;
    FontAtlas fonts;
    SdlAudioOutput audio;
    // Set at the first attempt, so a missing sound device is not tried again each frame.
    bool audioTried = false;
    int drawableW = 0, drawableH = 0;
    // True between a press that was reported to the game and its release.
    bool pointerHeld = false;
    SdlGamepads pads;
    bool urlOpener = false;
    bool notifier = false;
    float nextNotificationCheck = 0;  // real seconds since start-up

    ~Window();
    void PumpEvents();
    void UpdateScreenSize();
    void ReportPointer(int windowX, int windowY, int kind);
};

SdlBackend::SdlBackend() : w_(std::make_unique<Window>()) {}

// Returns null with the reason in error when something essential is missing; vsync is not
// essential and merely logs a warning. The messages are built before returning, because the
// destructor that then runs shuts SDL down.
std::unique_ptr<SdlBackend> SdlBackend::Create(const Options& options, std::string& error) {
    std::unique_ptr<SdlBackend> backend(new SdlBackend());
    Window* b = backend->w_.get();
    b->options = options;
    // A driver named in the environment skips both display checks, so a run without a visible
    // window is possible on request.
    bool named = SDL_getenv("SDL_VIDEODRIVER") != nullptr;
    if (!named && !SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY")) {
        error = "no display available (neither DISPLAY nor WAYLAND_DISPLAY is set)";
        return nullptr;
    }
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER) != 0) {
        error = std::string("no display available (") + SDL_GetError() + ")";
        return nullptr;
    }
    // Without X11 or Wayland SDL falls back to drivers that show nothing;
    // that is no window unless someone asked for such a driver by name.
    std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    // The driver's name was copied into a string, so the message can still use it after SDL_Quit.
    if (!named && (driver == "offscreen" || driver == "dummy" || driver == "evdev")) {
        SDL_Quit();
        error = "no display available (no X11 or Wayland server; SDL found only '" + driver + "')";
        return nullptr;
    }
    // SDL reads these attributes while creating the window and context, so they have to be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    b->window = SDL_CreateWindow("arena", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                 options.width, options.height, flags);
    if (!b->window) {
        error = std::string("cannot open a window (") + SDL_GetError() + ")";
        return nullptr;
    }
    b->context = SDL_GL_CreateContext(b->window);
    // epoxy reports the version as major * 10 + minor, so 3.3 is 33. It needs a current context,
    // which SDL_GL_CreateContext has just provided.
    if (!b->context || epoxy_gl_version() < 33) {
        error = std::string("no OpenGL 3.3 core context (") + SDL_GetError() + ")";
        return nullptr;
    }
    if (SDL_GL_SetSwapInterval(options.vsync ? 1 : 0) != 0)
        Debug::LogWarning(std::string("vsync: cannot set the swap interval (") + SDL_GetError() +
                          ")");

    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    // Recorded right away, because loading the fonts below can fail and the ImGui context must
    // then be destroyed.
    b->imgui = true;
    // With null file names ImGui writes neither its settings nor its log to disk.
    ImGui::GetIO().IniFilename = nullptr;
    ImGui::GetIO().LogFilename = nullptr;
    ImGui::StyleColorsDark();
    if (!b->fonts.Load(options.fontPath, options.contentPath, error)) return nullptr;

    // Both constructors compile shaders and create GL objects, so they need the context from
    // above.
    b->scene = std::make_unique<GlSceneRenderer>();
    b->ui = std::make_unique<ImGuiGlRenderer>();
    if (!b->scene->ok() || !b->ui->ok()) {
        error = "the GL shaders did not build (see the log)";
        return nullptr;
    }
    b->ui->UploadFontAtlas();
    RenderDevice::SetCurrent(b->scene.get());
    // The lambda keeps a plain pointer to the Window, which is why the destructor removes the
    // submitter. It leaves the screen bound again, while the viewport stays as the UI renderer set
    // it.
    UIPainter::SetSubmitter([b](RenderTexture& target, const ImDrawData& data) {
        b->scene->BindTarget(target);
        b->ui->Render(&data);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    });
    // Gives Screen its size before the first frame instead of waiting for a resize event.
    b->UpdateScreenSize();
    SDL_StartTextInput();
    Input::Reset();
    SdlUrlOpener::Install();
    b->urlOpener = true;
    b->notifier = DesktopNotifier::Install("arena");
    return backend;
}

SdlBackend::~SdlBackend() = default;

// The order matters. The global hooks go first, since they lead to objects about to disappear. The
// renderers go before the context, because they delete GL names; as plain members they would be
// destroyed after this body, with the context already gone. SDL itself shuts down last.
SdlBackend::Window::~Window() {
    if (urlOpener) SdlUrlOpener::Remove();
    if (notifier) DesktopNotifier::Remove();
    if (RenderDevice::Current() == scene.get()) RenderDevice::SetCurrent(nullptr);
    UIPainter::SetSubmitter(nullptr);
    scene.reset();
    ui.reset();
    if (imgui) ImGui::DestroyContext();
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    pads.CloseAll();
    SDL_Quit();
}

// The drawable size can exceed the window size on high-density displays, and Screen works in these
// pixels.
void SdlBackend::Window::UpdateScreenSize() {
    SDL_GL_GetDrawableSize(window, &drawableW, &drawableH);
    Screen::SetSize(drawableW, drawableH);
}

// Converts a window position and reports it to both ImGui and Input. With an 800x600 window on
// 1600x1200 pixels, (100, 50) becomes x = 200, y = 1200 - 100 = 1100.
void SdlBackend::Window::ReportPointer(int windowX, int windowY, int kind) {
    int ww = 1, wh = 1;
    SDL_GetWindowSize(window, &ww, &wh);
    // Window points to drawable pixels, origin at the bottom left.
    float x = windowX * float(drawableW) / ww;
    float y = drawableH - windowY * float(drawableH) / wh;
    ImGuiIO& io = ImGui::GetIO();
    // ImGui counts y from the top, so the flip is undone: 1100 turns back into 100.
    io.MousePos = {x, drawableH - y};
    // A press on the console window stays with the console.
    bool console = DebugConsole::visible() && io.WantCaptureMouse;
    // ImGui sees the button in either case; only the report to the game depends on the console.
    if (kind == kDown) {
        io.MouseDown[0] = true;
        if (console) return;
        pointerHeld = true;
        Input::ReportPointerDown(x, y);
    } else if (kind == kUp) {
        io.MouseDown[0] = false;
        // A release counts for the game only if it got the press, wherever the pointer is now. A
        // drag that begins in the game and ends over the console is therefore still released.
        if (!pointerHeld) return;
        pointerHeld = false;
        Input::ReportPointerUp(x, y);
    } else {
        Input::ReportPointerMove(x, y);
    }
}

// Empties SDL's queue in one go, so several events of a kind may be handled in one frame.
void SdlBackend::Window::PumpEvents() {
    ImGuiIO& io = ImGui::GetIO();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                Application::Quit();
                break;
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                        UpdateScreenSize();
                        break;
                    // Minimising can raise more than one of these events, so listeners may get
                    // false several times in a row.
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                    case SDL_WINDOWEVENT_MINIMIZED:
                    case SDL_WINDOWEVENT_HIDDEN:
                        Application::focusChanged.Emit(false);
                        break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                        Application::focusChanged.Emit(true);
                        break;
                    default:
                        break;
                }
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.button == SDL_BUTTON_LEFT)
                    ReportPointer(e.button.x, e.button.y, kDown);
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button == SDL_BUTTON_LEFT) ReportPointer(e.button.x, e.button.y, kUp);
                break;
            case SDL_MOUSEMOTION:
                ReportPointer(e.motion.x, e.motion.y, kMove);
                break;
            case SDL_MOUSEWHEEL:
                // Added up, because several wheel events can arrive before ImGui's next frame.
                io.MouseWheel += static_cast<float>(e.wheel.y);
                break;
            case SDL_TEXTINPUT:
                // Text goes to both the game's input and ImGui; key presses take the separate path
                // through ReportKey.
                Input::ReportText(e.text.text);
                io.AddInputCharactersUTF8(e.text.text);
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                ReportKey(e.key);
                break;
            case SDL_CONTROLLERDEVICEADDED:
            case SDL_CONTROLLERDEVICEREMOVED:
                pads.Plug(e.cdevice);
                break;
            case SDL_CONTROLLERAXISMOTION:
                pads.Axis(e.caxis);
                break;
            case SDL_CONTROLLERBUTTONDOWN:
            case SDL_CONTROLLERBUTTONUP:
                pads.Button(e.cbutton);
                break;
            default:
                break;
        }
    }
}

// The order is fixed: Input opens its frame before events are pumped, and ImGui's frame starts
// after them, so that it sees this frame's mouse and text.
void SdlBackend::BeginFrame() {
    Input::BeginFrame();
    if (!w_->audioTried) {
        // The audio system is added after the backend, so it is found on the first frame.
        w_->audioTried = true;
        if (auto* audio = Engine::Current().GetSystem<AudioSystem>())
            w_->audio.Open(audio->sharedMixer());
    }
    // Characters that the last frame's texts lacked join the atlas now,
    // between ImGui frames, where the atlas may change.
    if (w_->fonts.Add(UIPainter::TakeMissingGlyphs())) w_->ui->UploadFontAtlas();
    w_->PumpEvents();
    pointer_.Deliver();
    Input::EndEvents();
    ImGuiIO& io = ImGui::GetIO();
    // Set after the events, since a resize among them changes the drawable size.
    io.DisplaySize = {float(w_->drawableW), float(w_->drawableH)};
    // ImGui demands a time step above zero, and the clock may report none, so 0.1 ms is the least.
    io.DeltaTime = std::max(Time::unscaledDeltaTime(), 1e-4f);
    ImGui::NewFrame();
    w_->scene->BeginFrame(w_->drawableW, w_->drawableH);
}

// Draws the widgets over the finished scene. Screenshots come before the swap, because the back
// buffer's contents are undefined after it.
void SdlBackend::EndFrame() {
    w_->scene->EndScene();
    ImGui::Render();
    w_->ui->Render(ImGui::GetDrawData());
    // A negative screenshotFrame turns the automatic picture off; otherwise it is taken in exactly
    // that frame.
    if (w_->options.screenshotFrame >= 0 && Time::frameCount() == w_->options.screenshotFrame)
        shotWritten_ = SaveScreenshot(w_->options.screenshotPath);
    if (!requestedShot_.empty()) {
        SaveScreenshot(requestedShot_);
        // Clearing the path makes a request good for one picture, even if saving it failed.
        requestedShot_.clear();
    }
    SDL_GL_SwapWindow(w_->window);
    // The schedule is a file on disk: once a second is often enough.
    if (w_->notifier && Time::realtimeSinceStartup() >= w_->nextNotificationCheck) {
        // Starts at 0, so the first frame checks; a check at 5.2 s puts the next one at 6.2 s or
        // later.
        w_->nextNotificationCheck = Time::realtimeSinceStartup() + 1;
        LocalNotifications::ShowDue(LocalNotifications::LocalNow());
    }
}

// Takes the picture in drawable pixels, so on a high-density display it is larger than the window
// size from the options.
bool SdlBackend::SaveScreenshot(const std::string& path) {
    Texture2D shot(w_->drawableW, w_->drawableH);
    shot.ReadPixels(Rect(0, 0, float(w_->drawableW), float(w_->drawableH)), 0, 0);
    // The back buffer's alpha is whatever blending left; a picture is opaque.
    auto& px = shot.rawData();
    for (size_t i = 3; i < px.size(); i += 4) px[i] = 255;
    std::vector<uint8_t> png = shot.EncodeToPNG();
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    out.close();  // a full disk shows only when the buffer is flushed
    // A stream that failed to open stays failed through write and close, so this one test covers
    // opening, writing and flushing. An empty encoding counts as a failure as well.
    if (!out || png.empty()) {
        Debug::LogError("screenshot: cannot write " + path);
        return false;
    }
    Debug::Log("screenshot: " + path + " (" + std::to_string(w_->drawableW) + "x" +
               std::to_string(w_->drawableH) + ")");
    return true;
}
