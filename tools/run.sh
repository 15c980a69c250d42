#!/usr/bin/env bash
# Builds name-search for this machine and runs it.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/deps.sh host
cmake --preset default --log-level=WARNING
cmake --build --preset default --target name-search
exec build/default/name-search
