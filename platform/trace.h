// One stream of every observable effect: "<frame> <time> <kind> <details>".
// Kinds: scene, event, ad, haptic, sound, store, url, anim, log, error.
//
// The trace keeps its lines for find/has/count (tests read them) until
// keeping is switched off: a long run (the program once its scenes have
// started) keeps none, so its memory stays flat. What must still be answered
// then is watched: a watched pattern remembers whether a line matched it.
#pragma once

#include <cstdio>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct TraceLine {
    long frame;
    double time;
    std::string kind;
    std::string text;
    std::string format() const;
};

class Trace {
  public:
    void write(std::string_view kind, std::string_view text);
    // Printed as it is written (the program's standard output).
    void echoTo(std::FILE* out) { echo_ = out; }
    // Called for every line, kept or not.
    void onLine(std::function<void(const TraceLine&)> f) { listener_ = std::move(f); }

    // Whether lines are kept (the default). Switching it off drops the kept
    // lines; watched patterns keep what they have seen.
    void keepLines(bool on);
    bool keepsLines() const { return keep_; }
    // From now on `has(kind, text)` stays answered without the lines: a line
    // of that kind containing the text, kept so far or written later.
    void watch(std::string_view kind, std::string_view text = {});

    // The kept lines.
    const std::vector<TraceLine>& lines() const { return lines_; }
    // Kept lines of a kind whose text contains `text` (all of the kind when text is empty).
    std::vector<const TraceLine*> find(std::string_view kind, std::string_view text = {}) const;
    // Whether such a line was written: by its watch when it is watched, else among the kept lines.
    bool has(std::string_view kind, std::string_view text = {}) const;
    std::size_t count(std::string_view kind, std::string_view text = {}) const {
        return find(kind, text).size();
    }
    // Forgets the kept lines and what the watches have seen.
    void clear();
    void setClock(const long* frame, const double* time) {
        frame_ = frame;
        time_ = time;
    }

  private:
    struct Watch {
        std::string kind, text;
        bool seen = false;
    };
    static bool matches(const TraceLine& line, std::string_view kind, std::string_view text) {
        return line.kind == kind && (text.empty() || line.text.find(text) != std::string::npos);
    }
    const Watch* watchOf(std::string_view kind, std::string_view text) const;

    std::vector<TraceLine> lines_;
    std::vector<Watch> watches_;
    bool keep_ = true;
    std::FILE* echo_ = nullptr;
    std::function<void(const TraceLine&)> listener_;
    const long* frame_ = nullptr;
    const double* time_ = nullptr;
};

// Writes to the current engine's trace (or stderr when no engine runs).
void traceLine(std::string_view kind, std::string_view text);
// The game's debug log: a "log" line.
void logLine(std::string_view text);
void logError(std::string_view text);
// A float in its shortest decimal form, as the debug log prints one ("1", "0.5", "-1.25").
std::string shortDecimal(float value);

} // namespace platform
