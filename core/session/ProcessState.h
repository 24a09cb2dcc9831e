#pragma once
// The process-wide state of the session core, back to what a fresh process starts with. A host that runs
// several sessions in one process (tests, tools) calls it between them; the game itself never does.
namespace StandardAssets {

void ResetProcessState();

}  // namespace StandardAssets
