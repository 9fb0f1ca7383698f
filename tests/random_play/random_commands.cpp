/*
 * Turns a seed into a text of player commands, one a line. One Writer collects the text and
 * reports how many lines each action added, and the loop hands it the room that is left, so an
 * action never writes past the requested count. A count of zero or less gives an empty text. All
 * choices and positions draw from a single number stream, so one draw more or less shifts
 * everything after it.
 */
#include "random_commands.h"

#include <algorithm>
#include <cstdio>

namespace random_play {

namespace {

// splitmix64: the same numbers from a seed on every machine and library.
class Numbers {
  public:
    explicit Numbers(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }
    // Uniform in [lo, hi).
    double between(double lo, double hi) {
        // The top 53 bits fit a double exactly, and 2^-53 scales them to below 1.
        return lo + (hi - lo) * static_cast<double>(next() >> 11) * 0x1p-53;
    }
    int below(int n) { return static_cast<int>(next() % static_cast<std::uint64_t>(n)); }

  private:
    std::uint64_t state_;
};

class Writer {
  public:
    explicit Writer(std::uint64_t seed) : numbers_(seed) {}

    // One player action; a hold writes several lines and counts as as many commands.
    int action(int room) {
        int roll = numbers_.below(100);
        if (roll < 35) return line("tap %.3f %.3f", x(), y());
        if (roll < 55)
            return line("drag %.3f %.3f %.3f %.3f %.2f", x(), y(), x(), y(), numbers_.between(0.05, 0.4));
        // A hold needs at least three lines: down, one move, up. With less room, rolls 55 to 69
        // fall through to a wait.
        if (roll < 70 && room >= 3) return hold(room);
        if (roll < 95) return line("wait %.2f", numbers_.between(0.02, 0.5));
        static const char* const outcomes[] = {"watched", "skipped", "never"};
        return line("rewarded %s", outcomes[numbers_.below(3)]);
    }

    std::string text;

  private:
    // Press, wander a few steps from there, release.
    int hold(int room) {
        double px = x(), py = y();
        line("down %.3f %.3f", px, py);
        // Room 3 allows one move; room 8 or more allows up to six.
        int moves = 1 + numbers_.below(std::min(room - 2, 6));
        for (int i = 0; i < moves; ++i) {
            px = clamp(px + numbers_.between(-0.15, 0.15));
            py = clamp(py + numbers_.between(-0.15, 0.15));
            line("move %.3f %.3f", px, py);
        }
        line("up");
        return moves + 2;
    }

    template <class... A> int line(const char* format, A... args) {
        char buffer[96];
        std::snprintf(buffer, sizeof buffer, format, args...);
        text += buffer;
        text += '\n';
        return 1;
    }

    double x() { return numbers_.between(0, 1); }
    double y() { return numbers_.between(0, 1); }
    static double clamp(double v) { return v < 0 ? 0 : v > 1 ? 1 : v; }

    Numbers numbers_;
};

} // namespace

std::string randomScript(std::uint64_t seed, int count) {
    Writer writer(seed);
    for (int written = 0; written < count;)
        written += writer.action(count - written);
    return writer.text;
}

} // namespace random_play
