/*
 * Turns SIGINT and SIGTERM into one polled flag that stays set until cleared.
 */
#include "app/runner/stop_signal.h"

#include <csignal>

namespace app {

namespace {

// This type lets the handler interrupt a read without leaving a half-written value.
volatile std::sig_atomic_t stopRequested = 0;

extern "C" void OnStopSignal(int) { stopRequested = 1; }

}  // namespace

void InstallStopSignals() {
  std::signal(SIGINT, OnStopSignal);
  std::signal(SIGTERM, OnStopSignal);
}

bool StopRequested() { return stopRequested != 0; }

void ClearStopRequest() { stopRequested = 0; }

}  // namespace app
