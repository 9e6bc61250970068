# Sourced by the hyperfine benchmarks: timed ARGUMENTS... runs hyperfine with them (its own
# report on standard error) and prints each command's min / median / max in ms, which hyperfine
# itself doesn't show together. Needs $folder, a scratch folder.
timed() {
    hyperfine --style basic --export-json "$folder/times.json" "$@" >&2
    python3 - "$folder/times.json" <<'SUMMARY'
import json, statistics, sys
for result in json.load(open(sys.argv[1]))["results"]:
    times = result["times"]
    print(f"{result['command']}: min {1000 * min(times):.1f} ms, median {1000 * statistics.median(times):.1f} ms, "
          f"max {1000 * max(times):.1f} ms")
SUMMARY
}
