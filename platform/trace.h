// One stream of every observable effect: "<frame> <time> <kind> <details>".
// Kinds: scene, event, ad, haptic, sound, store, url, anim, log, error.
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
    // Called for every line (scripts wait for lines).
    void onLine(std::function<void(const TraceLine&)> f) { listener_ = std::move(f); }
    const std::vector<TraceLine>& lines() const { return lines_; }
    // Lines of a kind whose text contains `text` (all of the kind when text is empty).
    std::vector<const TraceLine*> find(std::string_view kind, std::string_view text = {}) const;
    bool has(std::string_view kind, std::string_view text = {}) const { return !find(kind, text).empty(); }
    std::size_t count(std::string_view kind, std::string_view text = {}) const {
        return find(kind, text).size();
    }
    void clear() { lines_.clear(); }
    void setClock(const long* frame, const double* time) {
        frame_ = frame;
        time_ = time;
    }

  private:
    std::vector<TraceLine> lines_;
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

} // namespace platform
