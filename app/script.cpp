/*
 * Parses script text into commands and plays them against the engine. parseScript checks the whole
 * text first, including which finger holds a press at each line, so play never meets an unknown
 * command or a bad number. Player then performs the commands in order, making input and stepping
 * the FrameLoop, until the commands run out, one of them fails or the loop is over. Both halves
 * track the current finger separately, starting from 0, and have to agree on it.
 */
#include "app/script.h"

#include <charconv>
#include <cmath>
#include <map>
#include <set>

#include "app/screen_point.h"
#include "platform/ui/ui_rect.h"

namespace app {

using platform::Vec2;

namespace {

// \r counts as blank, so a file with CRLF line ends parses like one with LF.
std::string_view trim(std::string_view s) {
    auto first = s.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    auto last = s.find_last_not_of(" \t\r");
    return s.substr(first, last - first + 1);
}

// Splits off the first word of `rest`.
std::string_view nextWord(std::string_view& rest) {
    // `rest` is trimmed before and after the split, so a caller can test it for empty to learn
    // whether arguments remain. From "  tap 0.5  1" it returns "tap" and leaves "0.5  1".
    rest = trim(rest);
    auto end = rest.find_first_of(" \t");
    std::string_view word = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view{} : trim(rest.substr(end));
    return word;
}

constexpr int kLastFinger = 9;

// One row of the command table. parseLine walks `args` letter by letter; the numeric letters end
// up in ScriptCommand::numbers in the same order, and perform reads them by index.
struct Syntax {
    ScriptOp op;
    const char* args; // one letter an argument: p a fraction, s seconds, n frames, f a finger,
                      // P a path, K a kind and optional text, R an outcome
};

// std::less<> lets find take a string_view without building a std::string. A new command needs a
// row here, a case in Player::perform and, if it starts a press, an entry in pressesAnew.
const std::map<std::string, Syntax, std::less<>>& commandTable() {
    static const std::map<std::string, Syntax, std::less<>> table{
        {"wait", {ScriptOp::Wait, "s"}},
        {"frames", {ScriptOp::Frames, "n"}},
        {"down", {ScriptOp::Down, "pp"}},
        {"move", {ScriptOp::Move, "pp"}},
        {"up", {ScriptOp::Up, ""}},
        {"tap", {ScriptOp::Tap, "pp"}},
        {"drag", {ScriptOp::Drag, "pppps"}},
        {"tap-object", {ScriptOp::TapObject, "P"}},
        {"down-object", {ScriptOp::DownObject, "P"}},
        {"click", {ScriptOp::Click, "P"}},
        {"rewarded", {ScriptOp::Rewarded, "R"}},
        {"finger", {ScriptOp::Finger, "f"}},
        {"expect", {ScriptOp::Expect, "K"}},
        {"forget", {ScriptOp::Forget, ""}},
        {"quit", {ScriptOp::Quit, ""}},
    };
    return table;
}

std::string argumentName(char letter) {
    switch (letter) {
    case 'p':
        return "a coordinate from 0 to 1";
    case 's':
        return "seconds (0 or more)";
    case 'n':
        return "a frame count (0 or more)";
    case 'f':
        return "a finger from 0 to " + std::to_string(kLastFinger);
    default:
        return "an argument";
    }
}

// Reads one numeric argument; throws std::invalid_argument with the reason.
double readNumber(std::string_view word, char letter) {
    double v = 0;
    auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), v);
    // Only counts and fingers must be whole: "2.0" passes as 2 frames, "2.5" does not.
    bool whole = (letter != 'n' && letter != 'f') || v == std::floor(v);
    bool inRange = letter == 'p' ? v >= 0 && v <= 1 : letter == 'f' ? v >= 0 && v <= kLastFinger : v >= 0;
    // The whole word has to be consumed, so "0.5x" fails although from_chars reads 0.5 from it.
    // from_chars also parses "inf" and "nan", hence the isfinite test.
    if (word.empty() || ec != std::errc{} || end != word.data() + word.size() || !std::isfinite(v) ||
        !whole || !inRange) {
        if (word.empty()) throw std::invalid_argument("missing " + argumentName(letter));
        throw std::invalid_argument("\"" + std::string(word) + "\" is not " + argumentName(letter));
    }
    return v;
}

// Throws std::invalid_argument without a position; parseScript adds the script name and line
// number.
ScriptCommand parseLine(std::string_view word, std::string_view rest, int line) {
    auto it = commandTable().find(word);
    if (it == commandTable().end())
        throw std::invalid_argument("unknown command \"" + std::string(word) + "\"");
    ScriptCommand c{it->second.op, line, {}, {}, {}};
    for (const char* a = it->second.args; *a; ++a) {
        switch (*a) {
        case 'P':
            if (rest.empty()) throw std::invalid_argument("missing the object path");
            // The path takes everything left on the line, inner spaces included, so a 'P' has to
            // be the last letter of its `args`; the same goes for 'K'.
            c.path = std::string(rest);
            rest = {};
            break;
        case 'K':
            c.kind = std::string(nextWord(rest));
            if (c.kind.empty()) throw std::invalid_argument("missing the trace kind");
            // The text after the kind shares the `path` field; it is empty when expect names a
            // kind alone.
            c.path = std::string(rest);
            rest = {};
            break;
        case 'R': {
            std::string_view w = nextWord(rest);
            auto outcome = platform::parseRewardedOutcome(w);
            if (!outcome)
                throw std::invalid_argument("\"" + std::string(w) + "\" is not watched, skipped or never");
            c.outcome = *outcome;
            break;
        }
        default:
            c.numbers.push_back(readNumber(nextWord(rest), *a));
        }
    }
    // Catches surplus arguments: "tap 0.5 0.5 1" stops here with "1" left over.
    if (!rest.empty()) throw std::invalid_argument("unexpected \"" + std::string(rest) + "\" at the end");
    return c;
}

// The commands that begin with a press and so need a finger that is up. Move is not among them and
// is accepted with or without a press.
bool pressesAnew(ScriptOp op) {
    return op == ScriptOp::Down || op == ScriptOp::DownObject || op == ScriptOp::Tap ||
           op == ScriptOp::Drag || op == ScriptOp::TapObject || op == ScriptOp::Click;
}

} // namespace

Script parseScript(std::string_view text, std::string name) {
    Script script{std::move(name), {}};
    // Per finger: a press made by down or down-object not yet released.
    std::set<int> held;
    int finger = 0; // the finger that input commands press, move and release
    int lineNumber = 0;
    std::size_t pos = 0;
    // The test is <= because the last line may lack a newline. `end` is then the text's size and
    // pos becomes size + 1, which ends the loop; an empty text gives one empty line.
    while (pos <= text.size()) {
        auto end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = trim(text.substr(pos, end - pos));
        pos = end + 1;
        // Counted before blank and comment lines are skipped, so that messages give the line's
        // place in the file.
        ++lineNumber;
        if (line.empty() || line.front() == '#') continue;
        try {
            std::string_view rest = line;
            std::string_view word = nextWord(rest);
            ScriptCommand c = parseLine(word, rest, lineNumber);
            // Plays the presses through on paper. After "down 0.5 0.5", a "tap" is refused, but
            // "finger 1" and then "tap" pass, since finger 1 holds nothing; back on finger 0, "up"
            // is accepted once.
            bool holds = held.contains(finger);
            if (c.op == ScriptOp::Up && !holds) throw std::invalid_argument("up with no press held");
            if (pressesAnew(c.op) && holds)
                throw std::invalid_argument(std::string(word) +
                                            " while a press is held (release it with up first)");
            if (c.op == ScriptOp::Up) held.erase(finger);
            // Tap, drag, tap-object and click release their own press, so they leave no finger
            // held.
            if (c.op == ScriptOp::Down || c.op == ScriptOp::DownObject) held.insert(finger);
            // Takes effect after the checks above and so applies from the next line on.
            if (c.op == ScriptOp::Finger) finger = static_cast<int>(c.numbers[0]);
            script.commands.push_back(std::move(c));
        } catch (const std::invalid_argument& e) {
            throw ScriptError(script.name + ":" + std::to_string(lineNumber) + ": " + e.what());
        }
    }
    return script;
}

namespace {

class Player {
  public:
    Player(const Script& script, FrameLoop& loop) : script_(script), loop_(loop), engine_(loop.engine()) {}

    RunResult play() {
        for (const ScriptCommand& c : script_.commands) {
            // Looked at before each command, so once the time limit, a scene fault or a closed
            // window has ended the run, the later commands, expects included, are not performed
            // and the loop's result is returned.
            if (loop_.over()) return *loop_.over();
            try {
                if (auto stop = perform(c)) return *stop;
            } catch (const std::exception& e) {
                // Errors found while playing, such as a missing object or one off screen, become
                // exit code 2 with the command's line.
                return fail(c, 2, e.what());
            }
        }
        // The last command may itself have ended the run, so the loop is asked once more.
        return loop_.over().value_or(RunResult{});
    }

  private:
    // A result ends the script; nothing means go on.
    std::optional<RunResult> perform(const ScriptCommand& c) {
        const auto& n = c.numbers;
        platform::InputState& input = engine_.input();
        switch (c.op) {
        case ScriptOp::Wait:
            seconds(n[0]);
            break;
        case ScriptOp::Frames:
            frames(static_cast<long>(n[0]));
            break;
        case ScriptOp::Down:
            input.press(pixels(n[0], n[1]), finger_), frames(1);
            break;
        case ScriptOp::Move:
            input.moveTo(pixels(n[0], n[1]), finger_), frames(1);
            break;
        case ScriptOp::Up:
            input.release(finger_), frames(1);
            break;
        case ScriptOp::Tap:
            tap(pixels(n[0], n[1]));
            break;
        case ScriptOp::Drag:
            drag(pixels(n[0], n[1]), pixels(n[2], n[3]), n[4]);
            break;
        case ScriptOp::TapObject:
            // The point is worked out once, before the press; an object that moves in the pressed
            // frame is still released where it was pressed.
            tap(screenPointOf(object(c)));
            break;
        case ScriptOp::Click:
            // Unlike tap-object, there is no fallback to the camera: an object without a UI
            // rectangle is an error.
            tap(uiCentreOf(object(c)));
            break;
        case ScriptOp::DownObject:
            input.press(screenPointOf(object(c)), finger_), frames(1);
            break;
        case ScriptOp::Rewarded:
            platform::AdsLibrary::setRewardedOutcome(c.outcome);
            break;
        case ScriptOp::Finger:
            finger_ = static_cast<int>(n[0]);
            break;
        case ScriptOp::Expect:
            if (!engine_.trace().has(c.kind, c.path))
                return fail(c, 1,
                            "expect " + c.kind + (c.path.empty() ? "" : " " + c.path) +
                                ": no such trace line was printed");
            break;
        case ScriptOp::Forget:
            engine_.trace().clear();
            break;
        case ScriptOp::Quit:
            // A default result has exit code 0 and no message.
            return RunResult{};
        }
        return std::nullopt;
    }

    RunResult fail(const ScriptCommand& c, int code, const std::string& what) const {
        return {code, script_.name + ":" + std::to_string(c.line) + ": " + what};
    }

    const platform::SceneObject& object(const ScriptCommand& c) {
        platform::SceneObject* o = objectAtPath(engine_, c.path);
        if (!o)
            throw std::runtime_error("no object \"" + c.path + "\" in scene \"" +
                                     engine_.activeScene().name() + "\"");
        return *o;
    }

    static Vec2 uiCentreOf(const platform::SceneObject& o) {
        auto centre = platform::uiScreenCentre(o);
        if (!centre) throw std::runtime_error(o.path() + " is not a UI element (it is under no canvas)");
        return *centre;
    }

    Vec2 pixels(double x, double y) const {
        Vec2 screen = engine_.screenSize();
        // Fractions scale by the current screen size: on a 1080 by 1920 screen, 0.5 0.25 becomes
        // the pixel (540, 480).
        return {static_cast<float>(x) * screen.x, static_cast<float>(y) * screen.y};
    }

    // False means that the run ended early; a count of 0 steps nothing and returns true.
    bool frames(long count) {
        for (long i = 0; i < count; ++i)
            if (!loop_.step()) return false;
        return true;
    }

    // Frames until `s` seconds of unscaled time have passed.
    bool seconds(double s) {
        // A reference, so the loop below sees the time advance with each step.
        const platform::Clock& clock = engine_.clock();
        double end = clock.realTime + s;
        // The margin absorbs rounding in the summed time. At 60 frames a second, wait 0.05 takes
        // three frames, and a sum just short of 0.05 does not add a fourth. wait 0 runs none.
        while (clock.realTime + 1e-6 < end)
            if (!loop_.step()) return false;
        return true;
    }

    void tap(Vec2 at) {
        engine_.input().press(at, finger_);
        // If the run ends during the pressed frame, the release is not made.
        if (!frames(1)) return;
        engine_.input().release(finger_);
        frames(1);
    }

    // The moves are spread over the frames that fit in `s` seconds; the last
    // one reaches the end point.
    void drag(Vec2 from, Vec2 to, double s) {
        platform::InputState& input = engine_.input();
        const platform::Clock& clock = engine_.clock();
        input.press(from, finger_);
        if (!frames(1)) return;
        // Measured after the press has had its frame, so that frame does not count towards `s`.
        double start = clock.realTime;
        double done = 0;
        while (done < 1) {
            // The time that will have passed when the coming frame is done, so the first move
            // already leaves the start point. With s = 0.1 at 60 frames a second, the moves land
            // at 1/6, 2/6 and so on, and the sixth reaches the end.
            double next = clock.realTime - start + clock.realDelta;
            // Setting exactly 1.0 ends the loop and puts the last move on the end point. With s =
            // 0 this branch is taken at once, so there is one move and no division by zero.
            done = next + 1e-6 >= s ? 1.0 : next / s;
            input.moveTo(from + (to - from) * static_cast<float>(done), finger_);
            if (!frames(1)) return;
        }
        input.release(finger_);
        frames(1);
    }

    // Script, loop and engine are borrowed and must outlive the player; runScript creates one for
    // a single call.
    const Script& script_;
    FrameLoop& loop_;
    platform::Engine& engine_;
    int finger_ = 0;
};

} // namespace

// Registers the kind and text of each expect, with the same pair that perform later passes to
// Trace::has. runProgram calls this before it tells the trace to keep no lines.
void watchExpects(const Script& script, platform::Trace& trace) {
    for (const ScriptCommand& c : script.commands)
        if (c.op == ScriptOp::Expect) trace.watch(c.kind, c.path);
}

RunResult runScript(const Script& script, FrameLoop& loop) {
    return Player(script, loop).play();
}

RunResult runScript(std::string_view text, platform::Engine& engine, std::string name) {
    try {
        Script script = parseScript(text, std::move(name));
        // No time limit and no source of scene faults, so the run ends with the script.
        FrameLoop loop(engine, 0, nullptr);
        return runScript(script, loop);
    } catch (const ScriptError& e) {
        // Only parse errors arrive here as ScriptError; failures while playing have already become
        // results in Player::play.
        return {2, e.what()};
    }
}

} // namespace app
