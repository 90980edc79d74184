"""Where windows can go, by plain exhaustive search, for the placement test to hold
the program to. Rectangles are "x,y,w,h", sizes "w,h", in the screen's pixels.

  arrangement.py clear AREA FIXED... -- SIZE...
      exits 0 when windows of the SIZEs fit on AREA clear of each other and of
      each FIXED rectangle, 1 when they cannot.
  arrangement.py avoidable AREA SIZE RECT...
      exits 0 when a window of SIZE fits somewhere on AREA covering none of the
      RECTs, 1 when every place covers one.

In any arrangement clear of each other the windows can be slid left and up,
again and again, until none can go either way, and it stays clear: each
window's left edge then meets the area's or another's right edge, and its top
the area's or another's bottom. Trying those edges for every window finds one
wherever one exists."""
import itertools
import sys


def numbers(text):
    return [int(v) for v in text.split(",")]


def intersects(a, b):
    return a[0] < b[0] + b[2] and b[0] < a[0] + a[2] and a[1] < b[1] + b[3] and b[1] < a[1] + a[3]


def inside(r, area):
    return (r[0] >= area[0] and r[1] >= area[1] and r[0] + r[2] <= area[0] + area[2]
            and r[1] + r[3] <= area[1] + area[3])


def resolve(choices, axis, area, fixed, sizes):
    """Each window's start along one axis from what it was slid against, or None
    when the choices lean on each other in a circle."""
    starts = [None] * len(sizes)
    for _ in sizes:
        for i, source in enumerate(choices):
            if source == 0:
                starts[i] = area[axis]
            elif source <= len(fixed):
                f = fixed[source - 1]
                starts[i] = f[axis] + f[axis + 2]
            else:
                other = source - 1 - len(fixed)
                if other != i and starts[other] is not None:
                    starts[i] = starts[other] + sizes[other][axis]
    return None if None in starts else starts


def clear_arrangement(area, fixed, sizes):
    sources = range(1 + len(fixed) + len(sizes))
    for xs in itertools.product(sources, repeat=len(sizes)):
        x = resolve(xs, 0, area, fixed, sizes)
        if x is None:
            continue
        for ys in itertools.product(sources, repeat=len(sizes)):
            y = resolve(ys, 1, area, fixed, sizes)
            if y is None:
                continue
            placed = [(x[i], y[i], w, h) for i, (w, h) in enumerate(sizes)]
            if all(inside(r, area) for r in placed) and not any(
                    intersects(r, f) for r in placed for f in fixed) and not any(
                    intersects(a, b) for a, b in itertools.combinations(placed, 2)):
                return placed
    return None


def main(argv):
    if argv[0] == "clear":
        area = numbers(argv[1])
        split = argv.index("--")
        fixed = [numbers(r) for r in argv[2:split]]
        sizes = [numbers(s) for s in argv[split + 1:]]
        return 0 if clear_arrangement(area, fixed, sizes) else 1
    if argv[0] == "avoidable":
        area, size = numbers(argv[1]), numbers(argv[2])
        rects = [numbers(r) for r in argv[3:]]
        return 0 if clear_arrangement(area, rects, [size]) else 1
    sys.exit("usage: arrangement.py clear|avoidable ...")


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
