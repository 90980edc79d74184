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
    cg = {}
    for who in ("ondel", "floor", "plain"):
        for where in ("xvfb", "offscreen"):
            path = os.path.join(results, f"callgrind-{who}-{where}.out")
            if os.path.exists(path):
                cg[who, where] = callgrind_total(path)
    with open(os.path.join(results, "xpath.json")) as f:
        x = json.load(f)
    start = x["startup"]
    for where, shown in (("xvfb", "under X"), ("offscreen", "offscreen")):
        if ("ondel", where) in cg:
            row(f"start-up to first paint {shown}: instructions", cg["ondel", where],
                cg["floor", where], instructions, "—", None)
        if ("plain", where) in cg:
            row(f"start-up to first paint {shown}: instructions, beside the calculator alone "
                "without Qt Charts", cg["ondel", where], cg["plain", where], instructions, "—",
                None)
    row("start-up to first paint under X: time", start["ondel"]["median"],
        start["floor"]["median"], seconds, "—", None)
    if "plain" in start:
        row("start-up to first paint under X: time, beside the calculator alone without Qt "
            "Charts", start["ondel"]["median"], start["plain"]["median"], seconds, "—", None)
    if "first show" in x:
        first = x["first show"]
        row("first chart show: Alt+H to last damage", first["ondel"]["median"],
            first["floor"]["median"], seconds, "≤ 0.8× floor",
            first["ondel"]["median"] <= 0.8 * first["floor"]["median"])
        row("first chart show: damage rectangles, median", first["ondel"]["damage_median"],
            first["floor"]["damage_median"], count, "—", None)

    for size in ("800x600", "3200x2000"):
        shown = size.replace("x", "×")
        small = size == "800x600"
        chart = x[f"chart {size}"]
        ondel, floor, naive = chart["ondel"], chart["floor"], chart["naive"]
        row(f"chart request {shown}: click to last damage", ondel["median"], floor["median"],
            seconds, "—", None)
        row(f"chart request {shown}: beside the floor that re-activates", ondel["median"],
            naive["median"], seconds, "—", None)
        row(f"chart request {shown}: damage rectangles, median", ondel["damage_median"],
            floor["damage_median"], count, "—", None)
        if f"new circuit {size}" in x:
            nc = x[f"new circuit {size}"]
            ondel, floor, naive = nc["ondel"], nc["floor"], nc["naive"]
            row(f"new circuit, chart shown {shown}: Enter to last damage, beside the floor "
                "that re-activates", ondel["median"], naive["median"], seconds,
                "≤ 0.55× naive floor" if small else "≤ 8 ms",
                ondel["median"] <= (0.55 * naive["median"] if small else 8e-3))
            row(f"new circuit, chart shown {shown}: beside the floor", ondel["median"],
                floor["median"], seconds, "—", None)
            row(f"new circuit, chart shown {shown}: damage rectangles, beside the floor that "
                "re-activates", ondel["damage_median"], naive["damage_median"], count,
                "≤ naive floor" if small else "a few",
                ondel["damage_median"] <= naive["damage_median"] if small
                else ondel["damage_median"] <= 8)
            row(f"new circuit, chart shown {shown}: share of the window repainted",
                ondel["share_median"], naive["share_median"], share, "—", None)
        for what, name in (("cursor", "cursor move"),
                           ("first move", "first cursor move after a chart request"),
                           ("new circuit move", "first cursor move after a new circuit")):
            if f"{what} {size}" not in x:
                continue
            c = x[f"{what} {size}"]
            ondel, floor = c["ondel"], c["floor"]
            row(f"{name} {shown}: key to last damage", ondel["median"], floor["median"],
                seconds, "≤ 0.8× floor", ondel["median"] <= 0.8 * floor["median"])
            row(f"{name} {shown}: damage rectangles, median", ondel["damage_median"],
                floor["damage_median"], count, "≤ floor",
                ondel["damage_median"] <= floor["damage_median"])
        for what, name in (("toggle Z", "|Z| toggle (Z)"), ("toggle B", "bands toggle (B)"),
                           ("zoom", "zoom step (=, -)")):
            if f"{what} {size}" not in x:
                continue
            c = x[f"{what} {size}"]
            ondel, floor = c["ondel"], c["floor"]
            row(f"{name} {shown}: key to last damage", ondel["median"], floor["median"],
                seconds, "—" if small else "≤ 8 ms", None if small else ondel["median"] <= 8e-3)
            row(f"{name} {shown}: damage rectangles, median", ondel["damage_median"],
                floor["damage_median"], count, "—" if small else "a few",
                None if small else ondel["damage_median"] <= 8)

    header = ["X path (Xvfb)", "Ondel", "floor", "ratio", "target", "met?"]
    table.print(header)
    chart_runs = x["chart 800x600"]["ondel"]["runs"]
    print()
    print(f"Instructions: callgrind, total Ir from the process start to the first paint; "
          f"floor: plain Qt with the program's widget count and a hidden chart view; the "
          f"calculator alone: the same window without the chart window and Qt Charts. "
          f"Times: damage events seen by an X client, median of {start['ondel']['runs']} "
          f"start-ups and of {chart_runs} reactions of each kind per program "
          "and size, the program's runs alternating with its floors'. Chart floor: the "
          "same widgets, its visible chart window left as it is at each request and new "
          "circuit, so only the plot repaints; re-activating floor: the same, raising and "
          "activating that window at every request and new circuit.")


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
    if "first show" in x:
        first = x["first show"]
        row("first chart show: instructions", first["ondel"]["median"], first["floor"]["median"],
            instructions, "≤ 0.8× floor", first["ondel"]["median"] <= 0.8 * first["floor"]["median"])
    for size in ("800x600", "3200x2000"):
        shown = size.replace("x", "×")
        small = size == "800x600"
        chart = x[f"chart {size}"]
        ondel, floor, naive = chart["ondel"], chart["floor"], chart["naive"]
        row(f"chart request {shown}: instructions", ondel["median"], floor["median"],
            instructions, "—", None)
        row(f"chart request {shown}: beside the floor that re-activates", ondel["median"],
            naive["median"], instructions, "—", None)
        if f"new circuit {size}" in x:
            nc = x[f"new circuit {size}"]
            row(f"new circuit, chart shown {shown}: instructions, beside the floor that "
                "re-activates", nc["ondel"]["median"], nc["naive"]["median"], instructions,
                "—" if small else "≤ 60 M", None if small else nc["ondel"]["median"] <= 60e6)
        for what, name in (("cursor", "cursor move"),
                           ("first move", "first cursor move after a chart request"),
                           ("new circuit move", "first cursor move after a new circuit")):
            if f"{what} {size}" not in x:
                continue
            c = x[f"{what} {size}"]
            ondel, floor = c["ondel"], c["floor"]
            row(f"{name} {shown}: instructions", ondel["median"], floor["median"],
                instructions, "—", None)
        for what, name in (("toggle Z", "|Z| toggle (Z)"), ("toggle B", "bands toggle (B)"),
                           ("zoom", "zoom step (=, -)")):
            if f"{what} {size}" not in x:
                continue
            c = x[f"{what} {size}"]
            row(f"{name} {shown}: instructions", c["ondel"]["median"], c["floor"]["median"],
                instructions, "—" if small else "≤ 60 M",
                None if small else c["ondel"]["median"] <= 60e6)
    per_move = {}
    for points in (100, 1000, 10000):
        out = os.path.join(results, f"callgrind-points-{points}.out")
        if os.path.exists(out):
            per_move[points] = callgrind_total(out) / 10
    for points, cost in per_move.items():
        row(f"cursor move, graph alone, {points} points: instructions", cost, None,
            instructions, "≤ 1.0 M" if points == 10000 else "—",
            cost <= 1.0e6 if points == 10000 else None)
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
