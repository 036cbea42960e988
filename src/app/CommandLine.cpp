/*
 * Turns the program's arguments into a CommandLine, or into one error message for the user. A
 * single table of options drives everything: Parse looks each argument up in it and runs the row's
 * apply function, and Usage prints the same rows as help. Small factories build the apply
 * functions for flags, texts and whole numbers, while options with rules of their own use lambdas.
 * Rules that involve several options are checked only after every argument is read, so the order
 * of options on the command line does not matter to them.
 */
#include "app/CommandLine.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/device/RuntimePlatform.h"
#include "platform/services/AdNetwork.h"

namespace {

// The whole text is one decimal number: from_chars takes no leading space
// or "+", and a hex "0x10" stops at the "x".
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    // On "12x" this writes 12 to out and stops at the "x", so out can change even when the parse
    // is refused.
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    // A number too large for T comes back with an error in ec, so overflow is refused rather than
    // wrapped or clamped.
    return !text.empty() && ec == std::errc() && end == text.data() + text.size();
}

// Exponents are allowed, so "1e3" gives 1000. "1e999" passes the character filter but is out of
// range for a double, and "-1" parses but fails the last test.
bool ParseSeconds(const std::string& text, double& out) {
    // from_chars reads "inf" and "nan" as well; neither counts as seconds.
    return text.find_first_not_of("0123456789.eE-") == std::string::npos &&
           ParseNumber(text, out) && std::isfinite(out) && out >= 0;
}

// "WxH" with both sides in [64, 8192].
bool ParseWindowSize(const std::string& text, int& w, int& h) {
    // The split is at the first "x": "540x960" gives 540 and 960, while "1x2x3" leaves "2x3" for
    // the height, which ParseNumber refuses.
    size_t x = text.find('x');
    if (x == std::string::npos) return false;
    // w may already be overwritten when the height turns out bad. Parse then returns nothing and
    // drops its CommandLine, so a half-set size never reaches the caller.
    if (!ParseNumber(text.substr(0, x), w) || !ParseNumber(text.substr(x + 1), h)) return false;
    return w >= 64 && h >= 64 && w <= 8192 && h <= 8192;
}

// Reads the option's value into the command line, or says what it takes.
using Apply = std::function<bool(CommandLine&, const std::string& value, std::string& error)>;

// One row of the table. An apply that returns false must have filled error, because Parse hands
// that text on as it is; a flag's apply is given an empty value.
struct Option {
    const char* name;
    const char* value;  // the value's name in the usage; null: a flag
    const char* help;   // lines after the first start with '\n'
    Apply apply;
};

// Takes a pointer to the member, not to an object, since the table is built once and each Parse
// call brings its own CommandLine.
Apply Flag(bool CommandLine::*field) {
    return [field](CommandLine& cl, const std::string&, std::string&) {
        cl.*field = true;
        return true;
    };
}

// A path or a name: any text but the empty one.
Apply Text(std::string CommandLine::*field, const char* option) {
    // Only the pointer to the option's name is captured, so it must live as long as the static
    // table; string literals do.
    return [field, option](CommandLine& cl, const std::string& v, std::string& error) {
        // Parse reads an empty string field as "option not given", so an empty value accepted here
        // would slip past the checks on combinations.
        if (v.empty()) {
            error = std::string(option) + " takes a non-empty value";
            return false;
        }
        cl.*field = v;
        return true;
    };
}

// Plain decimal whole numbers in [min, max].
template <class T>
Apply Whole(std::optional<T> CommandLine::*field, const char* option, T min, T max,
            const char* what) {
    return [=](CommandLine& cl, const std::string& v, std::string& error) {
        // Parsed into a local so that the field stays unset on failure. The optional field also
        // keeps a given 0 apart from no option at all: "--seed 0" counts as a seed.
        T n{};
        // The type refuses some values before the range does: "-1" for an unsigned T does not
        // parse at all, whereas "--dump-match 3" parses and then fails against max.
        if (!ParseNumber(v, n) || n < min || n > max) {
            error = std::string(option) + " takes " + what + ", not '" + v + "'";
            return false;
        }
        cl.*field = n;
        return true;
    };
}

// Built on the first call and constant afterwards, so the pointers Find returns into it stay
// valid. The order of the rows is the order of the help.
const std::vector<Option>& Options() {
    static const std::vector<Option> options = {
        {"--headless", nullptr, "run without a window (tests, bots, benchmarks)",
         Flag(&CommandLine::headless)},
        {"--seconds", "S", "stop after S seconds of simulated time",
         [](CommandLine& cl, const std::string& v, std::string& error) {
             double s = 0;
             if (!ParseSeconds(v, s)) {
                 error = "--seconds takes a finite decimal number of seconds, not '" + v + "'";
                 return false;
             }
             cl.seconds = s;
             return true;
         }},
        {"--frames", "N", "stop after N frames",
         Whole<int64_t>(&CommandLine::frames, "--frames", 0, INT64_MAX, "a whole number")},
        {"--fast", nullptr, "simulate time as fast as the CPU allows", Flag(&CommandLine::fast)},
        {"--seed", "S", "seed the random generator, for repeatable runs",
         Whole<uint64_t>(&CommandLine::seed, "--seed", 0, UINT64_MAX, "a whole number")},
        {"--data-dir", "D",
         "keep saves, logs and service records in D\n"
         "(default $XDG_DATA_HOME/arena or ~/.local/share/arena)",
         Text(&CommandLine::dataDir, "--data-dir")},
        {"--platform", "P", "android, ios, editor or desktop (default desktop)",
         [](CommandLine& cl, const std::string& v, std::string& error) {
             // The parse serves only as a check here; the command line keeps the text itself.
             if (!ParsePlatform(v)) {
                 error = "--platform takes android, ios, editor or desktop, not '" + v + "'";
                 return false;
             }
             cl.platform = v;
             return true;
         }},
        {"--ads", "MODE",
         "the simulated ad network: fill (ads load), empty (no ad\n"
         "fills) or fail (every load fails); default fill. Its fill\n"
         "rate and load time: \"adNetwork\" in services.json",
         [](CommandLine&, const std::string& v, std::string& error) {
             auto fill = ParseAdFill(v);
             if (!fill) {
                 error = "--ads takes fill, empty or fail, not '" + v + "'";
                 return false;
             }
             // Reads the current behaviour first and replaces only the fill, so its other settings
             // survive. Unlike the other rows, this one acts on the ad network during parsing and
             // leaves nothing in the CommandLine.
             AdNetworkBehaviour behaviour = AdNetwork::behaviour();
             behaviour.fill = *fill;
             AdNetwork::SetBehaviour(behaviour);
             return true;
         }},
        {"--window", "WxH", "window size in pixels (default 540x960)",
         [](CommandLine& cl, const std::string& v, std::string& error) {
             if (!ParseWindowSize(v, cl.windowWidth, cl.windowHeight)) {
                 error = "--window takes WIDTHxHEIGHT in pixels (64 to 8192), not '" + v + "'";
                 return false;
             }
             return true;
         }},
        {"--fullscreen", nullptr, "fill the screen", Flag(&CommandLine::fullscreen)},
        {"--vsync", "on|off",
         "wait for the display's refresh at each frame (default\n"
         "on; off for measurements); either way frames are\n"
         "capped at the content's frame rate",
         [](CommandLine& cl, const std::string& v, std::string& error) {
             if (v != "on" && v != "off") {
                 error = "--vsync takes on or off, not '" + v + "'";
                 return false;
             }
             cl.vsync = v == "on";
             // The value alone cannot tell "--vsync on" from the default, and Parse has to refuse
             // either setting together with --headless.
             cl.vsyncGiven = true;
             return true;
         }},
        {"--console", nullptr,
         "allow the developers' log console (off by default): the\n"
         "BackQuote key (`) shows and hides it in the window",
         Flag(&CommandLine::console)},
        {"--screenshot", "PATH", "write frame N (of --frames N) as a PNG and exit",
         Text(&CommandLine::screenshot, "--screenshot")},
        {"--font", "PATH",
         "TrueType font of the interface\n"
         "(default /usr/share/fonts/truetype/wqy/wqy-microhei.ttc)",
         Text(&CommandLine::font, "--font")},
        {"--content", "DIR",
         "read design data and scene layouts from DIR\n"
         "(default: share/arena/content beside an installed\n"
         "binary, else the content folder of the source tree)",
         Text(&CommandLine::content, "--content")},
        {"--scene", "NAME",
         "start in scene NAME (FormGamePlay_0..2, FormZombieCity,\n"
         "FormTutorial) instead of the start-up scene",
         Text(&CommandLine::scene, "--scene")},
        {"--dump-match", "MAP",
         "(with --headless) set up a match on map 0, 1 or 2,\n"
         "print its fighters and exit",
         Whole<int>(&CommandLine::dumpMatch, "--dump-match", 0, 2, "a map number 0, 1 or 2")},
        {"--autoplay", "N",
         "the bot plays N Survival matches (on --scene, else the\n"
         "save's map) or, with --mode zombie, N Zombie City days,\n"
         "prints a line each and a summary, and exits; a save\n"
         "that has not done the tutorial plays it first (its own\n"
         "line), as a new player does; without --data-dir it\n"
         "plays on a fresh save that is thrown away, so that the\n"
         "same --seed gives the same lines",
         Whole<int>(&CommandLine::autoplay, "--autoplay", 1, 1000000,
                    "a number of matches (1 or more)")},
        {"--mode", "M",
         "what --autoplay plays: survival (the default) or zombie\n"
         "(N Zombie City days from the save's arena menu)",
         [](CommandLine& cl, const std::string& v, std::string& error) {
             if (v != "survival" && v != "zombie") {
                 error = "--mode takes survival or zombie, not '" + v + "'";
                 return false;
             }
             cl.zombieCity = v == "zombie";
             // Recorded apart from the mode because "--mode survival" equals the default, yet
             // still needs --autoplay.
             cl.modeGiven = true;
             return true;
         }},
        {"--record", "FILE",
         "(with --autoplay) write the run's seed, the start-up\n"
         "values that decide play (the save as it starts among\n"
         "them) and every input event with its frame to FILE, for\n"
         "--replay; a run that fails or leaves a match unfinished\n"
         "says so and where its replay is",
         Text(&CommandLine::record, "--record")},
        {"--replay", "FILE",
         "(with --headless) play a --record FILE back without the\n"
         "bot, printing the recorded run's lines; a file of\n"
         "another format version or a damaged one is exit 2",
         Text(&CommandLine::replay, "--replay")},
        {"--help", nullptr, "show this help", Flag(&CommandLine::help)},
        {"--version", nullptr, "print the version and exit", Flag(&CommandLine::version)},
    };
    return options;
}

// Names must match exactly, so "--frames=10" is unknown: a value comes as a separate argument.
// Returns null when no row matches.
const Option* Find(const std::string& arg) {
    for (const Option& option : Options())
        if (arg == option.name) return &option;
    // The recursion goes one level deep at most, since "--help" is itself in the table.
    return arg == "-h" ? Find("--help") : nullptr;
}

}  // namespace

std::string CommandLine::Usage() {
    std::string text = "usage: arena [options]\n";
    for (const Option& option : Options()) {
        std::string head = std::string("  ") + option.name;
        if (option.value) head += std::string(" ") + option.value;
        // Pads the left column to 21 characters: "  --headless" has 12 and gains 9 spaces. The max
        // keeps a longer head whole, with one space after it, where a plain resize to 21 would cut
        // it off.
        head.resize(std::max<size_t>(head.size() + 1, 21), ' ');
        text += head;
        // Each line break in the help is followed by 21 spaces to line up with the first line's
        // text, so this width must change together with the padding above.
        for (const char* c = option.help; *c; ++c)
            text += *c == '\n' ? std::string("\n") + std::string(21, ' ') : std::string(1, *c);
        text += '\n';
    }
    return text;
}

// When this returns nothing, error holds the reason; on success error is left untouched. A
// repeated option is applied again, so its last value wins.
std::optional<CommandLine> CommandLine::Parse(int argc, char** argv, std::string& error) {
    CommandLine cl;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const Option* option = Find(arg);
        if (!option) {
            error = "unknown option '" + arg + "'";
            return std::nullopt;
        }
        std::string value;
        if (option->value) {
            // The next argument is taken as the value whatever it looks like, even with a leading
            // dash, and the increment keeps the loop from reading it again as an option.
            if (i + 1 >= argc) {
                error = arg + " needs a value";
                return std::nullopt;
            }
            value = argv[++i];
        }
        // Stops at the first bad option. --help and --version only set their flags here, so an
        // error further along still fails the parse.
        if (!option->apply(cl, value, error)) return std::nullopt;
    }
    // Tests whether a map was given, not its number, so map 0 counts too.
    if (cl.dumpMatch && !cl.headless) {
        error = "--dump-match runs without a window; add --headless";
        return std::nullopt;
    }
    if (cl.autoplay && !cl.headless) {
        error = "--autoplay plays without a window; add --headless";
        return std::nullopt;
    }
    if (cl.modeGiven && !cl.autoplay) {
        error = "--mode chooses what --autoplay plays; add --autoplay N";
        return std::nullopt;
    }
    // Zombie mode implies --autoplay by now, thanks to the check before. This has to precede the
    // next check, whose message speaks of Survival.
    if (cl.zombieCity && !cl.scene.empty()) {
        error = "--mode zombie enters Zombie City from the save's arena menu; drop --scene";
        return std::nullopt;
    }
    // rfind from position 0 is a "starts with" test. Only the prefix is checked here; the runner's
    // MapOfScene later judges the map number against the loaded maps.
    if (cl.autoplay && !cl.scene.empty() && cl.scene.rfind("FormGamePlay_", 0) != 0) {
        error = "--autoplay plays Survival: --scene must be FormGamePlay_0, _1 or _2";
        return std::nullopt;
    }
    if (cl.vsyncGiven && cl.headless) {
        error = "--vsync paces the window; drop --headless";
        return std::nullopt;
    }
    if (!cl.record.empty() && !cl.autoplay) {
        error = "--record writes an autoplay run; add --autoplay N";
        return std::nullopt;
    }
    if (!cl.replay.empty()) {
        if (!cl.headless) {
            error = "--replay plays without a window; add --headless";
            return std::nullopt;
        }
        // Names the first conflict in this order, so a user with several learns of them one run at
        // a time. Options missing from the chain, such as --fast or --frames, may accompany a
        // replay.
        const char* taken = cl.autoplay            ? "--autoplay"
                            : cl.seed              ? "--seed"
                            : cl.modeGiven         ? "--mode"
                            : !cl.scene.empty()    ? "--scene"
                            : !cl.platform.empty() ? "--platform"
                            : !cl.dataDir.empty()  ? "--data-dir"
                            : !cl.record.empty()   ? "--record"
                            : cl.dumpMatch         ? "--dump-match"
                                                   : nullptr;
        if (taken) {
            error = std::string("--replay takes the run's set-up from its file; drop ") + taken;
            return std::nullopt;
        }
    }
    if (!cl.screenshot.empty() && cl.headless) {
        error = "--screenshot needs the window; drop --headless";
        return std::nullopt;
    }
    // "--frames 0" is valid by itself, so the value is tested as well as its presence; the order
    // of the two tests keeps an empty optional from being read.
    if (!cl.screenshot.empty() && (!cl.frames || *cl.frames < 1)) {
        error = "--screenshot needs --frames N (N at least 1): the frame to write";
        return std::nullopt;
    }
    return cl;
}
