"""Furnishes the stage rooms with their props, hazards and creatures: what stands on a floor, what flies over
it and what drips from the ceiling, chosen by the kind of place each room is (open country, cave, forest) and
spread over the floor left free by the exits, ladders, pits and the rooms' own content.

The rooms a recorded run plays through get nothing here: a prop there would draw from the game's random source
or stand in the recorded hero's way, and the recordings would no longer replay."""

import world_data as wd
from layout import EDGE_MARGIN, SLAB

# What each kind of place holds per room: kind -> how many. A room's own line below adds to or replaces these.
OPEN_COUNTRY = {"ob_barril": 2, "ob_borboleta": 3, "ob_item_cenario_drop": 3, "ob_stage_1_arbusto_quebra": 1}
CAVE = {"ob_stage_1_tocha_chao": 3, "ob_stage_1_cria_gota_cave": 4, "ob_insetinho": 2, "ob_item_cenario_drop": 2,
        "ob_pedra_mineiro_drop": 1}
FOREST = {"ob_stage_2_tronco_quebra": 2, "ob_planta_chao": 2, "ob_stage_2_bird": 2, "ob_borboleta": 2,
          "ob_insetinho": 1, "ob_item_cenario_drop": 3, "ob_stage_2_tronco_ponte": 1}
FOREST_CAMP = {"ob_stage_2_bird": 2, "ob_borboleta": 3}
DESERT = {}

ROOM_CHANGES = {
    # The first boss's room is lit by floor torches, which give nothing there.
    "ro_stage_1_boss": {"ob_stage_1_tocha_chao": 4, "ob_barril": 0, "ob_stage_1_arbusto_quebra": 0,
                        "ob_item_cenario_drop": 0},
    # The hidden area behind the thorn passage: covered until the hero comes near, with a miner's stone inside.
    "ro_stage_1_21": {"ob_cenario_hide_area": 1, "ob_pedra_mineiro_drop": 1},
    "ro_stage_1_15": {"ob_cenario_hide_area": 1},
    "ro_stage_2_13": {"ob_cenario_hide_area": 1, "ob_pedra_mineiro_drop": 1},
    # Trembling ledges over the forest floor, and the moving platform's stand-in where one will run.
    "ro_stage_2_5": {"ob_stage_2_plataforma": 2, "ob_stage_2_plataforma_mov": 1},
    "ro_stage_2_10": {"ob_stage_2_plataforma": 1},
    "ro_stage_2_18": {"ob_stage_2_plataforma": 1},
    "ro_stage_2_22": {"ob_stage_2_plataforma": 1},
    "ro_stage_2_17": {"ob_planta_chao": 3},
    "ro_stage_2_21": {"ob_planta_chao": 3},
}

# Where each kind stands: its footprint along the floor, its height above the floor (or "ceiling" for what
# hangs under the floor above), whether it hurts (kept off floors where enemies walk, whom it would kill) and
# whether it is a rectangle of the given size.
PLACING = {
    "ob_barril": dict(width=96),
    "ob_stage_1_tocha_chao": dict(width=96),
    "ob_stage_2_tronco_quebra": dict(width=128),
    "ob_stage_1_arbusto_quebra": dict(width=320, hurts=True, size=(192, 160), above=160),
    "ob_planta_chao": dict(width=160),
    "ob_item_cenario_drop": dict(width=96, above=24),
    "ob_pedra_mineiro_drop": dict(width=128),
    "ob_borboleta": dict(width=64, above=128),
    "ob_insetinho": dict(width=64, above=96),
    "ob_stage_2_bird": dict(width=96),
    "ob_stage_1_cria_gota_cave": dict(width=64, ceiling=True),
    "ob_stage_2_tronco_ponte": dict(width=320, size=(256, 64), above=200),
    "ob_stage_2_plataforma": dict(width=320, size=(192, 32), above=176),
    "ob_stage_2_plataforma_mov": dict(width=320, size=(192, 32), above=176),
    "ob_cenario_hide_area": dict(width=128, size=(64, 128), above=128, far=True),
}
# The order in which kinds take their places: the corners first, then the widest, so that they find room.
ORDER = sorted(PLACING, key=lambda k: (not PLACING[k].get("far"), -PLACING[k]["width"]))

# Instances that take no room along a floor.
NOT_IN_THE_WAY = {"ob_chao", "ob_abismo", "ob_effect_chuva_control", "ob_stage_1_music_cave",
                  "ob_stage_3_ventania_control", "ob_stage_3_sol", "ob_stage_1_moinho_roda"}
ENEMY_KINDS = set(sum(wd.ENEMY_KINDS.values(), []))
REACH_UP = 420  # an instance this far above a floor stands on it


def room_kinds(name, region):
    if name in wd.RECORDED_ROOMS or region == 0:
        return {}
    if region == 1:
        base = CAVE if name in wd.CAVES else OPEN_COUNTRY
    elif region == 2:
        base = FOREST_CAMP if name in wd.CAMPS else FOREST
    else:
        base = DESERT
    out = dict(base)
    out.update(ROOM_CHANGES.get(name, {}))
    return {k: n for k, n in out.items() if n}


class Floors:
    """The free stretches of each floor, and which floors enemies walk on."""

    def __init__(self, b):
        from build import Intervals  # build hooks this module in
        self.b = b
        self.free = {f: Intervals(EDGE_MARGIN, b.W - EDGE_MARGIN) for f in b.floors}
        self.walked = set()
        for f in b.floors:
            for a, c in b.holes[f]:
                self.cut(f, a - 96, c + 96)
        for a, c, _ in b.ground_cuts:
            self.cut(b.ground, a - 128, c + 128)
        for f, a, c, _ in b.basins:
            self.cut(f, a - 64, c + 64)
        if b.r.shaft_bottom is not None:
            self.cut(b.ground, b.r.shaft_bottom - 256, b.r.shaft_bottom + 256)
        if b.r.shaft_top is not None:
            self.cut(min(b.floors), b.r.shaft_top - 256, b.r.shaft_top + 256)
        for o in b.objs + b.late:
            self.take(o)

    def in_a_basin(self, o):
        """A pool's water and fish lie below its floor's top, already kept clear."""
        return any(a <= o.x < c and f < o.y + o.h for f, a, c, _ in self.b.basins)

    def floor_of(self, o):
        bottom = o.y + o.h
        below = [f for f in self.b.floors if bottom - 8 <= f <= bottom + REACH_UP]
        return min(below) if below else None

    def take(self, o):
        if o.kind in NOT_IN_THE_WAY or self.in_a_basin(o):
            return
        if o.kind == "ob_chao_medio":
            f = self.b.floor_under(o.y) if o.y <= self.b.ground else None
        else:
            f = self.floor_of(o)
        if f is None:
            return
        if o.kind in ENEMY_KINDS:
            self.walked.add(f)
        half = 96 if not o.w else 64
        self.cut(f, o.x - half, o.x + o.w + half)

    def cut(self, f, a, c):
        self.free[f].cut(a, c)

    def spots(self, width, count, floors, far):
        """count places for a piece of the given width, spread over the floors' free stretches."""
        stretches = [(f, p, q) for f in floors for p, q in self.free[f].parts if q - p >= width]
        if far == "R":  # as far from the room's exits as there is room
            stretches.sort(key=lambda s: -s[2])
        elif far == "L":
            stretches.sort(key=lambda s: s[1])
        if not stretches or count == 0:
            return []
        if far:
            f, p, q = stretches[0]
            return [(f, (p + width // 2) // 16 * 16 if far == "L" else (q - width // 2) // 16 * 16)]
        total = sum(q - p - width for _, p, q in stretches)
        count = min(count, 1 + total // width)
        out = []
        for n in range(count):
            want = total * (n + 0.5) / count
            for f, p, q in stretches:
                span = q - p - width
                if want <= span:
                    out.append((f, int(p + want + width / 2) // 16 * 16))
                    break
                want -= span
        return out


def ceiling_above(b, f):
    above = [g for g in b.floors if g < f]
    return (max(above) + SLAB + 16) if above else max(32, f - 480)


def make(b, kind, f, x):
    from build import Obj  # build hooks this module in
    p = PLACING[kind]
    above = p.get("above", 0)
    if p.get("ceiling"):
        return Obj(kind, x, ceiling_above(b, f))
    if "size" in p:
        w, h = p["size"]
        return Obj(kind, x - w // 2, f - above, w, h)
    return Obj(kind, x, f - above)


def far_side(b):
    """The room's side without exits, where a hidden corner lies; none when both sides have one."""
    sides = {u.side for u in b.units if u.side}
    return "L" if sides == {"R"} else "R" if sides == {"L"} else False


FISH_PER_POOL = 2


def stock_pools(b):
    """Fish swim in the middle of every deep-water zone the room has."""
    from build import Obj
    for pool in [o for o in b.late if o.kind == "ob_water_letidao"]:
        for n in range(FISH_PER_POOL):
            b.late.append(Obj("ob_stage_2_peixe", pool.x + pool.w * (n + 1) // (FISH_PER_POOL + 1),
                              pool.y + pool.h // 3))


def furnish(b):
    """Adds the room's props, hazards and creatures to its late instances."""
    stock_pools(b)
    want = room_kinds(b.r.name, b.r.region)
    if not want:
        return
    floors = Floors(b)
    for kind in ORDER:
        count = want.get(kind, 0)
        if not count:
            continue
        p = PLACING[kind]
        usable = [f for f in sorted(b.floors, reverse=True) if not (p.get("hurts") and f in floors.walked)]
        far = far_side(b) if p.get("far") else False
        if p.get("far") and not far:
            continue
        for f, x in floors.spots(p["width"], count, usable, far):
            o = make(b, kind, f, x)
            b.late.append(o)
            floors.cut(f, x - p["width"] // 2, x + p["width"] // 2)
            if kind == "ob_cenario_hide_area" and "hide_area" not in b.layers_extra:
                b.layers_extra.append("hide_area")
