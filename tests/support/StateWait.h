// How long a test waits for a state the event loop brings about (a window active, a sound loaded):
// a quiet machine reaches it at once, a loaded one may take seconds. A wait ends as soon as its state
// holds, so a generous bound costs a passing case nothing; how fast the game is, the benchmarks tell.
#pragma once

inline constexpr int kStateWaitMs = 60000;
