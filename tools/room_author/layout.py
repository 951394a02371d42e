"""Room geometry: every stage room is a stack of floors that run the room's whole width, joined by ladders of
one-way platforms. Each exit stands at a room edge on one of those floors, and the floor of the room it leads to
lies at the same height at the arrival, so the hero keeps his y across a horizontal exit.

Movement the geometry keeps within (the hero's own numbers): a jump rises 17 px a frame against 0.52 of gravity,
about 286 px, so ladder rungs are at most 192 px apart; floors are at least 384 px apart so that an exit and the
hero fit between a floor and the one above; no pit is wider than 160 px, far less than a running jump."""

import math

import world_data as wd

TILE = 32
FLOOR_GAP = 384         # least distance between two floors of a room
TOP_FLOOR = 320         # highest floor a room may have (room for an exit and the hero above it)
SLAB = 64               # thickness of a floor that has another below it
GROUND_DEPTH = 256      # ground below the lowest floor
RUNG_STEP = 192         # greatest rise between two rungs of a ladder
LADDER_HALF = 96        # a ladder hole is 192 px wide
FILLER_GAP = 1152       # floors farther apart than this get floors in between
EXIT_WIDTH = 32         # an exit is a strip this wide at the room edge
EXIT_HEIGHT = 128       # and this high above its floor (a stacked pair twice that)
EDGE_MARGIN = 320       # nothing is placed this close to an edge: arrivals and exits live there
WALK_OUT = 512          # floors run this far past an edge where the hero walks out or in
SHAFT_HALF = 64         # a vertical exit is 128 px wide
PIT_WIDTH = 160
RIGHT_ARRIVAL = 600     # an arrival x beyond this lands at the right edge of its room
COMMON_FLOOR = 832      # the floor height of the first camps and their loading exits


def ceil_to(v, step):
    return int(math.ceil(v / step) * step)


class Unit:
    """One exit (or a stacked pair of exits) of a room."""

    def __init__(self, room, kind, target, arrival, extra):
        self.room, self.kind, self.target, self.arrival = room, kind, target, arrival
        self.count = extra.get("count", 1)
        self.one_way = extra.get("one_way", False)
        self.load_r = extra.get("load_r", "")
        self.dir = extra.get("dir", 0)
        self.level = None
        self.pair = None
        ax = arrival[0] if kind == "load" else arrival
        # An arrival at the destination's left edge means the exit stands at this room's right edge.
        self.side = None if kind == "v" else ("L" if ax > RIGHT_ARRIVAL else "R")

    @property
    def arrival_x(self):
        return self.arrival[0] if self.kind == "load" else self.arrival

    def target_side(self):
        return {"L": "R", "R": "L"}[self.side]


class Room:
    def __init__(self, name):
        self.name = name
        self.region = wd.region_of(name)
        self.width = 1024
        self.floors = set()
        self.fixed_ground = None  # lowest floor and room height, for rooms with an exit in their floor
        self.fixed_height = None
        self.occupied = {"L": set(), "R": set()}
        self.units = []
        self.shaft_top = None     # x of an exit through the ceiling
        self.shaft_bottom = None  # x of an exit through the floor
        self.reached = False      # an exit height is known here, so heights carry on from this room

    def can_add(self, y):
        if y in self.floors:
            return True
        if y < TOP_FLOOR:
            return False
        if self.fixed_ground is not None and y > self.fixed_ground:
            return False
        return all(abs(y - f) >= FLOOR_GAP for f in self.floors)


def room_widths(rooms, units):
    for u in units:
        if u.kind != "v" and u.arrival_x > RIGHT_ARRIVAL:
            t = rooms[u.target]
            t.width = max(t.width, ceil_to(u.arrival_x + 64, TILE))
    for name, w in wd.MIN_WIDTH.items():
        rooms[name].width = max(rooms[name].width, w)


def pair_units(units):
    for u in units:
        if u.kind == "v" or u.pair:
            continue
        for v in units:
            if (v is not u and not v.pair and v.kind != "v" and v.room == u.target and v.target == u.room
                    and v.side == u.target_side()):
                u.pair, v.pair = v, u
                break


# New floors are tried in this order: the common height, then one step down, one up, ...
def grid():
    base = COMMON_FLOOR
    yield base
    for k in range(1, 20):
        yield base + FLOOR_GAP * k
        if base - FLOOR_GAP * k >= TOP_FLOOR:
            yield base - FLOOR_GAP * k


def span_growth(room, y):
    if not room.floors:
        return 0
    lo, hi = min(room.floors), max(room.floors)
    return (max(hi, y) - min(lo, y)) - (hi - lo)


def candidates(a, side_a, b, side_b, landing):
    """Heights for an exit of room a at side_a whose arrival is in room b at side_b, cheapest first: a floor
    both rooms already have, then one that adds the fewest floors and the least height. A landing (an exit with
    no exit back) may arrive beside another exit of b; an exit with a way back needs a free place at both ends."""
    def free(room, side, y):
        return y not in room.occupied[side] and room.can_add(y)

    def ok(y):
        return free(a, side_a, y) and (b.can_add(y) if landing else free(b, side_b, y))

    def cost(y):
        new_floors = (y not in a.floors) + (y not in b.floors)
        return new_floors + (span_growth(a, y) + span_growth(b, y)) / float(FLOOR_GAP)

    order = []
    for y in sorted(a.floors) + sorted(b.floors) + list(grid()):
        if y not in order:
            order.append(y)
    options = [y for y in order if ok(y)]
    return sorted(options, key=lambda y: (cost(y), abs(y - COMMON_FLOOR)))


def assign(u, y, rooms):
    a = rooms[u.room]
    a.reached = rooms[u.target].reached = True
    a.floors.add(y)
    a.occupied[u.side].add(y)
    u.level = y
    b = rooms[u.target]
    b.floors.add(y)
    if u.pair:
        u.pair.level = y
        b.occupied[u.pair.side].add(y)


def solve_floors(rooms, units):
    for name, floors in wd.FIXED_FLOORS.items():
        rooms[name].floors.update(floors)
    for lower, upper, x in wd.SHAFTS:
        rooms[lower].floors.add(TOP_FLOOR)
        rooms[lower].shaft_top = x
        up = rooms[upper]
        arrival = next(u.arrival for u in units if u.room == lower and u.target == upper)
        up.fixed_ground = arrival + 1
        up.fixed_height = ceil_to(up.fixed_ground + 40, TILE)
        up.floors.add(up.fixed_ground)
        up.shaft_bottom = x

    todo = [u for u in units if u.kind != "v" and u.room in rooms]
    # Exits whose height is given first: the loading exits' arrivals and the chosen ones.
    for u in todo:
        fixed = None
        if u.kind == "load":
            fixed = u.arrival[1]
        elif u.pair and u.pair.kind == "load":
            fixed = u.pair.arrival[1]
        elif (u.room, u.target) in wd.EXIT_FLOORS:
            fixed = wd.EXIT_FLOORS[(u.room, u.target)]
        if fixed is not None and u.level is None:
            assign(u, fixed, rooms)

    while True:
        open_units = [u for u in todo if u.level is None and u.target in rooms]
        if not open_units:
            break
        # Grow from rooms whose exits already have heights, so heights carry on from room to room.
        ready = [u for u in open_units if rooms[u.room].reached or rooms[u.target].reached]
        u = (ready or open_units)[0]
        a, b = rooms[u.room], rooms[u.target]
        landing = u.pair is None
        options = candidates(a, u.side, b, u.target_side(), landing)
        if not options:
            raise SystemExit("no floor height fits the exit %s -> %s" % (u.room, u.target))
        assign(u, options[0], rooms)

    for r in rooms.values():
        if not r.floors:
            r.floors.add(COMMON_FLOOR)
        fill_gaps(r)


def fill_gaps(r):
    fs = sorted(r.floors)
    extra = []
    for hi, lo in zip(fs, fs[1:]):
        gap = lo - hi
        if gap > FILLER_GAP:
            n = int(math.ceil(gap / 768.0)) - 1
            step = gap / (n + 1)
            extra += [ceil_to(hi + step * k, 8) for k in range(1, n + 1)]
    r.floors.update(extra)


def room_height(r):
    if r.fixed_height:
        return r.fixed_height
    return ceil_to(max(r.floors) + GROUND_DEPTH, TILE)
