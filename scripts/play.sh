#!/usr/bin/env bash
# Set-up, release build, then the game: a window when a display is there,
# otherwise how to play without one.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)" --target zookeeper
exec build/release/src/app/zookeeper "$@"
