// Ctrl+C and SIGTERM during a headless run end it after the current frame, so
// the run saves its preferences and reports like a run that reached its end.
// (With a window, SDL turns the same signals into a quit event.)
#pragma once

namespace app {

void InstallStopSignals();
bool StopRequested();
// Forget a request (tests, a new run in the same process).
void ClearStopRequest();

}  // namespace app
