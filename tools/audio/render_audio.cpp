// render_audio: renders a sound effect or a music track from content/ into a mono
// 16-bit WAV file, or prints the length, peak and RMS of every shipped one.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/ContentError.h"
#include "engine/Synth.h"
#include "engine/Tracker.h"

namespace fs = std::filesystem;

namespace {

void usage() {
    std::cerr
        << "usage: render_audio [--content DIR] [--rate HZ] sound NAME OUT.wav\n"
           "       render_audio [--content DIR] [--rate HZ] [--loops N] [--part intro|loop|all] music NAME OUT.wav\n"
           "       render_audio [--content DIR] [--rate HZ] --stats\n"
           "  music: 'all' (the default) writes the intro followed by the loop N times (default 2)\n";
}

// Turns a parse error into a message that names the file, since the parser's own text cannot say
// which record was bad. Both failures reach main's handler and end with exit code 1.
nlohmann::json readJson(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error(path.string() + ": cannot open");
    try {
        return nlohmann::json::parse(in);
    } catch (const nlohmann::json::parse_error& e) {
        throw std::runtime_error(path.string() + ": not valid JSON: " + e.what());
    }
}

// Writes the low byte first by shifting, so the file is little-endian on any host: 36 becomes the
// bytes 24 00 00 00 in hex.
void put32(std::ofstream& out, uint32_t v) {
    const char b[4] = {char(v & 0xFF), char((v >> 8) & 0xFF), char((v >> 16) & 0xFF), char((v >> 24) & 0xFF)};
    out.write(b, 4);
}
void put16(std::ofstream& out, uint16_t v) {
    const char b[2] = {char(v & 0xFF), char((v >> 8) & 0xFF)};
    out.write(b, 2);
}

// Writes the header and then the samples in one pass, without seeking back, so the data size has
// to be worked out before the first byte goes out.
void writeWav(const std::string& path, const std::vector<int16_t>& samples, int rate) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) throw std::runtime_error(path + ": cannot write");
    const uint32_t bytes = static_cast<uint32_t>(samples.size() * 2);
    out.write("RIFF", 4);
    // The RIFF size leaves out its own 8-byte chunk header: 4 for "WAVE", 24 for the format chunk
    // and 8 for the data header make 36. With 1000 samples it is 36 + 2000 = 2036.
    put32(out, 36 + bytes);
    out.write("WAVEfmt ", 8);
    put32(out, 16);
    put16(out, 1); // PCM
    put16(out, 1); // mono
    put32(out, static_cast<uint32_t>(rate));
    // Bytes per second: one channel of two bytes, so 22050 Hz gives 44100. This, the 2 bytes per
    // frame and the 16 bits below must change together if the sample format does.
    put32(out, static_cast<uint32_t>(rate) * 2);
    put16(out, 2);
    put16(out, 16);
    out.write("data", 4);
    put32(out, bytes);
    // The cast keeps the bit pattern, so -1 is written as FF FF.
    for (int16_t s : samples) put16(out, static_cast<uint16_t>(s));
    if (!out) throw std::runtime_error(path + ": write failed");
}

// Scales samples by 32767 so that full scale reads as 1.0. Empty input prints zeros, because the
// mean is skipped when there is nothing to divide by.
void printStats(const std::string& name, const std::vector<int16_t>& s, int rate) {
    double peak = 0.0, sum = 0.0;
    for (int16_t v : s) {
        const double x = v / 32767.0;
        peak = std::max(peak, std::abs(x));
        sum += x * x;
    }
    const double rms = s.empty() ? 0.0 : std::sqrt(sum / static_cast<double>(s.size()));
    std::printf("%-24s %7.3f s  peak %.3f  rms %.3f\n", name.c_str(), static_cast<double>(s.size()) / rate, peak, rms);
}

// Directory iteration has no guaranteed order, so the paths are sorted to keep the listing the
// same between runs. A folder that does not exist gives an empty list, not an error.
std::vector<fs::path> records(const fs::path& dir) {
    std::vector<fs::path> out;
    if (fs::is_directory(dir)) {
        for (const auto& e : fs::directory_iterator(dir))
            if (e.path().extension() == ".json") out.push_back(e.path());
    }
    std::sort(out.begin(), out.end());
    return out;
}

} // namespace

int main(int argc, char** argv) {
    std::string content = LABIRINTO_SOURCE_CONTENT;
    std::string part = "all";
    int rate = engine::Synth::kSampleRate;
    int loops = 2;
    bool stats = false;
    // Arguments that are not known options, in the order given: the kind, the name and the output
    // path.
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // Takes the option's value and moves i past it, so the loop does not read the value as
        // another argument. With no value left it prints the usage and exits with 2.
        auto next = [&]() -> std::string {
            if (i + 1 >= argc) {
                usage();
                std::exit(2);
            }
            return argv[++i];
        };
        // std::stoi throws on text that is not a number or does not fit an int; either counts as a
        // usage error.
        try {
            if (a == "--content") content = next();
            else if (a == "--rate") rate = std::stoi(next());
            else if (a == "--loops") loops = std::stoi(next());
            else if (a == "--part") part = next();
            else if (a == "--stats") stats = true;
            else if (a == "--help" || a == "-h") {
                usage();
                return 0;
            } else args.push_back(a);
        } catch (const std::exception&) {
            usage();
            return 2;
        }
    }
    // Checked before any file is read, and for sounds and --stats as well, although only music
    // uses these two values.
    if (loops < 1 || loops > 100 || (part != "all" && part != "intro" && part != "loop")) {
        usage();
        return 2;
    }
    // From here on an exception means the work failed, not the command line, and gives exit code 1
    // instead of 2.
    try {
        engine::Synth::checkSampleRate(rate);
        if (stats) {
            if (!args.empty()) {
                usage();
                return 2;
            }
            // A record that fails to load ends the whole listing, after the lines already printed
            // for the records before it.
            for (const fs::path& p : records(fs::path(content) / "sounds")) {
                auto fx = engine::SoundEffect::fromJson(readJson(p), p.string());
                printStats("sound " + p.stem().string(), engine::Synth::render(fx, rate), rate);
            }
            for (const fs::path& p : records(fs::path(content) / "music")) {
                auto track = engine::MusicTrack::fromJson(readJson(p), p.string());
                auto music = engine::Tracker::render(track, rate);
                // A track may have no intro, and then it gets only the loop line.
                if (!music.intro.empty()) printStats("music " + p.stem().string() + " intro", music.intro, rate);
                printStats("music " + p.stem().string() + " loop", music.loop, rate);
            }
            return 0;
        }
        if (args.size() != 3 || (args[0] != "sound" && args[0] != "music")) {
            usage();
            return 2;
        }
        // The folder for "sound" is plural and the one for "music" is not: sound coin reads
        // sounds/coin.json under the content folder.
        const fs::path file = fs::path(content) / (args[0] == "sound" ? "sounds" : "music") / (args[1] + ".json");
        std::vector<int16_t> samples;
        if (args[0] == "sound") {
            samples = engine::Synth::render(engine::SoundEffect::fromJson(readJson(file), file.string()), rate);
        } else {
            auto music = engine::Tracker::render(engine::MusicTrack::fromJson(readJson(file), file.string()), rate);
            // "all" passes both tests and gets the intro, then the loops; "intro" skips the loops
            // and "loop" skips the intro. An intro of 1 s with a loop of 4 s and the default 2
            // loops gives 1 + 2 * 4 = 9 s.
            if (part != "loop") samples = music.intro;
            if (part != "intro")
                for (int k = 0; k < loops; ++k) samples.insert(samples.end(), music.loop.begin(), music.loop.end());
        }
        writeWav(args[2], samples, rate);
        printStats(args[0] + " " + args[1], samples, rate);
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "render_audio: " << e.what() << "\n";
        return 1;
    }
}
