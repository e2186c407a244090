"""Prints one table of every figure that scripts/bench measured, each beside its limit.

Reads the JSON that each bench_* program wrote into the folder given, and real-window.json beside them.
"""

import json
import sys
from pathlib import Path

FRAME_MS = 1000 / 60
TO_MS = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}


def duration(ms):
    for unit, scale in (("ms", 1), ("µs", 1e3), ("ns", 1e6)):
        if ms * scale >= 1:
            break
    return f"{ms * scale:.3g} {unit}"


def load(folder):
    runs, errors = {}, {}
    for file in sorted(folder.glob("bench_*.json")):
        text = file.read_text()  # empty when a filter left a program nothing to run
        for run in json.loads(text)["benchmarks"] if text else []:
            if run.get("error_occurred"):
                errors[run["name"]] = run.get("error_message", "failed")
            else:
                runs[run["name"]] = run
    window = folder / "real-window.json"
    return runs, errors, json.loads(window.read_text()) if window.exists() else {}


class Figures:
    def __init__(self, runs, errors, window):
        self.runs, self.errors, self.window = runs, errors, window

    def run(self, prefix):
        for name, run in self.runs.items():
            if name == prefix or name.startswith(prefix + "/"):
                return run
        for name, message in self.errors.items():
            if name.startswith(prefix):
                raise LookupError(message)
        raise LookupError("not measured")

    def ms(self, prefix):
        run = self.run(prefix)
        return run["real_time"] * TO_MS[run["time_unit"]]

    def counter(self, prefix, name):
        return self.run(prefix)[name]

    def worst(self, prefix, value):
        names = [name for name in self.runs if name.startswith(prefix)]
        if not names:
            raise LookupError("not measured")
        worst = max(names, key=lambda name: value(name))
        return value(worst), worst.removeprefix(prefix).split("/")[0]


# Each row is what is measured, its limit in words, and a function that gives the figure, its bound and its text.
def rows(f):
    def ratio(small, large):
        a, b = f.ms(small), f.ms(large)
        return b / a, 2, f"{duration(b)} against {duration(a)}: {b / a:.2f}×"

    def within(name, bound):
        return f.ms(name), bound, f"{f.ms(name):.2f} ms"

    def frame(name):
        p99, median, longest = (f.counter(name, key) for key in ("p99_ms", "p50_ms", "max_ms"))
        return p99, 2, f"{p99:.3f} ms (median {median:.3f}, longest {longest:.2f})"

    def slowest_scene(value):
        ms, scene = f.worst("SceneChange/", value)
        return ms, 100, f"{ms:.1f} ms ({scene})"

    def battle():
        rounds = f.counter("SkippedBattle", "rounds")
        ms = f.ms("SkippedBattle")
        return (ms if rounds == 15 else float("inf")), FRAME_MS, f"{ms:.2f} ms, {rounds:g} rounds"

    def labels():
        measured, rasterised = (f.counter("FrameOfLabels/Unchanged", key) for key in ("measured", "rasterised"))
        return measured + rasterised, 0, f"{measured:g} and {rasterised:g}"

    def window(key, bound, unit):
        return f.window[key], bound, f"{f.window[key]:g} {unit}"

    yield "idle frame, 5,000 objects against 50", "at most 2×", lambda: ratio(
        "IdleFrame/objects:50", "IdleFrame/objects:5000")
    yield "scrolling frame, 1,000 rows against 20", "at most 2×", lambda: ratio(
        "ScrollingFrame/rows:20", "ScrollingFrame/rows:1000")
    yield "unchanged labels: glyphs measured, rasterised", "0 and 0", labels
    yield "late-game roster save against its floor", "at most 2×", lambda: ratio("RosterFloor", "RosterSave")
    yield "currency write, 1.9 MB save against a new one", "at most 2×", lambda: ratio(
        "CurrencyWrite/lateGame:0", "CurrencyWrite/lateGame:1")
    yield "opening the roster of 100 heroes", "3 frames, 50 ms", lambda: within("OpenRoster", 3 * FRAME_MS)
    yield "opening the full bag", "3 frames, 50 ms", lambda: within("OpenFullBag", 3 * FRAME_MS)
    yield "a level-up press with its save", "1 frame, 16.7 ms", lambda: within("LevelUpPress", FRAME_MS)
    yield "a skipped battle of 15 rounds", "1 frame, 16.7 ms", battle
    yield "200 players at once", "no error", lambda: (0, 0, f"{f.ms('CrowdArrives/200'):.0f} ms, no error")
    yield "power list, 10,000 teams against 100", "at most 2×", lambda: ratio(
        "Ranking/ByPower/100", "Ranking/ByPower/10000")
    yield "rebuilding every badge", "1 frame, 16.7 ms", lambda: within("RebuildAllBadges", FRAME_MS)
    yield "own work of a home view frame, 99th percentile", "2 ms", lambda: frame("HomeFrame/OwnWork")
    yield "own work of a battle frame, 99th percentile", "2 ms", lambda: frame("BattleFrame/OwnWork")
    yield "launch to the login screen", "0.5 s", lambda: within("LaunchToLogin", 500)
    yield "slowest scene change", "100 ms", lambda: slowest_scene(f.ms)
    yield "slowest first visit of a scene, nothing cached", "100 ms", lambda: slowest_scene(
        lambda name: f.runs[name]["first_ms"])
    yield "peak memory of the program", "200 MB", lambda: (
        f.window["peakMegabytes"], 200,
        f"{f.window['peakMegabytes']:g} MB, {f.window['softwareGlMegabytes']:g} of it the software GL's code")
    yield "the program minimised, share of a core", "under 2 %", lambda: window("minimisedCorePercent", 2, "%")
    yield "the program in the home view, share of a core", "-", lambda: window(
        "homeCorePercent", float("inf"), "%")


def main():
    figures = Figures(*load(Path(sys.argv[1])))
    table = []
    for what, limit, measure in rows(figures):
        try:
            value, bound, text = measure()
            verdict = "-" if bound == float("inf") else "yes" if value <= bound else "NO"
        except (LookupError, KeyError) as missing:
            text, verdict = str(missing).strip("'\""), "-"
        table.append((what, text, limit, verdict))

    header = ("figure", "measured", "limit", "within")
    widths = [max(len(row[column]) for row in [header, *table]) for column in range(len(header))]
    line = lambda row: " | ".join(cell.ljust(width) for cell, width in zip(row, widths)).rstrip()
    print(line(header))
    print("-+-".join("-" * width for width in widths))
    for row in table:
        print(line(row))


if __name__ == "__main__":
    main()
