#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/EngineSystem.h"
#include "platform/input/ScriptedPointer.h"

// The desktop window: SDL2 with an OpenGL 3.3 core context. It reads the
// mouse (the finger) and keys into Input (Escape is the back key), feeds
// ImGui, provides the GPU to rendering and the sound device to the mixer,
// and shows each frame. Add it to the engine before the platform systems.
class SdlBackend : public EngineSystem {
  public:
    struct Options {
        int width = 540;  // window size in pixels
        int height = 960;
        bool fullscreen = false;
        // Each swap waits for the display's refresh; the main loop's cap at
        // the target frame rate holds either way.
        bool vsync = true;
        std::string fontPath = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
        std::string contentPath;     // scanned for the characters the font needs
        std::string screenshotPath;  // written as PNG at the end of frame `screenshotFrame`
        int64_t screenshotFrame = -1;
    };

    // Null with `error` (one line) when there is no display, no GL 3.3 or no font.
    static std::unique_ptr<SdlBackend> Create(const Options& options, std::string& error);
    ~SdlBackend() override;

    void BeginFrame() override;
    void EndFrame() override;

    // Writes the current back buffer as a PNG; false (logged) on failure.
    bool SaveScreenshot(const std::string& path);
    // True once the screenshot of Options::screenshotFrame is on disk.
    bool screenshotWritten() const { return shotWritten_; }
    // Writes the next frame, before it is shown, as a PNG at `path`.
    void RequestScreenshot(std::string path) { requestedShot_ = std::move(path); }
    // Input queued by a program (benchmarks drive a drawn match with the
    // bot); delivered after the window's own events each frame.
    ScriptedPointer& pointer() { return pointer_; }

  private:
    struct Window;  // SDL, GL and ImGui state, kept out of this header
    SdlBackend();
    std::unique_ptr<Window> w_;
    ScriptedPointer pointer_;
    std::string requestedShot_;
    bool shotWritten_ = false;
};
