#!/usr/bin/env bash
# Set-up, release build and the whole test suite; exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
# Includes point down the layers (app, content, game modules, engine).
scripts/check_includes.sh
jobs=$(nproc)
cmake --preset release >/dev/null
cmake --build --preset release -j "$jobs"
ctest --preset release -j "$jobs"
