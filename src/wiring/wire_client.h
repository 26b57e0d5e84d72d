#pragma once

namespace varlemo {

class Client;

// Wires the whole client once: fills every port that a lower layer hands upward (the table
// core's TablePorts, the windows' ports, the link's LinkPorts and TickPorts) and the speech
// bubbles' ports with the procedures that serve them, and connects the table window's load,
// resize, unload and frame events and the table's mouse input (tile pictures, bare table,
// side-bet prompt and its timer). The program and the tests use it alike; a test then
// overrides single ports.
void WireClient(Client& client);

}  // namespace varlemo
