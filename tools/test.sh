#!/usr/bin/env bash
# Builds and tests every target: Linux, Linux under the sanitizers, and
# the Windows executable under Wine.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/deps.sh host windows
for preset in default sanitize windows-x86; do
    echo "=== $preset"
    cmake --workflow --preset "$preset"
done
