#pragma once

namespace engine {

class Node;

// True when a tap on the node's rect stops at it: a component that is a catching graphic (an
// image or a label with raycast on), or a handler (a button) on a node with no graphic
// (engine/README.md, Input).
bool catchesTaps(const Node& n);

// Presses the node: its first component that acts on a press. False when none does.
bool pressNode(Node& n);

}  // namespace engine
