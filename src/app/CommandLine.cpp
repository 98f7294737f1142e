/*
 * Turns the program's arguments into an Options value, or into a single error line, and holds the
 * help texts. Arguments are read from left to right and each value is checked as it is met; rules
 * between options are checked after the last one, so their order on the line does not matter. The
 * first problem ends the parsing. When an option is repeated, the later value replaces the earlier
 * one.
 */
#include "app/CommandLine.h"
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace app {

namespace {

// Accepts a string only if the whole of it is one decimal number that fits T. from_chars takes no
// leading blanks or plus sign, and no minus for an unsigned T; the test p == e turns down
// leftovers such as the x in 12x. A value too large for T comes back as an error, not wrapped
// round.
template <class T>
bool parseNumber(const std::string& s, T& out) {
    if (s.empty()) return false;
    const char* b = s.data();
    const char* e = s.data() + s.size();
    auto [p, ec] = std::from_chars(b, e, out);
    return ec == std::errc() && p == e;
}

// strtod reads more forms than parseNumber, so 1e3 and 0.5 are both fine here. It also reads inf
// and nan, which isfinite turns down, and the upper limit is a day, 86400 seconds. out is written
// even when the result is false, so callers must use it only on true.
bool parseSeconds(const std::string& s, double& out) {
    if (s.empty()) return false;
    char* end = nullptr;
    out = std::strtod(s.c_str(), &end);
    return end == s.c_str() + s.size() && std::isfinite(out) && out > 0 && out <= 24 * 3600;
}

} // namespace

// The ranges and option names here are plain text, repeated by hand from parseCommandLine. A new
// option or a changed limit has to be entered in both places.
std::string usage() {
    return "usage: labirinto [--headless] [--frames N | --seconds S] [--seed N] [--scene N] [--stage K]\n"
           "                 [--size WxH] [--pixel-ratio R] [--measure-ui] [--data-dir DIR] [--content DIR] "
           "[--screenshot FILE.png] [--dump-state "
           "FILE.json]\n"
           "                 [--record FILE] [--replay FILE] [--bot] [--bot-report FILE] [--check-content] "
           "[--print-save]\n"
           "                 [--flash-report FILE] [--frame-times FILE]\n"
           "                 [--help] [--version]\n"
           "\n"
           "  --headless          run without a window (no sound); draws offscreen for --screenshot\n"
           "  --frames N          stop after N steps of 1/60 s\n"
           "  --seconds S         stop after S seconds of game steps\n"
           "  --seed N            seed the random source (same seed, same game)\n"
           "  --scene N           start in scene number N\n"
           "  --stage K           start a run at stage K\n"
           "  --size WxH          window size (else the largest the display holds), or the offscreen picture's size "
           "headless\n"
           "  --pixel-ratio R     output pixels per CSS pixel (0.25 to 16; else as the platform says)\n"
           "  --measure-ui        print the least text height and drawn button size, in CSS pixels, at exit\n"
           "  --data-dir DIR      keep saves and settings in DIR\n"
           "  --content DIR       lay DIR over the shipped content (players' own records)\n"
           "  --screenshot FILE   write a PNG of the last frame at exit\n"
           "  --dump-state FILE   write the game state as JSON at exit\n"
           "  --record FILE       write the seed and every step's input to FILE\n"
           "  --replay FILE       play a recording back exactly (headless or in a window)\n"
           "  --bot               let the autoplayer steer the hero; prints one line at exit\n"
           "  --bot-report FILE   with --bot: write what it played, stage by stage, as JSON at exit\n"
           "  --flash-report FILE with --headless: draw every step and write, as JSON at exit, how often a\n"
           "                      large part of the picture flashed in each second\n"
           "  --print-save        print the save file and the death log of the data folder as JSON\n"
           "  --check-content     check every authored record, one line per fault; exit 1 on any\n"
           "  --frame-times FILE  write a line per frame (per step headless): its steps and the milliseconds\n"
           "                      spent on events, steps, drawing and presenting\n"
           "  --help, --version\n";
}

// Begins with usage(), so an option described there shows up here without a second edit.
std::string helpText() {
    return usage() + "\n"
                     "Files:\n"
                     "  Saves (gamesave.vrk), the death log (logDeath.vrk) and settings.json live in the data folder:\n"
                     "  --data-dir DIR, else $LABIRINTO_DATA_DIR, else $XDG_DATA_HOME/labirinto, else\n"
                     "  ~/.local/share/labirinto. Each is written to a temporary file and renamed over the old one,\n"
                     "  with its last good copy beside it (.bak).\n"
                     "  The content is found beside the program (share/labirinto/content under its prefix);\n"
                     "  $LABIRINTO_CONTENT names another folder. The fonts are DejaVu's, from the system\n"
                     "  ($LABIRINTO_FONT names another).\n"
                     "\n"
                     "Exit status:\n"
                     "  0 when the game ends normally, 1 after a runtime failure (one line on stderr), 2 after\n"
                     "  a usage error.\n";
}

std::optional<Options> parseCommandLine(const std::vector<std::string>& args, std::string& error) {
    Options o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next argument as the option's value and moves i past it, so the loop does not
        // read it as an option. A missing or empty argument is an error. One that begins with a
        // dash is still taken, so --scene -1 gets the message about scene numbers. The reference a
        // still names the option after i has moved.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size() || args[i + 1].empty()) {
                error = a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") o.headless = true;
        else if (a == "--help" || a == "-h") o.help = true;
        else if (a == "--version") o.version = true;
        else if (a == "--check-content") o.checkContent = true;
        else if (a == "--bot") o.bot = true;
        else if (a == "--print-save") o.printSave = true;
        else if (a == "--frames") {
            // n has no value until parseNumber succeeds; the || below keeps the range test from
            // reading it before that.
            int n;
            if (!value(v)) return std::nullopt;
            // The assignment binds tighter than the comma, so error is set first and the empty
            // result is what gets returned.
            if (!parseNumber(v, n) || n <= 0)
                return error = "--frames needs a whole number above 0, not '" + v + "'", std::nullopt;
            o.frames = n;
        } else if (a == "--seconds") {
            double s;
            if (!value(v)) return std::nullopt;
            if (!parseSeconds(v, s))
                return error = "--seconds needs a positive number of seconds, not '" + v + "'", std::nullopt;
            o.seconds = s;
        } else if (a == "--seed") {
            uint64_t s;
            if (!value(v)) return std::nullopt;
            if (!parseNumber(v, s)) return error = "--seed needs a whole number, not '" + v + "'", std::nullopt;
            o.seed = s;
        } else if (a == "--scene") {
            // Scene 0 is valid. Because o.scene is an optional, a given 0 still counts as given in
            // the --replay check below.
            int n;
            if (!value(v)) return std::nullopt;
            if (!parseNumber(v, n) || n < 0)
                return error = "--scene needs a scene number, not '" + v + "'", std::nullopt;
            o.scene = n;
        } else if (a == "--stage") {
            int n;
            if (!value(v)) return std::nullopt;
            if (!parseNumber(v, n) || n < 1 || n > kEstagioMaximo)
                return error = "--stage needs a stage number from 1 to " + std::to_string(kEstagioMaximo) + ", not '" +
                               v + "'",
                       std::nullopt;
            o.stage = n;
        } else if (a == "--data-dir") {
            // Text values go straight into their field. As value() refuses an empty argument, an
            // empty field can only mean that the option was not given, which the checks after the
            // loop depend on.
            if (!value(o.dataDir)) return std::nullopt;
        } else if (a == "--content") {
            if (!value(o.content)) return std::nullopt;
        } else if (a == "--screenshot") {
            if (!value(o.screenshot)) return std::nullopt;
        } else if (a == "--dump-state") {
            if (!value(o.dumpState)) return std::nullopt;
        } else if (a == "--size") {
            if (!value(v)) return std::nullopt;
            // Splits at the first x: 1280x720 gives 1280 and 720, while 800x600x2 leaves 600x2 for
            // the height and fails. The test for npos has to come first, since the substr calls
            // need a real position.
            auto x = v.find('x');
            int w = 0, h = 0;
            if (x == std::string::npos || !parseNumber(v.substr(0, x), w) || !parseNumber(v.substr(x + 1), h) ||
                w < 160 || h < 90 || w > kImagemMaxima || h > kImagemMaxima)
                return error = "--size needs WIDTHxHEIGHT between 160x90 and " + std::to_string(kImagemMaxima) + "x" +
                               std::to_string(kImagemMaxima) + ", not '" + v + "'",
                       std::nullopt;
            o.size = std::make_pair(w, h);
        } else if (a == "--pixel-ratio") {
            if (!value(v)) return std::nullopt;
            char* end = nullptr;
            const float r = std::strtof(v.c_str(), &end);
            // Written as a negated range so that nan, which strtof can return, is turned down too:
            // its comparisons are both false. Testing r < 0.25f || r > 16 would let it through.
            if (end != v.c_str() + v.size() || !(r >= 0.25f && r <= 16))
                return error = "--pixel-ratio needs a number from 0.25 to 16, not '" + v + "'", std::nullopt;
            o.pixelRatio = r;
        } else if (a == "--measure-ui") {
            o.measureUi = true;
        } else if (a == "--record") {
            if (!value(o.record)) return std::nullopt;
        } else if (a == "--bot-report") {
            if (!value(o.botReport)) return std::nullopt;
        } else if (a == "--flash-report") {
            if (!value(o.flashReport)) return std::nullopt;
        } else if (a == "--replay") {
            if (!value(o.replay)) return std::nullopt;
        } else if (a == "--frame-times") {
            if (!value(o.frameTimes)) return std::nullopt;
        } else {
            error = "unknown option '" + a + "'";
            return std::nullopt;
        }
    }
    // From here on the options are checked against each other, which needs the whole line to have
    // been read: --bot-report FILE --bot is as good as the other order. These checks also apply
    // when --help or --version was given.
    if (!o.record.empty() && !o.replay.empty()) {
        error = "--record and --replay cannot be used together";
        return std::nullopt;
    }
    // The optionals are tested for being set, not for their value, so even --seed 0 clashes with
    // --replay.
    if (!o.replay.empty() && (o.seed || o.scene || o.stage)) {
        error = "--replay takes its seed, scene and stage from the recording";
        return std::nullopt;
    }
    if (!o.botReport.empty() && !o.bot) {
        error = "--bot-report needs --bot";
        return std::nullopt;
    }
    if (!o.flashReport.empty() && !o.headless) {
        error = "--flash-report needs --headless";
        return std::nullopt;
    }
    // Both set when the run stops, so only one of them may be given; with neither, both fields
    // stay unset.
    if (o.frames && o.seconds) {
        error = "--frames and --seconds cannot be used together";
        return std::nullopt;
    }
    return o;
}

} // namespace app
