#!/usr/bin/env bash
# Fuzzes the scene loader for SECONDS (default 60) on one core: arbitrary
# bytes as a scene file and as a stored template, with the build's real
# catalogue and templates, under libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer. Builds in build-fuzz/ with clang (installed when
# missing), seeds the corpus with the real scene files and keeps it in
# build-fuzz/fuzz-corpus/ between runs; a crashing input is written to
# build-fuzz/fuzz-findings/. Exits non-zero when the fuzzer found something.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
bash scripts/install-deps.sh clang libclang-rt-14-dev

dir=build-fuzz
cmake -S . -B "$dir" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DMINIGAMES_FUZZ=ON -DMINIGAMES_WINDOW=OFF
cmake --build "$dir" -j "$(nproc)" --target scene_loader_fuzz

corpus="$dir/fuzz-corpus"
findings="$dir/fuzz-findings"
mkdir -p "$corpus" "$findings"
# The scene files' texts (keys, type and field names, paths) as the mutator's words.
dict="$dir/scene-words.dict"
{
    # (libFuzzer takes printable ASCII words only.)
    grep -rhoE '"[^"\\]{1,40}"' scenes | LC_ALL=C grep -v '[^ -~]' | sort -u
    # Numbers at the edges of what fields and repeat forms read.
    printf '"%s"\n' 1e300 -1e300 2147483648 -2147483649 4294967296 9223372036854775807 \
        -9223372036854775809 18446744073709551616 100000 100001 0.5 -1
} > "$dict"

exec "$dir/tests/scene_loader_fuzz" -max_total_time="$seconds" -timeout=30 -rss_limit_mb=2048 \
    -max_len=65536 -dict="$dict" -artifact_prefix="$findings/" -print_final_stats=1 "$corpus" scenes
