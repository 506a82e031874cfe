#pragma once
// A player's taps on a board, for benchmarks and tests of a game in play.
#include "engine/core/Node.hpp"
#include "engine/core/Random.hpp"
#include "tests/testkit/Harness.hpp"

namespace quivela::test {

// Taps the centre of one of the buttons under `board` a player could tap now (shown and
// interactable; the pause button aside), chosen at random. False when there was none.
bool tapRandomButton(Harness& h, engine::Node& board, engine::Random& random);

}  // namespace quivela::test
