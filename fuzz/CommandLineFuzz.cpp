// The arguments of `arena`, one per NUL-separated piece of the input. What
// parses keeps the ranges and the rules between options that the rest of
// the start relies on; what does not says why.
#include <cmath>
#include <string>
#include <vector>

#include "FuzzRequire.h"
#include "FuzzTarget.h"
#include "app/CommandLine.h"

namespace {

void Check(const CommandLine& cl) {
    // An option that was not given passes; infinity would satisfy the >= 0 test alone, so isfinite
    // is asked as well.
    FuzzRequire(!cl.seconds || (std::isfinite(*cl.seconds) && *cl.seconds >= 0),
                "--seconds is finite and not negative");
    FuzzRequire(!cl.frames || *cl.frames >= 0, "--frames is not negative");
    FuzzRequire(cl.windowWidth >= 64 && cl.windowWidth <= 8192 && cl.windowHeight >= 64 &&
                    cl.windowHeight <= 8192,
                "the window is 64 to 8192 pixels a side");
    FuzzRequire(!cl.dumpMatch || (cl.headless && *cl.dumpMatch >= 0 && *cl.dumpMatch <= 2),
                "--dump-match is a map, without a window");
    FuzzRequire(!cl.autoplay || (cl.headless && *cl.autoplay >= 1), "--autoplay runs headless");
    // Together with the check above, a given --mode also implies a headless run.
    FuzzRequire(!cl.modeGiven || cl.autoplay, "--mode comes with --autoplay");
    FuzzRequire(!cl.zombieCity || cl.scene.empty(), "--mode zombie takes no --scene");
    FuzzRequire(cl.screenshot.empty() || (!cl.headless && cl.frames && *cl.frames >= 1),
                "--screenshot has a window and a frame");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<std::string> args = {"arena"};
    const std::string text = InputText(data, size);
    // The bound is <= so that a NUL at the end still yields a last, empty argument: "a" and a NUL
    // give "a" and "". After the last piece `at` is size + 1, which ends the loop.
    for (size_t at = 0; at <= text.size();) {
        size_t end = text.find('\0', at);
        if (end == std::string::npos) end = text.size();
        args.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    // Empty input passes through the loop once and adds an empty argument; dropping it leaves the
    // bare program name, a start without arguments.
    if (text.empty()) args.pop_back();
    // The pointers lead into the strings of `args`, so that vector must stay unchanged from here
    // on. The closing null follows the convention of main and is not part of the count passed to
    // Parse.
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    std::string error;
    const auto cl = CommandLine::Parse(int(args.size()), argv.data(), error);
    if (cl)
        Check(*cl);
    else
        FuzzRequire(!error.empty(), "a refused command line says why");
    return 0;
}
