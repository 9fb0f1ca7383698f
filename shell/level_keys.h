// The games' level and variant keys, read and moved on one way everywhere.
//
// A stored key may hold anything a damaged or hand-edited store gives back:
// a raise never overflows, and a key that picks an entry of a list always
// lands inside it.
#pragma once

#include <string_view>

namespace shell {

// Adds one to the integer key in one read and one write; at the largest
// integer it stays there. Returns the value written.
int raiseKey(std::string_view key);

// Adds `amount` (negative to take away) to the integer key in one read and one
// write, stopping at the largest and the smallest integer: a wallet of coins.
// Returns the value written.
int addToKey(std::string_view key, int amount);

// The entry that `value` picks in a list of `count`: the value modulo the
// count, wrapped into 0..count-1 when it is negative. An empty list throws
// MissingObject ("<what> is empty"), which the frame loop logs as one error
// line; nothing divides by zero.
int pickIndex(int value, int count, std::string_view what);

// pickIndex of the key's stored value.
int pickFromKey(std::string_view key, int count, std::string_view what);

// The entry after `value` in a cycle of `count` entries: the next one, and 0
// after the last; a value outside the list (negative, or past the end) starts
// the cycle again at 0. An empty list throws as pickIndex does.
int nextInCycle(int value, int count, std::string_view what);

} // namespace shell
