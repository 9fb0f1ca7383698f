/*
 * Expands one entry that has a "repeat" form into plain copies and hands them to a callback one by
 * one. The whole form is checked first, and copies are made only if nothing was wrong, so a faulty
 * form yields faults and no copies. The index of a copy gives both the number in its name and its
 * cell in the grid.
 */
#include "platform/loader/repeat_form.h"

#include "platform/loader/json_values.h"

namespace platform::loader {

namespace {

// A bound that keeps a mistyped count from exhausting memory.
constexpr long long kMostCopies = 100000;
// The largest "first" number (either way) whose copies' numbers stay far inside a long long.
constexpr long long kMostFirst = 1000000000000000LL;

// Floating-point values such as 3.0 are refused. An unsigned value beyond the long long range
// converts to a negative number and so fails either least used here, 0 or 1.
bool wholeNumber(const nlohmann::json& j, long long least) {
    return j.is_number_integer() && j.get<long long>() >= least;
}

// Replaces every "{i}" in `name`.
std::string numbered(std::string name, const std::string& number) {
    // The search resumes behind the inserted number, so inserted text is not scanned again.
    for (std::size_t at = name.find("{i}"); at != std::string::npos;
         at = name.find("{i}", at + number.size()))
        name.replace(at, 3, number);
    return name;
}

} // namespace

// The entry must have a "repeat" key, since at() throws without one.
void forEachRepeatCopy(const nlohmann::json& entry, const std::function<void(const std::string&)>& fault,
                       const std::function<bool(const nlohmann::json&)>& each) {
    const nlohmann::json& form = entry.at("repeat");
    if (!form.is_object()) {
        fault("repeat: expected {\"count\", \"grid\", \"step\", \"first\"}");
        return;
    }
    bool ok = true;
    // Clears ok without returning, so one call can report several faults.
    auto bad = [&](const std::string& what) {
        fault("repeat: " + what);
        ok = false;
    };
    for (auto& [key, value] : form.items())
        if (key != "count" && key != "grid" && key != "step" && key != "first")
            bad("unknown key \"" + key + "\"");

    long long count = 0;
    if (auto c = form.find("count");
        c != form.end() && wholeNumber(*c, 0) && c->get<long long>() <= kMostCopies)
        count = c->get<long long>();
    else
        bad("\"count\" is a whole number from 0 to " + std::to_string(kMostCopies));

    std::vector<long long> grid;
    if (auto g = form.find("grid"); g != form.end()) {
        long long cells = 1;
        if (!g->is_array() || g->empty() || g->size() > 3)
            bad("\"grid\" is [a], [a, b] or [a, b, c]");
        else
            for (auto& n : *g) {
                if (!wholeNumber(n, 1) || n.get<long long>() > kMostCopies) {
                    bad("grid sizes are whole numbers from 1 to " + std::to_string(kMostCopies));
                    break;
                }
                grid.push_back(n.get<long long>());
                cells *= grid.back();
            }
        // Compared only while no fault was found, because a rejected size leaves cells as a
        // partial product. Three sizes at the limit give 10^15, which still fits a long long.
        if (ok && cells < count) bad("the grid has fewer cells than \"count\"");
    }
    // Without a grid there is one axis as long as the count, so i % count is i itself.
    if (grid.empty()) grid.push_back(count > 0 ? count : 1);

    std::vector<Vec3> steps(grid.size(), Vec3{});
    if (auto s = form.find("step"); s != form.end()) {
        if (auto single = vec3Of(*s); single && grid.size() == 1) {
            steps[0] = *single;
        } else if (s->is_array() && s->size() == grid.size()) {
            for (std::size_t k = 0; k < grid.size(); ++k)
                if (auto v = vec3Of((*s)[k]))
                    steps[k] = *v;
                else
                    bad("each step is [x, y, z]");
        } else {
            bad("\"step\" is one [x, y, z] per grid axis");
        }
    }

    // The copies' numbers run from "first" to first + count - 1 and must not
    // overflow on the way.
    long long first = 0;
    if (auto f = form.find("first"); f != form.end()) {
        // Unsigned values are compared as unsigned: converted first, 2^64 - 5 would become -5 and
        // pass.
        bool inRange = f->is_number_unsigned() ? f->get<unsigned long long>() <= kMostFirst
                       : f->is_number_integer()
                           ? f->get<long long>() >= -kMostFirst && f->get<long long>() <= kMostFirst
                           : false;
        if (inRange)
            first = f->get<long long>();
        else
            bad("\"first\" is a whole number from " + std::to_string(-kMostFirst) + " to " +
                std::to_string(kMostFirst));
    }

    Vec3 origin{};
    auto p = entry.find("position");
    if (p != entry.end()) {
        if (auto v = vec3Of(*p))
            origin = *v;
        else
            bad("the position is [x, y, z]");
    }
    if (!ok) return;

    // With neither a position nor a step the copies get no "position" key at all; with only a step
    // they start from the zero vector.
    bool placed = p != entry.end() || form.contains("step");
    for (long long i = 0; i < count; ++i) {
        nlohmann::json copy = entry;
        copy.erase("repeat");
        if (auto n = copy.find("name"); n != copy.end() && n->is_string())
            *n = numbered(n->get<std::string>(), std::to_string(first + i));
        if (placed) {
            Vec3 at = origin;
            long long rest = i;
            // Peels off one grid axis per turn, the first running fastest. With grid [12, 9], i =
            // 14 gives 14 % 12 = 2 and then 14 / 12 = 1, so the copy stands at origin + 2 steps[0]
            // + 1 steps[1].
            for (std::size_t k = 0; k < grid.size(); ++k) {
                at = at + steps[k] * static_cast<float>(rest % grid[k]);
                rest /= grid[k];
            }
            copy["position"] = jsonOf(at);
        }
        if (!each(copy)) return;
    }
}

} // namespace platform::loader
