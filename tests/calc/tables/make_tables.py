#!/usr/bin/env python3
"""Works the Design figures of a set of circuits to 50 digits with mpmath, from the
circuit's own definition rather than the program's formulas, and writes them as C++
table rows for the core's tests.

    make_tables.py OUT.inc      writes the rows
    make_tables.py --check IN   fails unless IN is what it would write

Frequencies are ω / 6.28318, as the program takes 2π. Each input is the double the
test enters; mpmath reads it exactly.
"""

import sys

try:
    import mpmath
    from mpmath import mp, mpf, mpc
except ImportError:
    # CTest counts the status 77 as a skip: the check needs python3-mpmath.
    print("make_tables.py: python3-mpmath is not installed", file=sys.stderr)
    sys.exit(77)

mp.dps = 50
TWO_PI = mpf("6.28318")
INF = float("inf")


def dbl(x):
    """The double nearest an mpmath number, as C++ source text."""
    if x is None:
        return "nan"
    if mpmath.isinf(x):
        return "inf" if x > 0 else "-inf"
    v = float(x)
    return repr(v)


# The series circuit: R, ESR and the external resistance in series with L and C.
def series_row(what, r, esr, rext, l, c):
    r, esr, rext, l, c = (mpf(v) for v in (r, esr, rext, l, c))
    rtot = r + esr + rext
    w0 = 1 / mpmath.sqrt(l * c)
    f0 = w0 / TWO_PI
    z0 = mpmath.sqrt(l / c)
    q = z0 / rtot
    # The half-power points solve |R + j(ωL − 1/(ωC))| = √2 R: ωL − 1/(ωC) = ±R.
    w_high = (rtot + mpmath.sqrt(rtot**2 + 4 * l / c)) / (2 * l)
    w_low = (-rtot + mpmath.sqrt(rtot**2 + 4 * l / c)) / (2 * l)
    bw = (w_high - w_low) / TWO_PI
    rdyn = l / (c * rtot)
    return [f'"{what}"', dbl(r), dbl(esr), dbl(rext), dbl(l), dbl(c),
            dbl(z0), dbl(q), dbl(bw), dbl(w_low / TWO_PI), dbl(w_high / TWO_PI), dbl(rdyn),
            dbl(f0)]


def tank_impedance(w, r, esr, rload, l, c):
    y = 1 / mpc(r, w * l)
    if w != 0:
        y += 1 / (esr + 1 / mpc(0, w * c))
    if rload is not None:
        y += 1 / rload
    return 1 / y


def bisect(fun, lo, hi):
    """A root of fun between lo and hi, where its signs differ, to 45 digits."""
    flo = fun(lo)
    for _ in range(400):
        mid = (lo + hi) / 2
        fm = fun(mid)
        if (fm >= 0) == (flo >= 0):
            lo, flo = mid, fm
        else:
            hi = mid
        if hi - lo < abs(hi) * mpf(10) ** -45:
            break
    return (lo + hi) / 2


def tank_row(what, r, esr, rload, l, c):
    r, esr, l, c = (mpf(v) for v in (r, esr, l, c))
    rload = None if rload == INF else mpf(rload)
    w0 = 1 / mpmath.sqrt(l * c)
    row = [f'"{what}"', dbl(r), dbl(esr), "inf" if rload is None else dbl(rload), dbl(l), dbl(c)]

    if r == 0 and esr == 0 and rload is None:
        # No loss: |Z| is infinite at f₀, where the phase is zero, and the band has no width.
        f0 = w0 / TWO_PI
        row += [dbl(f0), "inf", dbl(f0), "inf", dbl(f0), dbl(f0), "0.0", "inf"]
        return row

    # The zero-phase frequency from ω² = (L − C R²) / (L C (L − C ESR²)).
    wsq = (l - c * r**2) / (l * c * (l - c * esr**2))
    if wsq < 0:
        f_zero = z_zero = None
    else:
        w_zero = mpmath.sqrt(wsq)
        f_zero = w_zero / TWO_PI
        z_zero = abs(tank_impedance(w_zero, r, esr, rload, l, c))

    def mag(w):
        return abs(tank_impedance(w, r, esr, rload, l, c))

    # |Z| over ten decades either side of ω₀, 200 points a decade: the largest of them
    # is taken to the maximum by a golden-section search between its neighbours.
    steps = 200
    grid = [w0 * mpf(10) ** (mpf(k) / steps) for k in range(-10 * steps, 10 * steps + 1)]
    mags = [mag(w) for w in grid]
    top = max(range(len(grid)), key=lambda k: mags[k])
    maxima = [k for k in range(1, len(grid) - 1) if mags[k - 1] < mags[k] >= mags[k + 1]]
    if len(maxima) > 1:
        print(f"{what}: {len(maxima)} maxima of |Z| on the grid", file=sys.stderr)
    if top == len(grid) - 1:
        # |Z| only rises: no peak and no band.
        row += [dbl(f_zero), dbl(z_zero)] + ["nan"] * 6
        return row
    if top == 0:
        # |Z| falls from 0 Hz: the peak is there.
        w_peak = mpf(0)
        z_peak = 1 / (1 / r + (0 if rload is None else 1 / rload)) if r > 0 else mpf("inf")
    else:
        a, b = grid[top - 1], grid[top + 1]
        g = (mpmath.sqrt(5) - 1) / 2
        x1, x2 = b - g * (b - a), a + g * (b - a)
        m1, m2 = mag(x1), mag(x2)
        for _ in range(300):
            if m1 < m2:
                a, x1, m1 = x1, x2, m2
                x2 = a + g * (b - a)
                m2 = mag(x2)
            else:
                b, x2, m2 = x2, x1, m1
                x1 = b - g * (b - a)
                m1 = mag(x1)
        w_peak = (a + b) / 2
        z_peak = mag(w_peak)

    half = z_peak / mpmath.sqrt(2)

    def below(w):
        return mag(w) - half

    w_low = w_high = None
    k = top
    while k > 0 and mags[k] >= half:
        k -= 1
    if top > 0 and mags[k] < half:
        w_low = bisect(below, grid[k], grid[k + 1])
    k = top
    while k < len(grid) - 1 and mags[k] >= half:
        k += 1
    if mags[k] < half:
        w_high = bisect(below, grid[k - 1], grid[k])

    bw = None if w_low is None or w_high is None else (w_high - w_low) / TWO_PI
    q = None if bw is None else (w_peak / TWO_PI) / bw
    row += [dbl(f_zero), dbl(z_zero), dbl(w_peak / TWO_PI), dbl(z_peak),
            dbl(None if w_low is None else w_low / TWO_PI),
            dbl(None if w_high is None else w_high / TWO_PI), dbl(bw), dbl(q)]
    return row


# |Z| and its phase in degrees at one frequency, for either topology (0 series, 1 tank).
def point_row(what, topology, r, esr, rext, rload, l, c, f):
    r, esr, rext, l, c, f = (mpf(v) for v in (r, esr, rext, l, c, f))
    w = TWO_PI * f
    if topology == 0:
        z = mpc(r + esr + rext, w * l - 1 / (w * c))
    else:
        z = tank_impedance(w, r, esr, None if rload == INF else mpf(rload), l, c)
    phase = mpmath.degrees(mpmath.arg(z))
    return [f'"{what}"', str(topology), dbl(r), dbl(esr), dbl(rext),
            "inf" if rload == INF else dbl(mpf(rload)), dbl(l), dbl(c), dbl(f),
            dbl(abs(z)), dbl(phase)]


# The parts that resonate at F: from Z₀ (√(L/C) = Z₀, 1/√(LC) = 2πF), or for the series
# circuit from a bandwidth (BW = R / 2πL with R the whole resistance).
def solve_row(what, solve_from, f, z0, r, esr, rext, bw):
    f, z0, r, esr, rext, bw = (mpf(v) for v in (f, z0, r, esr, rext, bw))
    w = TWO_PI * f
    if solve_from == 1:
        l = z0 / w
    else:
        l = (r + esr + rext) / (TWO_PI * bw)
    c = 1 / (w * w * l)
    return [f'"{what}"', str(solve_from), dbl(f), dbl(z0), dbl(r), dbl(esr), dbl(rext), dbl(bw),
            dbl(l), dbl(c)]


SOLVES = [
    ("455 kHz from 1 kΩ", 1, 455e3, 1e3, 0, 0, 0, 0),
    ("10.7 MHz from 330 Ω", 1, 10.7e6, 330, 0, 0, 0, 0),
    ("13.56 MHz from 50 Ω", 1, 13.56e6, 50, 0, 0, 0, 0),
    ("125 kHz from 2.7 kΩ", 1, 125e3, 2.7e3, 0, 0, 0, 0),
    ("50 Hz from 10 Ω", 1, 50, 10, 0, 0, 0, 0),
    ("2.2 kHz from 8 Ω", 1, 2.2e3, 8, 0, 0, 0, 0),
    ("1e-300 Hz from 10 µΩ", 1, 1e-300, 1e-5, 0, 0, 0, 0),
    ("1e300 Hz from 10 µΩ", 1, 1e300, 1e-5, 0, 0, 0, 0),
    ("50 Hz, 8 Ω, 5 Hz wide", 2, 50, 0, 8, 0, 0, 5),
    ("2.2 kHz, 6 Ω with 0.2 Ω of ESR and 1.8 Ω outside, 1 kHz wide", 2, 2.2e3, 0, 6, 0.2, 1.8, 1e3),
    ("455 kHz, 5 Ω, 10 kHz wide", 2, 455e3, 0, 5, 0, 0, 10e3),
]

SERIES = [
    ("10 Ω, 10 mH, 10 µF", 10, 0, 0, 0.01, 10e-6),
    ("the same 10 Ω as 4 Ω, 1 Ω of ESR and 5 Ω outside", 4, 1, 5, 0.01, 10e-6),
    ("1 Ω, 1 mH, 1 µF with 0.5 Ω of ESR and 50 Ω outside", 1, 0.5, 50, 1e-3, 1e-6),
    ("a lossless coil with 2.2 Ω of ESR", 0, 2.2, 0, 0.15, 4.7e-9),
]

TANKS = [
    ("10 Ω, 100 µH, 1 nF", 10, 0, INF, 100e-6, 1e-9),
    ("10 Ω, 100 µH, 1 nF, 0.5 Ω of ESR", 10, 0.5, INF, 100e-6, 1e-9),
    ("loaded by 1 mΩ", 10, 0, 1e-3, 100e-6, 1e-9),
    ("loaded by 1 Ω", 10, 0, 1, 100e-6, 1e-9),
    ("loaded by 1 kΩ", 10, 0, 1e3, 100e-6, 1e-9),
    ("loaded by 10 kΩ with 0.5 Ω of ESR", 10, 0.5, 10e3, 100e-6, 1e-9),
    ("loaded by 1 MΩ", 10, 0, 1e6, 100e-6, 1e-9),
    ("loaded by 1 GΩ", 10, 0, 1e9, 100e-6, 1e-9),
    ("a 455 kHz tank into 2 kΩ", 0.2, 0.05, 2e3, 680e-6, 180e-12),
    ("no loss", 0, 0, INF, 100e-6, 1e-9),
    ("a lossless coil and capacitor into 10 kΩ", 0, 0, 10e3, 100e-6, 1e-9),
    ("L = C R²", 4, 0, INF, 2.0**-16, 2.0**-20),
    ("L < C R²", 8, 0, INF, 2.0**-16, 2.0**-20),
    ("ESR past the characteristic impedance", 10, 400, INF, 100e-6, 1e-9),
    ("ESR well past Z₀ and little R: |Z| only rises", 0.2, 500, INF, 100e-6, 1e-9),
    ("R and ESR both past Z₀: a zero phase, but |Z| only rises", 632, 2055, INF, 100e-6, 1e-9),
    ("ESR past Z₀ into a load: |Z| rises to a bound it never reaches", 0.427, 767, 81.4, 100e-6,
     1e-9),
    ("L 1e-200 H, C 1e-100 F", 1e-52, 0, INF, 1e-200, 1e-100),
    ("L 1e300 H, C 1e-300 F", 1e298, 1e297, 1e303, 1e300, 1e-300),
    ("L 1e-300 H, C 1e300 F", 1e-302, 0, 1e-298, 1e-300, 1e300),
    ("L 1e150 H, C 1e150 F", 0.01, 0, INF, 1e150, 1e150),
]

POINTS = [
    ("series 10 Ω at 400 Hz", 0, 10, 0, 0, INF, 0.01, 10e-6, 400),
    ("series 4 + 1 + 5 Ω at 600 Hz", 0, 4, 1, 5, INF, 0.01, 10e-6, 600),
    ("tank 10 Ω at 100 kHz", 1, 10, 0, 0, INF, 100e-6, 1e-9, 100e3),
    ("tank 10 Ω at 500 kHz", 1, 10, 0, 0, INF, 100e-6, 1e-9, 500e3),
    ("tank 10 Ω, 0.5 Ω of ESR, 10 kΩ load at 520 kHz", 1, 10, 0.5, 0, 10e3, 100e-6, 1e-9, 520e3),
    ("tank 10 Ω at 5 MHz", 1, 10, 0, 0, INF, 100e-6, 1e-9, 5e6),
    ("tank 1e298 Ω, L 1e300 H, C 1e-300 F at 0.2 Hz", 1, 1e298, 0, 0, INF, 1e300, 1e-300, 0.2),
]


def table(name, rows):
    lines = [f"// {name}"]
    for row in rows:
        lines.append("{" + ", ".join(row) + "},")
    return "\n".join(lines)


def generate():
    parts = [
        "// Written by tests/calc/tables/make_tables.py; do not edit.",
        "#if defined(ONDEL_SERIES_ROWS)",
        table("The series circuit: what, R, ESR, RExt, L, C; Z0, QCirc, BW, FLow, FHigh, RDyn, f0.",
              [series_row(*s) for s in SERIES]),
        "#elif defined(ONDEL_TANK_ROWS)",
        table("The parallel tank: what, R, ESR, RLoad, L, C; FZero, ZZero, FPeak, ZPeak, FPLow,"
              " FPHigh, BWPar, QLoad.", [tank_row(*t) for t in TANKS]),
        "#elif defined(ONDEL_SOLVE_ROWS)",
        table("The parts solved for: what, SolveFrom, F, Z0Want, R, ESR, RExt, BWWant; L, C.",
              [solve_row(*v) for v in SOLVES]),
        "#elif defined(ONDEL_POINT_ROWS)",
        table("|Z| and phase: what, topology, R, ESR, RExt, RLoad, L, C, f; |Z|, degrees.",
              [point_row(*p) for p in POINTS]),
        "#endif",
    ]
    return "\n".join(parts) + "\n"


def main():
    args = sys.argv[1:]
    text = generate()
    if args[:1] == ["--check"]:
        with open(args[1], encoding="utf-8") as f:
            if f.read() != text:
                print(f"{args[1]}: not what make_tables.py writes; run it again", file=sys.stderr)
                return 1
        return 0
    with open(args[0], "w", encoding="utf-8") as f:
        f.write(text)
    return 0


if __name__ == "__main__":
    sys.exit(main())
