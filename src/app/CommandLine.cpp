#include "app/CommandLine.h"

#include <charconv>
#include <cstdlib>

#include "platform/device/RuntimePlatform.h"

namespace {

template <class T>
bool ParseNumber(const std::string& text, T& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

// "WxH" with both sides in [64, 8192].
bool ParseWindowSize(const std::string& text, int& w, int& h) {
    size_t x = text.find('x');
    if (x == std::string::npos) return false;
    if (!ParseNumber(text.substr(0, x), w) || !ParseNumber(text.substr(x + 1), h)) return false;
    return w >= 64 && h >= 64 && w <= 8192 && h <= 8192;
}

bool ParseSeconds(const std::string& text, double& out) {
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    return !text.empty() && end == text.c_str() + text.size() && out >= 0;
}

}  // namespace

const char* CommandLine::Usage() {
    return "usage: arena [options]\n"
           "  --headless         run without a window (tests, bots, benchmarks)\n"
           "  --seconds S        stop after S seconds of simulated time\n"
           "  --frames N         stop after N frames\n"
           "  --fast             simulate time as fast as the CPU allows\n"
           "  --seed S           seed the random generator, for repeatable runs\n"
           "  --data-dir D       keep saves, logs and service records in D\n"
           "                     (default $XDG_DATA_HOME/arena or ~/.local/share/arena)\n"
           "  --platform P       android, ios, editor or desktop (default desktop)\n"
           "  --window WxH       window size in pixels (default 540x960)\n"
           "  --fullscreen       fill the screen\n"
           "  --screenshot PATH  write frame N (of --frames N) as a PNG and exit\n"
           "  --font PATH        TrueType font of the interface\n"
           "                     (default /usr/share/fonts/truetype/wqy/wqy-microhei.ttc)\n"
           "  --content DIR      read design data and scene layouts from DIR\n"
           "                     (default: the content folder of the source tree)\n"
           "  --scene NAME       start in scene NAME (FormGamePlay_0..2, FormZombieCity,\n"
           "                     FormTutorial) instead of the start-up scene\n"
           "  --dump-match MAP   (with --headless) set up a match on map 0, 1 or 2,\n"
           "                     print its fighters and exit\n"
           "  --autoplay N       the bot plays N Survival matches (on --scene, else the\n"
           "                     save's map), prints a line each and a summary, and exits;\n"
           "                     without --data-dir it plays on a fresh save that is thrown\n"
           "                     away, so that the same --seed gives the same lines\n"
           "  --help             show this help\n";
}

std::optional<CommandLine> CommandLine::Parse(int argc, char** argv, std::string& error) {
    CommandLine cl;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) {
                error = arg + " needs a value";
                return false;
            }
            out = argv[++i];
            return true;
        };
        std::string v;
        if (arg == "--headless") {
            cl.headless = true;
        } else if (arg == "--fast") {
            cl.fast = true;
        } else if (arg == "--help" || arg == "-h") {
            cl.help = true;
        } else if (arg == "--seconds") {
            double s;
            if (!value(v)) return std::nullopt;
            if (!ParseSeconds(v, s)) {
                error = "--seconds takes a number of seconds, not '" + v + "'";
                return std::nullopt;
            }
            cl.seconds = s;
        } else if (arg == "--frames") {
            int64_t n;
            if (!value(v)) return std::nullopt;
            if (!ParseNumber(v, n) || n < 0) {
                error = "--frames takes a whole number, not '" + v + "'";
                return std::nullopt;
            }
            cl.frames = n;
        } else if (arg == "--seed") {
            uint64_t s;
            if (!value(v)) return std::nullopt;
            if (!ParseNumber(v, s)) {
                error = "--seed takes a whole number, not '" + v + "'";
                return std::nullopt;
            }
            cl.seed = s;
        } else if (arg == "--data-dir") {
            if (!value(cl.dataDir)) return std::nullopt;
        } else if (arg == "--platform") {
            if (!value(cl.platform)) return std::nullopt;
            if (!ParsePlatform(cl.platform)) {
                error =
                    "--platform takes android, ios, editor or desktop, not '" + cl.platform + "'";
                return std::nullopt;
            }
        } else if (arg == "--window") {
            if (!value(v)) return std::nullopt;
            if (!ParseWindowSize(v, cl.windowWidth, cl.windowHeight)) {
                error = "--window takes WIDTHxHEIGHT in pixels (64 to 8192), not '" + v + "'";
                return std::nullopt;
            }
        } else if (arg == "--fullscreen") {
            cl.fullscreen = true;
        } else if (arg == "--screenshot") {
            if (!value(cl.screenshot)) return std::nullopt;
        } else if (arg == "--font") {
            if (!value(cl.font)) return std::nullopt;
        } else if (arg == "--content") {
            if (!value(cl.content)) return std::nullopt;
        } else if (arg == "--scene") {
            if (!value(cl.scene)) return std::nullopt;
        } else if (arg == "--dump-match") {
            int map;
            if (!value(v)) return std::nullopt;
            if (!ParseNumber(v, map) || map < 0 || map > 2) {
                error = "--dump-match takes a map number 0, 1 or 2, not '" + v + "'";
                return std::nullopt;
            }
            cl.dumpMatch = map;
        } else if (arg == "--autoplay") {
            int n;
            if (!value(v)) return std::nullopt;
            if (!ParseNumber(v, n) || n < 1) {
                error = "--autoplay takes a number of matches (1 or more), not '" + v + "'";
                return std::nullopt;
            }
            cl.autoplay = n;
        } else {
            error = "unknown option " + arg;
            return std::nullopt;
        }
    }
    if (cl.dumpMatch && !cl.headless) {
        error = "--dump-match runs without a window; add --headless";
        return std::nullopt;
    }
    if (cl.autoplay && !cl.headless) {
        error = "--autoplay plays without a window; add --headless";
        return std::nullopt;
    }
    if (cl.autoplay && !cl.scene.empty() && cl.scene.rfind("FormGamePlay_", 0) != 0) {
        error = "--autoplay plays Survival: --scene must be FormGamePlay_0, _1 or _2";
        return std::nullopt;
    }
    if (!cl.screenshot.empty() && cl.headless) {
        error = "--screenshot needs the window; drop --headless";
        return std::nullopt;
    }
    if (!cl.screenshot.empty() && (!cl.frames || *cl.frames < 1)) {
        error = "--screenshot needs --frames N (N at least 1): the frame to write";
        return std::nullopt;
    }
    return cl;
}
