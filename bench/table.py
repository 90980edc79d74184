#!/usr/bin/env python3
"""Prints the benchmark table: each Ondel median beside its floor's, from the
result files that scripts/bench leaves in one folder."""

import json
import os
import statistics
import sys


def hyperfine_medians(path):
    with open(path) as f:
        results = json.load(f)["results"]
    return {r["command"]: r["median"] for r in results}


def benchmark_medians(path):
    """Median real time in seconds per benchmark, and the run's context."""
    scale = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}
    with open(path) as f:
        data = json.load(f)
    medians = {}
    for b in data["benchmarks"]:
        if b.get("aggregate_name") == "median":
            name = b["run_name"].split("/")[0]
            medians[name] = b["real_time"] * scale[b["time_unit"]]
    return medians, data.get("context", {})


def memory_median(path):
    with open(path) as f:
        kilobytes = [int(line) for line in f if line.strip().isdigit()]
    return statistics.median(kilobytes) * 1024


def seconds(value):
    for unit, factor in (("s", 1.0), ("ms", 1e-3), ("µs", 1e-6)):
        if value >= factor:
            return f"{value / factor:.3g} {unit}"
    return f"{value / 1e-9:.3g} ns"


def mebibytes(value):
    return f"{value / 1048576:.1f} MiB"


def cpu_model():
    try:
        with open("/proc/cpuinfo") as f:
            for line in f:
                if line.startswith("model name"):
                    return line.split(":", 1)[1].strip()
    except OSError:
        pass
    return "unknown CPU"


def main(results):
    rows = []

    def row(name, ondel, floor, fmt, target, met):
        ratio = f"{ondel / floor:.2f}×" if floor else "—"
        rows.append([name, fmt(ondel), fmt(floor) if floor else "—", ratio, target,
                     "—" if met is None else ("yes" if met else "**no**")])

    for name, file in (("start-up offscreen", "startup-offscreen.json"),
                       ("start-up under Xvfb", "startup-xvfb.json")):
        m = hyperfine_medians(os.path.join(results, file))
        row(name, m["ondel"], m["floor"], seconds, "≤ 1.3× floor",
            m["ondel"] <= 1.3 * m["floor"])

    ui, context = benchmark_medians(os.path.join(results, "ui.json"))
    calc = ui["BM_Calculate"]
    row("calculate", calc, ui["BM_CalculateFloor"], seconds, "≤ 1 ms", calc <= 1e-3)
    chart, chart_floor = ui["BM_ChartRequest"], ui["BM_ChartRequestFloor"]
    row("chart request", chart, chart_floor, seconds, "≤ 8 ms and ≤ 1.2× floor",
        chart <= 8e-3 and chart <= 1.2 * chart_floor)
    cursor = ui["BM_CursorMove"]
    row("cursor move", cursor, ui["BM_CursorMoveFloor"], seconds, "≤ 2 ms", cursor <= 2e-3)
    zoom = ui["BM_ZoomStep"]
    row("zoom step", zoom, None, seconds, "≤ 8 ms", zoom <= 8e-3)

    ondel_rss = memory_median(os.path.join(results, "memory-ondel.txt"))
    floor_rss = memory_median(os.path.join(results, "memory-floor.txt"))
    row("memory: peak resident, chart open", ondel_rss, floor_rss, mebibytes,
        "≤ 1.2× floor", ondel_rss <= 1.2 * floor_rss)

    core, _ = benchmark_medians(os.path.join(results, "core.json"))
    sweep, exp_loop = core["BM_CalculateChart"], core["BM_ExpLoopFloor"]
    row("core: CalculateChart (floor: exp loop)", sweep, exp_loop, seconds, "≤ 1.2× floor",
        sweep <= 1.2 * exp_loop)
    row("core: CalculateCircuit", core["BM_CalculateCircuit"], None, seconds, "—", None)
    row("core: CalcPowIndex", core["BM_CalcPowIndex"], None, seconds, "—", None)

    header = ["measurement", "Ondel median", "floor median", "ratio", "target", "met?"]
    print("| " + " | ".join(header) + " |")
    print("|" + "|".join(" --- " for _ in header) + "|")
    for r in rows:
        print("| " + " | ".join(r) + " |")
    print()
    print(f"Machine: {cpu_model()}, {os.cpu_count()} cores, "
          f"Qt {context.get('qt_version', 'unknown')}. Start-up: median of 30 runs "
          "(hyperfine); in-process figures: median of 10 repetitions; memory: median of "
          "10 runs.")


if __name__ == "__main__":
    main(sys.argv[1])
