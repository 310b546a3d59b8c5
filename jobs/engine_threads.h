// How many encoder and decoder threads a conversion asks of the engine when the user
// did not say: one per processor this process may run on. Both front ends start from
// this number, so the same job costs the same from the desktop and the command line.
#pragma once

// At least 1. A process held to some of the processors (an affinity mask, a cpuset)
// counts only those: more threads than that would only take turns.
int DefaultEngineThreads();
