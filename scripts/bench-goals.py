"""Prints the benchmark figures that have a goal beside it, from Google Benchmark's JSON files."""
import json
import pathlib
import sys


def medians(folder):
    found = {}
    for path in pathlib.Path(folder).glob("*.json"):
        for run in json.loads(path.read_text())["benchmarks"]:
            if run.get("aggregate_name") == "median":
                found[run["run_name"]] = run["real_time"]
    return found


def main(folder):
    found = medians(folder)
    print("\nFigure                                   measured   goal")
    frame, copy = found.get("BM_ComposedFrame"), found.get("BM_FrameMemcpy")
    if frame and copy:
        print(f"composed frame / memcpy of the frame     {frame / copy:8.2f}   at most 3")
    else:
        print("composed frame / memcpy of the frame     (not run: bench_board_frame)")


main(sys.argv[1])
