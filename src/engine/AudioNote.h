#pragma once
#include <cmath>
#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

// The drum kit of a track's noise voice, one letter each in pattern text.
enum class TrackDrum : int { Kick, Snare, HatClosed, HatOpen, Tom, Crash };
inline constexpr int kTrackDrumCount = 6;
inline constexpr std::string_view kTrackDrumLetters = "kshotc";

// One row of one voice. Pattern text, one token per row:
//   "C4", "F#3", "Bb2"  a new note (letter A-G, optional # or b, octave 0-8)
//   "-"                 hold: the sounding note goes on
//   "."                 rest: the sounding note is released
//   "k s h o t c"       on the drum voice: kick, snare, closed hat, open hat, tom, crash
// A "|" may stand between tokens as a bar line; it takes no row.
struct TrackStep {
    enum class Kind : uint8_t { Rest, Hold, Note, Drum };
    Kind kind = Kind::Rest;
    int value = 0; // MIDI note number (C4 = 60, A4 = 69) or a TrackDrum

    bool operator==(const TrackStep&) const = default;
};

// MIDI number of a note name, or nothing when the token is not one.
inline std::optional<int> audioNoteNumber(std::string_view token) {
    if (token.size() < 2 || token.size() > 3) return std::nullopt;
    static constexpr int kSemitone[7] = {9, 11, 0, 2, 4, 5, 7}; // A B C D E F G
    const char letter = token[0];
    if (letter < 'A' || letter > 'G') return std::nullopt;
    int semitone = kSemitone[letter - 'A'];
    size_t i = 1;
    if (token.size() == 3) {
        if (token[1] == '#') semitone += 1;
        else if (token[1] == 'b') semitone -= 1;
        else return std::nullopt;
        i = 2;
    }
    const char octave = token[i];
    if (octave < '0' || octave > '8') return std::nullopt;
    return (octave - '0' + 1) * 12 + semitone;
}

inline double audioNoteFrequency(int midi) { return 440.0 * std::exp2((midi - 69) / 12.0); }

// One step token; nothing when it is not valid on this kind of voice.
inline std::optional<TrackStep> audioParseStep(std::string_view token, bool drums) {
    if (token == ".") return TrackStep{TrackStep::Kind::Rest, 0};
    if (token == "-") return TrackStep{TrackStep::Kind::Hold, 0};
    if (drums) {
        if (token.size() != 1) return std::nullopt;
        const size_t at = kTrackDrumLetters.find(token[0]);
        if (at == std::string_view::npos) return std::nullopt;
        return TrackStep{TrackStep::Kind::Drum, static_cast<int>(at)};
    }
    if (auto midi = audioNoteNumber(token)) return TrackStep{TrackStep::Kind::Note, *midi};
    return std::nullopt;
}

} // namespace engine
