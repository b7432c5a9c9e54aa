#!/usr/bin/env bash
# Builds Talvor and starts it in a scratch copy of the demo PCBoard system,
# so that trying it changes nothing in the project.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/deps.sh"
cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$root/build" --target talvor -j"$(nproc)" >/dev/null
scratch="$root/scratch/demo"
rm -rf "$scratch"
mkdir -p "$scratch"
"$root/scripts/make-demo.sh" "$scratch"
echo "Demo PCBoard files in $scratch"
cd "$scratch"
exec "$root/build/talvor"
