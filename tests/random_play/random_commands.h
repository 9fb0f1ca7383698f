// A script of random player commands from a seed: taps, drags, holds with
// moves, rewarded outcomes and waits anywhere on the screen. No command names
// an object, so the script plays whichever scene the taps lead to.
#pragma once

#include <cstdint>
#include <string>

namespace random_play {

// `count` commands, one a line; the same seed gives the same text.
std::string randomScript(std::uint64_t seed, int count);

} // namespace random_play
