#!/usr/bin/env bash
# Builds the release preset, then runs clang-tidy with the checks of .clang-tidy over every source of src/, tools/,
# tests/ and bench/ that it compiles. Any finding fails, listed as file:line:column: message [check].
#   packaging/tidy.sh [JOBS]        JOBS defaults to every core
set -euo pipefail
root=$(dirname "$(dirname "$(readlink -f "$0")")")
. "$root/packaging/prepare.sh"
cd "$root"
jobs=${1:-$(nproc)}

build release
# The database, cut to our own sources, each once: a few are compiled again into the fuzzer, the same way.
# The precompiled header stays: clang-tidy-19 reads what clang-19 wrote, and it saves a sixth of the time.
mkdir -p build/release/tidy
python3 - "$root" build/release/compile_commands.json build/release/tidy/compile_commands.json <<'EOF'
import json, sys
root, source, target = sys.argv[1:]
ours = tuple(f"{root}/{folder}/" for folder in ("src", "tools", "tests", "bench"))
kept = {}
for entry in json.load(open(source)):
    if entry["file"].startswith(ours):
        kept.setdefault(entry["file"], entry)
json.dump(list(kept.values()), open(target, "w"), indent=1)
EOF

echo "Checking with clang-tidy on $jobs cores"
log=build/release/tidy/log.txt
status=0
run-clang-tidy-19 -p build/release/tidy -quiet -j "$jobs" >"$log" 2>&1 || status=$?
# A header's finding shows once for each file that includes it.
findings=$(grep -E '^/.*:[0-9]+:[0-9]+: (warning|error): ' "$log" | sed "s|^$root/||" | sort -u || true)
if [ -n "$findings" ]; then
    echo "$findings"
    echo "clang-tidy: $(wc -l <<<"$findings") findings (the whole output is in $log)"
    exit 1
fi
if [ "$status" != 0 ]; then
    tail -n 30 "$log"
    echo "clang-tidy failed with no finding to show (the whole output is in $log)"
    exit 1
fi
echo "clang-tidy: no findings"
