#!/usr/bin/env python3
"""Prints the benchmark tables, in-process and through an X server: each Ondel
figure beside its floor's, from the result files that scripts/bench leaves in
one folder. With --x-only it prints the X-path table alone."""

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


def callgrind_total(path):
    """Total instructions (Ir) of one callgrind run."""
    with open(path) as f:
        for line in f:
            if line.startswith("totals:") or line.startswith("summary:"):
                return int(line.split()[1])
    raise ValueError(f"{path}: no totals line")


def instructions(value):
    return f"{value / 1e6:.1f} M"


def share(value):
    return f"{100 * value:.0f} %"


def count(value):
    return f"{value:g}"


class Table:
    def __init__(self):
        self.rows = []

    def row(self, name, ondel, floor, fmt, target, met):
        ratio = f"{ondel / floor:.2f}×" if floor else "—"
        shown = "—" if floor is None else fmt(floor)
        self.rows.append([name, fmt(ondel), shown, ratio, target,
                          "—" if met is None else ("yes" if met else "**no**")])

    def print(self, header):
        print("| " + " | ".join(header) + " |")
        print("|" + "|".join(" --- " for _ in header) + "|")
        for r in self.rows:
            print("| " + " | ".join(r) + " |")


def x_path_table(results):
    table = Table()
    row = table.row
    cg = {(who, where): callgrind_total(os.path.join(results, f"callgrind-{who}-{where}.out"))
          for who in ("ondel", "floor") for where in ("xvfb", "offscreen")}
    row("start-up to first paint under X: instructions", cg["ondel", "xvfb"],
        cg["floor", "xvfb"], instructions, "≤ 1.1× floor",
        cg["ondel", "xvfb"] <= 1.1 * cg["floor", "xvfb"])
    with open(os.path.join(results, "xpath.json")) as f:
        x = json.load(f)
    start = x["startup"]
    row("start-up to first paint under X: time", start["ondel"]["median"],
        start["floor"]["median"], seconds, "≤ 1.1× floor",
        start["ondel"]["median"] <= 1.1 * start["floor"]["median"])
    row("start-up to first paint offscreen: instructions", cg["ondel", "offscreen"],
        cg["floor", "offscreen"], instructions, "≤ 1.05× floor",
        cg["ondel", "offscreen"] <= 1.05 * cg["floor", "offscreen"])

    for size in ("800x600", "3200x2000"):
        shown = size.replace("x", "×")
        chart = x[f"chart {size}"]
        ondel, floor, naive = chart["ondel"], chart["floor"], chart["naive"]
        small = size == "800x600"
        row(f"chart request {shown}: click to last damage", ondel["median"], floor["median"],
            seconds, "≤ 6 ms" if small else "—",
            ondel["median"] <= 6e-3 if small else None)
        row(f"chart request {shown}: beside the floor that re-activates", ondel["median"],
            naive["median"], seconds, "≤ 0.7× naive floor" if small else "—",
            ondel["median"] <= 0.7 * naive["median"] if small else None)
        row(f"chart request {shown}: full-window repaints, most in one request",
            ondel["full_max"], floor["full_max"], count, "≤ 1" if small else "—",
            ondel["full_max"] <= 1 if small else None)
        row(f"chart request {shown}: damage rectangles, median", ondel["damage_median"],
            floor["damage_median"], count, "—", None)
        row(f"chart request {shown}: share of the window repainted, median",
            ondel["share_median"], floor["share_median"], share, "—", None)
        row(f"chart request {shown}: share repainted beside the re-activating floor",
            ondel["share_median"], naive["share_median"], share, "—", None)
        cursor = x[f"cursor {size}"]
        ondel, floor = cursor["ondel"], cursor["floor"]
        row(f"cursor move {shown}: key to last damage", ondel["median"], floor["median"],
            seconds, "≤ 2.5 ms" if small else "≤ 1.0× floor",
            ondel["median"] <= 2.5e-3 if small else ondel["median"] <= floor["median"])
        if f"first move {size}" in x:
            first = x[f"first move {size}"]
            row(f"first cursor move after a chart request {shown}: key to last damage",
                first["ondel"]["median"], first["floor"]["median"], seconds, "—", None)
        if f"new circuit move {size}" in x:
            first = x[f"new circuit move {size}"]
            row(f"first cursor move after a new circuit {shown}: key to last damage",
                first["ondel"]["median"], first["floor"]["median"], seconds, "—", None)

    header = ["X path (Xvfb)", "Ondel", "floor", "ratio", "target", "met?"]
    table.print(header)
    chart_runs = x["chart 800x600"]["ondel"]["runs"]
    print()
    print(f"Instructions: callgrind, total Ir from the process start to the first paint; "
          f"floor: plain Qt with the program's widget count and a hidden chart view. "
          f"Times: damage events seen by an X client, median of {start['ondel']['runs']} "
          f"start-ups and of {chart_runs} chart requests and cursor moves per program "
          "and size, the program's runs alternating with its floor's. Chart floor: the "
          "same widgets, its visible chart window left as it is at each request, so only "
          "the plot repaints; re-activating floor: the same, raising and activating that "
          "window at every request. A full-window repaint is one damage rectangle over "
          "99 % of the window or more; the share repainted adds up all rectangles, so "
          "more than 100 % means parts painted twice.")


def reactions_table(results):
    """Instructions per reaction under X (xpath.py --callgrind) and per cursor
    move against the number of points, when the run measured them."""
    path = os.path.join(results, "xpath-callgrind.json")
    if not os.path.exists(path):
        return
    with open(path) as f:
        x = json.load(f)
    table = Table()
    row = table.row
    for size in ("800x600", "3200x2000"):
        shown = size.replace("x", "×")
        small = size == "800x600"
        chart = x[f"chart {size}"]
        ondel, floor, naive = chart["ondel"], chart["floor"], chart["naive"]
        bound = 0.55 if small else 0.6
        row(f"chart request {shown}: instructions", ondel["median"], floor["median"],
            instructions, "—", None)
        row(f"chart request {shown}: beside the floor that re-activates", ondel["median"],
            naive["median"], instructions, f"≤ {bound}× naive floor",
            ondel["median"] <= bound * naive["median"])
        for what, name in (("cursor", "cursor move"),
                           ("first move", "first cursor move after a chart request"),
                           ("new circuit move", "first cursor move after a new circuit")):
            if f"{what} {size}" not in x:
                continue
            c = x[f"{what} {size}"]
            ondel, floor = c["ondel"], c["floor"]
            row(f"{name} {shown}: instructions", ondel["median"], floor["median"],
                instructions, "≤ 0.8× floor", ondel["median"] <= 0.8 * floor["median"])
            row(f"{name} {shown}: damage rectangles, median", ondel["damage_median"],
                floor["damage_median"], count, "≤ floor",
                ondel["damage_median"] <= floor["damage_median"])
            row(f"{name} {shown}: share of the window repainted, median",
                ondel["share_median"], floor["share_median"], share, "≤ floor",
                ondel["share_median"] <= floor["share_median"] + 0.0005)
    per_move = {}
    for points in (100, 1000, 10000):
        out = os.path.join(results, f"callgrind-points-{points}.out")
        if os.path.exists(out):
            per_move[points] = callgrind_total(out) / 10
    for points, cost in per_move.items():
        row(f"cursor move, graph alone, {points} points: instructions", cost, None,
            instructions, "≤ 1.5× at 100 points" if points != 100 else "—",
            cost <= 1.5 * per_move[100] if points != 100 and 100 in per_move else None)
    print()
    table.print(["X path (Xvfb), instructions per reaction", "Ondel", "floor", "ratio",
                 "target", "met?"])
    print()
    print("Instructions: callgrind, counters zeroed before the input and dumped once the "
          "window was still, median of the reactions of one session per program and size. "
          "Graph alone: bench/GraphPointsProbe.cpp, offscreen at 800×600, ten moves.")


def main(results):
    table = Table()
    row = table.row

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
    new_circuit = ui["BM_ChartRequestNewCircuit"]
    row("chart request, new circuit", new_circuit, chart_floor, seconds, "≤ 8 ms",
        new_circuit <= 8e-3)
    # Skipped with an error when its Enter repaints nothing (the log says why).
    if "BM_CalculateChartShown" in ui:
        shown = ui["BM_CalculateChartShown"]
        row("calculate, chart shown (floor: calculate + chart request, new circuit)", shown,
            calc + new_circuit, seconds, "≤ floor", shown <= calc + new_circuit)
    cursor = ui["BM_CursorMove"]
    row("cursor move", cursor, ui["BM_CursorMoveFloor"], seconds, "≤ 2 ms", cursor <= 2e-3)
    if "BM_CursorMoveAfterNewCircuit" in ui:
        row("cursor move, the first after a new circuit's chart", ui["BM_CursorMoveAfterNewCircuit"],
            ui["BM_CursorMoveFloor"], seconds, "≤ 2 ms", ui["BM_CursorMoveAfterNewCircuit"] <= 2e-3)
    zoom = ui["BM_ZoomStep"]
    row("zoom step", zoom, None, seconds, "≤ 8 ms", zoom <= 8e-3)

    ondel_rss = memory_median(os.path.join(results, "memory-ondel.txt"))
    floor_rss = memory_median(os.path.join(results, "memory-floor.txt"))
    row("memory: peak resident, chart open", ondel_rss, floor_rss, mebibytes,
        "≤ 1.05× floor", ondel_rss <= 1.05 * floor_rss)

    core, _ = benchmark_medians(os.path.join(results, "core.json"))
    sweep, exp_loop = core["BM_CalculateChart"], core["BM_ExpLoopFloor"]
    row("core: CalculateChart (floor: plain loop, same per-point work)", sweep, exp_loop, seconds, "≤ 1.2× floor",
        sweep <= 1.2 * exp_loop)
    row("core: CalculateCircuit", core["BM_CalculateCircuit"], None, seconds, "—", None)
    row("core: CalcPowIndex", core["BM_CalcPowIndex"], None, seconds, "—", None)

    header = ["measurement", "Ondel median", "floor median", "ratio", "target", "met?"]
    table.print(header)
    print()
    print(f"Machine: {cpu_model()}, {os.cpu_count()} cores, "
          f"Qt {context.get('qt_version', 'unknown')}. Start-up: median of 30 runs "
          "(hyperfine); in-process figures: median of 10 repetitions; memory: median of "
          "10 runs.")


if __name__ == "__main__":
    if sys.argv[1] == "--x-only":
        x_path_table(sys.argv[2])
        reactions_table(sys.argv[2])
    else:
        main(sys.argv[1])
        print()
        x_path_table(sys.argv[1])
        reactions_table(sys.argv[1])
