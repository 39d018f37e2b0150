#!/usr/bin/env bash
# Builds the libFuzzer targets (the fuzz preset: clang with the sanitizers, in build-fuzz/) and
# runs each of them, starting from its seed inputs in fuzz/corpus/<target>/.
#
#   bash scripts/fuzz.sh --seconds N [target...]   each target for N seconds
#   bash scripts/fuzz.sh --runs N [target...]      each target for N executions
#   bash scripts/fuzz.sh --ci                      the bounded run of continuous integration: a
#                                                  fixed number of executions of each target,
#                                                  about a minute in all
#
# Inputs that reach new code are kept in build-fuzz/corpus/<target>/ for the next run (the seeds
# in the repository stay as they are; the CI run keeps none); an input that breaks a target is
# written to build-fuzz/artifacts/<target>/ and named in the output. Exits with 1 when any target
# broke.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

usage() {
    echo "usage: bash scripts/fuzz.sh (--seconds N | --runs N | --ci) [target...]" >&2
    exit 2
}

all_targets=(fuzz_conversions fuzz_initext fuzz_problemgenerator fuzz_settingslisting)
# Executions per target in the CI run: about 15 seconds each on a 2-core machine.
declare -A ci_runs=(
    [fuzz_conversions]=1000000
    [fuzz_initext]=80000
    [fuzz_problemgenerator]=25000
    [fuzz_settingslisting]=250000
)

mode=
limit=
targets=()
while [[ $# -gt 0 ]]; do
    case $1 in
    --seconds | --runs)
        [[ $# -ge 2 && $2 =~ ^[0-9]+$ ]] || usage
        mode=${1#--}
        limit=$2
        shift 2
        ;;
    --ci)
        mode=ci
        shift
        ;;
    fuzz_*)
        targets+=("$1")
        shift
        ;;
    *) usage ;;
    esac
done
[[ -n $mode ]] || usage
[[ ${#targets[@]} -gt 0 ]] || targets=("${all_targets[@]}")

bash scripts/install-deps.sh
[[ -f build-fuzz/Makefile ]] || cmake --preset fuzz
cmake --build --preset fuzz

failed=0
for target in "${targets[@]}"; do
    [[ -x build-fuzz/fuzz/$target ]] || {
        echo "fuzz: no target $target" >&2
        exit 2
    }
    corpus=build-fuzz/corpus/$target
    artifacts=build-fuzz/artifacts/$target
    # The CI run starts from the seeds alone, so that it does the same work every time.
    [[ $mode == ci ]] && corpus=$(mktemp -d "${TMPDIR:-/tmp}/$target.XXXXXX")
    mkdir -p "$corpus" "$artifacts"
    options=(-timeout=10 -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$artifacts/")
    case $mode in
    seconds) options+=(-max_total_time="$limit") ;;
    runs) options+=(-runs="$limit") ;;
    ci) options+=(-runs="${ci_runs[$target]}" -max_total_time=30) ;;
    esac
    [[ -f fuzz/${target#fuzz_}.dict ]] && options+=(-dict="fuzz/${target#fuzz_}.dict")

    log=$(mktemp)
    status=0
    "build-fuzz/fuzz/$target" "${options[@]}" "$corpus" "fuzz/corpus/$target" >"$log" 2>&1 ||
        status=$?
    runs=$(awk '/stat::number_of_executed_units/ { print $2 }' "$log")
    speed=$(awk '/stat::average_exec_per_sec/ { print $2 }' "$log")
    if ((status == 0)); then
        echo "fuzz: $target: ${runs:-?} executions (${speed:-?}/s), nothing found"
    else
        failed=1
        echo "fuzz: $target FAILED after ${runs:-?} executions:"
        grep -E 'property broken|ERROR|SUMMARY|Test unit written' "$log" | sed 's/^/    /'
    fi
    rm -f "$log"
    [[ $mode == ci ]] && rm -rf "$corpus"
done
exit "$failed"
