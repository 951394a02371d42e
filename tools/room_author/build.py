"""Builds each stage room's placed instances from its floors, exits and content."""

import enemy_rows
import props_placement
import weather_water_placement
import world_data as wd
from layout import (EDGE_MARGIN, EXIT_HEIGHT, EXIT_WIDTH, LADDER_HALF, PIT_WIDTH, RUNG_STEP,
                    SHAFT_HALF, SLAB, TOP_FLOOR, WALK_OUT, room_height)

CELLAR_HALF = 128
# No placed enemy stands this near a spot where the hero comes in, so nothing reaches him while the room fades in.
ENEMY_CLEARANCE = 640
# Enemies moved for that also keep this far from a wave gate's arena where the room has space: during the crystal's
# tap scene the hero stands still and the barriers are down, so a near one would walk in on him.
ARENA_CLEARANCE = 960
CELLAR_DEPTH = 192
SECRET_WALL = (416, 320)  # as high as a floor leaves below the one above it
BASIN_WALL = 32  # a pool's walls where it hangs below a floor slab

# The first boss's room: everything stands on the floor the new game starts on; the boss's portal, the stretch of
# that floor that gives way in the fight (over the floor below), the barriers at the ends of the fight's arena and
# of the prologue's battle, and the prologue's crystal.
BOSS_FLOOR = 832
BOSS_PORTAL_X = 2362  # the boss leaps out of its mouth and drops back at x 2688
BOSS_PORTAL_SIZE = (663, 485)
BOSS_BREAKING_FLOOR = (1632, 2112)  # on whole tiles, so that no cell of ground art is cut short at its ends
BOSS_ARENAS = ((590, 2100), (2261, 4207))
PROLOGUE_CRYSTAL_X = 3300

# The chest that stands behind each secret wall or at the bottom of each cellar, by breakable id.
HIDDEN_CHEST = {1: 5, 3: 9, 6: 20, 15: 31, 17: 26, 28: 48, 2: 7, 4: 13, 5: 21}


class Obj:
    def __init__(self, kind, x, y, w=0, h=0, props=None, after=None, layer="Instances"):
        self.kind, self.x, self.y, self.w, self.h = kind, x, y, w, h
        self.props = props or {}
        self.after = after or {}
        self.layer = layer


class Intervals:
    """Free stretches of one floor, [a, b) pieces."""

    def __init__(self, a, b):
        self.parts = [(a, b)] if b > a else []

    def cut(self, a, b):
        out = []
        for p, q in self.parts:
            if b <= p or a >= q:
                out.append((p, q))
                continue
            if a > p:
                out.append((p, a))
            if b < q:
                out.append((b, q))
        self.parts = out

    def fits(self, a, b):
        return any(p <= a and b <= q for p, q in self.parts)


class RoomBuild:
    def __init__(self, room, units, index):
        self.r = room
        self.units = [u for u in units if u.room == room.name]
        self.index = index
        self.W = room.width
        self.H = room_height(room)
        self.floors = sorted(room.floors)
        self.ground = self.floors[-1]
        self.free = {y: Intervals(EDGE_MARGIN, self.W - EDGE_MARGIN) for y in self.floors}
        self.no_holes = {y: Intervals(0, 0) for y in self.floors}  # stretches kept whole
        self.blocked = {y: [] for y in self.floors}
        self.holes = {y: [] for y in self.floors}  # ladder holes cut into each floor
        self.ground_cuts = []  # (a, b, depth) cut from the ground: pits and cellars
        self.basins = []  # (floor, a, b, depth): a pool sunk into a floor
        self.objs = []
        self.late = []  # instances that come after the placed enemies
        self.secret_layer = False
        self.layers_extra = []
        self.boss_wall = None  # (x, y, w, h) of the wall a boss's intro raises, drawn by its hidden layers
        self.arena = None      # (floor, left, right) of a wave gate's arena
        self.all_units = []    # every exit of the world, for the arrivals into this room

    # ---- helpers ----
    def floor_under(self, y):
        return min(f for f in self.floors if f >= y)

    def keep(self, floor, a, b, holes=True, objects=True):
        """Keeps a stretch of a floor from ladder holes and pits, or from placed content, or both."""
        if holes:
            self.blocked[floor].append((a, b))
        if objects:
            self.free[floor].cut(a, b)

    def clear_for_holes(self, floor, a, b):
        return all(b <= p or a >= q for p, q in self.blocked[floor])

    def unit_floor(self, target):
        return next(u.level for u in self.units if u.target == target and u.level is not None)

    # ---- the parts, in the order they are decided ----
    def reserve_fixed(self):
        name = self.r.name
        if name in wd.WAVE_GATES:
            _, x1, x2 = wd.WAVE_GATES[name]
            f = wd.ARENA_FLOOR.get(name, self.ground)
            self.arena = (f, x1, x2)
            self.keep(f, x1 - 64, x2 + 64, objects=False)
            mid = (x1 + x2) // 2
            self.keep(f, mid - 256, mid + 256, holes=False)
            for x in (x1, x2):
                self.keep(f, x - 64, x + 64, holes=False)
        if self.r.shaft_top is not None:
            cx = self.r.shaft_top
            self.keep(TOP_FLOOR, cx - 192, cx + 192)
        if self.r.shaft_bottom is not None:
            cx = self.r.shaft_bottom
            self.keep(self.ground, cx - 192, cx + 192)
        if name in wd.PORTALS:
            x, y = wd.PORTALS[name]
            f = self.floor_under(y)
            self.keep(f, x - 96, x + 96)
            self.keep(f, x - 192, x + 192, holes=False)
        for x, y in wd.SPOTS.get(name, []):
            self.keep(self.floor_under(y), x - 64, x + 64, objects=False)
        if name == "ro_stage_1_boss":
            self.keep(BOSS_FLOOR, BOSS_BREAKING_FLOOR[0] - 100, BOSS_PORTAL_X + BOSS_PORTAL_SIZE[0] + 50)
            self.keep(BOSS_FLOOR, PROLOGUE_CRYSTAL_X - 200, PROLOGUE_CRYSTAL_X + 200)

    def cut_ladders(self):
        fractions = [0.7, 0.3, 0.5, 0.85, 0.15, 0.6, 0.4, 0.9, 0.1, 0.75, 0.25]
        lo, hi = EDGE_MARGIN + LADDER_HALF, self.W - EDGE_MARGIN - LADDER_HALF
        for k, (upper, lower) in enumerate(zip(self.floors, self.floors[1:])):
            spots = [int(self.W * f) // 32 * 32 for f in (fractions[k % 2:] + fractions[:k % 2])]
            spots += list(range(lo, hi + 1, 32))
            x = next((s for s in spots if lo <= s <= hi and self.clear_for_holes(upper, s - 128, s + 128)
                      and self.clear_for_holes(lower, s - 112, s + 112)), None)
            if x is None:
                raise SystemExit("%s: no place for a ladder from %d down to %d" % (self.r.name, upper, lower))
            self.holes[upper].append((x - LADDER_HALF, x + LADDER_HALF))
            self.keep(upper, x - 128, x + 128)
            self.keep(upper, x - 160, x + 160, holes=False)
            self.keep(lower, x - 112, x + 112)
            self.ladder(x, upper, lower)

    def ladder(self, x, upper, lower):
        rise = lower - upper
        n = -(-rise // RUNG_STEP)  # rungs needed below the top one so that none is more than a step apart
        for j in range(n):
            y = upper + round(rise * j / n)
            self.rung(x - LADDER_HALF, x + LADDER_HALF, y)

    def rung(self, a, b, y):
        self.objs.append(Obj("ob_chao_medio", a, y, b - a, 16))

    def cut_pits(self):
        # The camps are safe ground: the hero meets no fall before the first enemy.
        if self.r.name in wd.CAMPS or self.r.shaft_bottom is not None or self.W < 2400 or self.index % 2:
            return
        count = 1 if self.W < 4500 else 2
        for n in range(count):
            target = self.W * (n + 1) // (count + 1) // 32 * 32  # on the tiles' grid, where its chasm is drawn
            for dx in range(0, self.W, 32):
                for px in (target + dx, target - dx):
                    a, b = px - 240, px + PIT_WIDTH + 240
                    if self.free[self.ground].fits(a, b) and self.clear_for_holes(self.ground, a, b):
                        self.ground_cuts.append((px, px + PIT_WIDTH, None))
                        self.keep(self.ground, a, b)
                        self.objs.append(Obj("ob_abismo", px, self.H - 48, PIT_WIDTH, 48))
                        break
                else:
                    continue
                break

    def find_ground_spot(self, width):
        """The middle of the widest free stretch of the ground that may also be cut (cellars, gates)."""
        parts = sorted(self.free[self.ground].parts, key=lambda p: -(p[1] - p[0]))
        for p, q in parts:
            mid = (p + q) // 2 // 32 * 32
            if q - p >= width and self.clear_for_holes(self.ground, mid - width // 2, mid + width // 2):
                return mid
        raise SystemExit("%s: no room on the ground for a %d px piece" % (self.r.name, width))

    def lay_floors(self):
        """Slabs of every floor with their ladder holes, and the ground with its pits, cellars and shaft."""
        walk = {"L": set(), "R": set()}
        for u in self.units:
            if u.kind == "load":
                walk[u.side].add(u.level)
        for u in self.all_units_into_here():
            walk[u.target_side()].add(u.level)
        for y in self.floors:
            left = -WALK_OUT if y in walk["L"] else -64
            right = self.W + WALK_OUT if y in walk["R"] else self.W + 64
            span = Intervals(left, right)
            for a, b in self.holes[y]:
                span.cut(a, b)
            if y == self.ground:
                for a, b, depth in self.ground_cuts:
                    span.cut(a, b)
                    if depth:
                        self.objs.append(Obj("ob_chao", a, y + depth, b - a, self.H - y - depth))
                if self.r.shaft_bottom is not None:
                    span.cut(self.r.shaft_bottom - SHAFT_HALF, self.r.shaft_bottom + SHAFT_HALF)
            for f, a, b, depth in self.basins:
                if f == y:
                    span.cut(a, b)
                    self.objs[:0] = self.basin(y, a, b, depth)
            bottom = self.H if y == self.ground else y + SLAB
            for a, b in span.parts:
                if (a, b) == (0, 0):
                    continue
                self.objs.insert(0, Obj("ob_chao", a, y, b - a, bottom - y))
        # The floors come first in the instance order: everything placed later stands on them.

    def basin(self, y, a, b, depth):
        """The ground around a pool: its bottom under the water and, below a floor slab, its walls at the water's
        edges, so that the water lies in the floor instead of standing on it."""
        if y == self.ground:
            return [Obj("ob_chao", a, y + depth, b - a, self.H - y - depth)]
        return [Obj("ob_chao", a, y + depth, b - a, SLAB),
                Obj("ob_chao", a - BASIN_WALL, y, BASIN_WALL, depth + SLAB),
                Obj("ob_chao", b, y, BASIN_WALL, depth + SLAB)]

    def all_units_into_here(self):
        return [u for u in self.all_units if u.target == self.r.name and u.kind == "load"]

    def arrivals(self):
        """Every spot where the hero comes into this room: exits' arrivals, the portal, the spots code uses."""
        out = []
        name = self.r.name
        for u in self.all_units:
            if u.target != name:
                continue
            if u.kind == "h":
                out.append((u.arrival, u.level))
            elif u.kind == "load":
                out.append(u.arrival)
            else:
                shaft = self.r.shaft_top if self.r.shaft_top is not None else self.r.shaft_bottom
                out.append((shaft, u.arrival))
        skill_room, _, target, spot, _ = wd.SKILL_ROOM_EXIT
        if target == name:
            out.append(spot)
        if name in wd.PORTALS:
            out.append(wd.PORTALS[name])
        out += wd.SPOTS.get(name, [])
        return out

    def clear_of_arrivals(self, lift):
        """For an enemy lifted this high above its floor: the stretches of x, by floor, its middle keeps out of."""
        spots = self.arrivals()

        def zones(floor):
            out = []
            for ax, ay in spots:
                dy = abs(floor - lift - ay)
                if dy < ENEMY_CLEARANCE:
                    dx = (ENEMY_CLEARANCE ** 2 - dy ** 2) ** 0.5
                    out.append((ax - dx, ax + dx))
            return out
        return zones

    def exits(self):
        for u in self.units:
            if u.kind == "v":
                continue
            x = 0 if u.side == "L" else self.W - EXIT_WIDTH
            props = {"target_r": u.target}
            if u.kind == "h":
                kind = "ob_warp"
                props["target_x"] = u.arrival
            else:
                kind = "ob_warp_load"
                props.update(target_x=u.arrival[0], target_y=u.arrival[1], target_dir=u.dir,
                             target_load_r=u.load_r)
            if u.one_way:
                props["one_way"] = True
            for k in range(u.count):
                bottom = u.level - EXIT_HEIGHT * k
                self.objs.append(Obj(kind, x, bottom - EXIT_HEIGHT, EXIT_WIDTH, EXIT_HEIGHT, dict(props)))
        for u in self.units:
            if u.kind != "v":
                continue
            props = {"target_r": u.target, "target_y": u.arrival}
            if self.r.shaft_top is not None:
                cx = self.r.shaft_top
                self.objs.append(Obj("ob_warp_y", cx - SHAFT_HALF, 0, 2 * SHAFT_HALF, 32, props))
            else:
                cx = self.r.shaft_bottom
                top = self.ground + 20
                self.rung(cx - SHAFT_HALF, cx + SHAFT_HALF, self.ground)
                self.objs.append(Obj("ob_warp_y", cx - SHAFT_HALF, top, 2 * SHAFT_HALF, self.H - top, props))

    # ---- content ----
    def content(self):
        name = self.r.name

        anywhere = None
        # (footprint, floor preference or None, make(x, floor) -> [Obj], zones(floor) -> stretches to keep out of)
        items = []
        region = self.r.region
        kinds = [k for k in wd.ENEMY_KINDS.get(region, ["ob_ini_00"])]
        if name in wd.COLLECT_GATES:
            kinds = [k for k in kinds if k not in enemy_rows.NOT_COUNTING_KINDS]
        for n, mid in enumerate(wd.ENEMIES.get(name, [])):
            kind = "ob_ini_00" if mid <= 5 else kinds[mid % len(kinds)]
            lift = wd.FLYING_KINDS.get(kind, 0)
            items.append((128, None, lambda x, f, kind=kind, mid=mid, lift=lift:
                          [Obj(kind, x, f - lift, props={"map_id": mid})], self.clear_of_arrivals(lift)))
        for mid in wd.DUMMIES.get(name, []):
            items.append((128, None, lambda x, f, mid=mid: [Obj("ob_boneco_treino_cristal", x, f,
                                                                  props={"map_id": mid})], anywhere))
        hidden = {HIDDEN_CHEST[b] for b, _ in wd.BREAKABLES.get(name, [])}
        chests = wd.CHESTS.get(name, [])
        shown = [c for c in chests if c[0] not in hidden]
        for chest in shown:
            items.append((160, None, lambda x, f, chest=chest: [self.chest(chest, x, f)], anywhere))
        for bid, what in wd.BREAKABLES.get(name, []):
            chest = next((c for c in chests if c[0] == HIDDEN_CHEST[bid]), None)
            if what == "wall":
                items.append((SECRET_WALL[0] + 64, None,
                              lambda x, f, bid=bid, chest=chest: self.secret_wall(bid, chest, x, f), anywhere))
            else:
                self.cellar(bid, what, chest)
        self.place(items)

    def chest(self, chest, x, f):
        cid, content, quant, how = chest
        kind = "ob_bau_ouro" if how == "gold" else "ob_bau"
        values = {"map_item_id": cid, "drop_item": content} if cid else {"drop_item": content}
        if quant is not None:
            values["drop_quant"] = quant
        if how == "after":
            return Obj(kind, x, f, after=values)
        return Obj(kind, x, f, props=values)

    def secret_wall(self, bid, chest, x, f):
        w, h = SECRET_WALL
        self.secret_layer = True
        out = [Obj("ob_cenario_parede_secret", x - w // 2, f - h, w, h, {"map_event_id": bid})]
        if chest:
            out.append(self.chest(chest, x, f))
        return out

    def cellar(self, bid, what, chest):
        f = self.ground
        cx = self.find_ground_spot(2 * CELLAR_HALF + 256)
        a, b = cx - CELLAR_HALF, cx + CELLAR_HALF
        self.keep(f, a - 128, b + 128)
        self.ground_cuts.append((a, b, CELLAR_DEPTH))
        if what == "trunk":
            self.objs.append(Obj("ob_mask_chao_quebra", a, f, b - a, 32))
            self.late.append(Obj("ob_stage_1_tronco_quebra", a, f - 64, b - a, 64, {"map_event_id": bid}))
        else:
            for p, q in ((a, cx), (cx, b)):
                self.objs.append(Obj("ob_mask_chao_quebra", p, f, q - p, 32))
                self.late.append(Obj("ob_stage_1_chao_quebra_cave", p, f, q - p, 32, after={"map_event_id": bid}))
        if chest:
            self.late.append(self.chest(chest, cx, f + CELLAR_DEPTH))

    def place(self, items):
        """Spreads the items evenly over the free stretches of every floor, lowest floor first. Where that puts an
        enemy too near an arrival, the other items keep that spread and the enemies spread over what is left
        outside the arrivals' reach."""
        if not items:
            return
        spots = self.spread_scaled(self.stretches(self.free), items)
        if any(z and any(a < x < b for a, b in z(f)) for (f, x), (_, _, _, z) in zip(spots, items)):
            spots = self.place_clear_of_arrivals(items, spots)
        for (f, x), (_, _, make, _) in zip(spots, items):
            self.objs += make(x, f)

    def stretches(self, free):
        return [(f, p, q) for f in reversed(self.floors) for p, q in free[f].parts if q - p >= 128]

    def spread_scaled(self, stretches, items):
        total = sum(q - p for _, p, q in stretches)
        # Narrower footprints first; then, where many short stretches waste their ends, narrower gaps too.
        for share, scale in [(1.0, sc) for sc in (1.0, 0.8, 0.6, 0.45)] + [(0.5, 0.8), (0.25, 0.8), (0.25, 0.45)]:
            widths = [max(48, int(w * scale)) for w, _, _, _ in items]
            gap = (total - sum(widths)) / float(len(items) + 1) * share
            spots = self.spread(stretches, widths, gap) if gap > 0 else None
            if spots:
                return spots
        raise SystemExit("%s: the content does not fit" % self.r.name)

    def place_clear_of_arrivals(self, items, spots):
        """The other items keep their spots; the enemies spread over what is left outside the arrivals' reach,
        and away from a gate's arena too where the room leaves space for that."""
        enemies = [i for i, it in enumerate(items) if it[3] is not None]
        spots = list(spots)
        for beside_arena in (False, True):
            free = self.free_for_enemies(items, spots, beside_arena)
            try:
                placed = self.spread_scaled(self.stretches(free), [items[i] for i in enemies])
                break
            except SystemExit:
                if beside_arena or not self.arena:
                    raise
        for i, spot in zip(enemies, placed):
            spots[i] = spot
        return spots

    def free_for_enemies(self, items, spots, beside_arena):
        free = {}
        for f in self.floors:
            free[f] = Intervals(0, 0)
            free[f].parts = list(self.free[f].parts)
        for i, (f, x) in enumerate(spots):
            if items[i][3] is None:
                free[f].cut(x - items[i][0] // 2, x + items[i][0] // 2)
            else:
                for g in self.floors:
                    for a, b in items[i][3](g):
                        free[g].cut(int(a) // 16 * 16, -(-int(b) // 16) * 16)
        if self.arena and not beside_arena:  # where they would fight the hero across its barrier
            f, x1, x2 = self.arena
            free[f].cut(x1 - ARENA_CLEARANCE, x2 + ARENA_CLEARANCE)
        return free

    @staticmethod
    def spread(stretches, widths, gap):
        spots = []
        pos, base, si = gap, 0.0, 0
        for w in widths:
            while True:
                if si >= len(stretches):
                    return None
                f, p, q = stretches[si]
                if pos + w <= base + (q - p):
                    break
                pos = max(pos, base + (q - p)) + min(gap, 16)
                base += q - p
                si += 1
            spots.append((f, int(p + pos - base + w / 2.0) // 16 * 16))
            pos += w + gap
        return spots

    def gates(self):
        name = self.r.name
        if name in wd.WAVE_GATES:
            gid, x1, x2 = wd.WAVE_GATES[name]
            f = self.arena[0]
            mid = (x1 + x2) // 2
            self.late.append(Obj("ob_cristal_base", mid - 120, f - 240,
                                 props={"Cristal_id": gid, "batle_limit_x": x1, "batle_limit_x2": x2}))
            self.late.append(Obj("ob_cristal_barreira", x1, f - 240))
            self.late.append(Obj("ob_cristal_barreira", x2, f - 240, props={"image_xscale": -1}))
        if name in wd.COLLECT_GATES:
            gid, need = wd.COLLECT_GATES[name]
            f = self.ground
            cx = self.find_ground_spot(320)
            self.keep(f, cx - 160, cx + 160)
            self.late.append(Obj("ob_cristal_base_colect", cx - 120, f - 240))
            self.late.append(Obj("ob_cristal_gate_colect", cx - 46, f - 206,
                                 props={"cristal_id": gid, "ini_cont_max": need}))

    def extras(self):
        name = self.r.name
        W = self.W
        if name in wd.PORTALS:
            x, y = wd.PORTALS[name]
            f = self.floor_under(y)
            self.late.append(Obj("ob_portal_save", x, f - 130))
            self.late.append(Obj("ob_portal_save_frente", x, f - 130))
        if name in wd.STORAGE_CHESTS:
            self.late.append(Obj("ob_bau_armazem", wd.STORAGE_CHESTS[name], self.ground))
        for kind, x in wd.CAMP_PEOPLE.get(name, []):
            self.late.append(Obj(kind, x, self.ground))
        if name in wd.PROLOGUE_CAMP_TALK:
            self.late.append(Obj("ob_cena_intro_3", wd.PROLOGUE_CAMP_TALK[name], self.ground, layer="HUD"))
        if name in wd.MUSIC_SWITCH_ROOMS:
            self.late.append(Obj("ob_stage_1_music_cave", 192, wd.MUSIC_SWITCH_Y.get(name, 192)))
        if self.r.region in (1, 2, 3) and name not in wd.CAVES:
            self.late.append(Obj("ob_effect_chuva_control", W // 2, 64))
        if name in wd.WINDMILLS:
            layer = wd.WINDMILLS[name]
            self.late.append(Obj("ob_stage_1_moinho_roda", W // 2, 256, props={"Parallax": layer}, layer=layer))
        if name in wd.SECOND_FRAME_PROP:
            self.late.append(Obj("ob_cenario_controle", W // 2, self.ground - 256, after={"image_index": 1}))
        if self.r.region == 3:
            self.layers_extra.append("vento")
            self.late.append(Obj("ob_stage_3_ventania_control", 64, 64))
            self.late.append(Obj("ob_stage_3_sol", W - 384, 160))
            if name == "ro_stage_3_2":
                self.late.append(Obj("ob_stage_3_pedra_rola", W // 2 // 32 * 32, self.ground - 128))
        if name == wd.THORN_PASSAGE_ROOM:
            f = self.unit_floor("ro_stage_1_21")
            self.late.append(Obj("ob_stage_1_arbusto_quebra_secret", 160, f - 160, 192, 160))
            self.late.append(Obj("ob_cenario_espinho_passage_s1", 160, f - 160, 192, 160))
        if name == "ro_stage_2_8":
            f = self.unit_floor("ro_stage_2_15")
            self.late.append(Obj("ob_stage_2_espinhos", 192, f - 128, 128, 128))
        for kind, x, up, floor_of, props in wd.REGION_2_SCENES.get(name, []):
            f = self.unit_floor(floor_of) if floor_of else self.ground
            self.late.append(Obj(kind, x, f - up, props=props))
        if name == "ro_stage_2_15":
            # The arena spans the lower floor from the left wall to the wall the intro raises at x 893; the
            # final wall shuts the way left to the portal until the defeat breaks it.
            f = 2936
            self.late.append(Obj("ob_cena_bos_02_start", 860, f))
            self.layers_extra.append("parede_boss_final")
            self.late.append(Obj("ob_bos_02_parede_final", 100, f - 384, 48, 384, layer="parede_boss_final"))
            # The intro shows the wall it raises (its block stands at x 893, 198 x 615) by these two layers.
            self.layers_extra += ["parede_bos_tile", "parede_bos_arbusto"]
            self.boss_wall = (893, 2341, 198, 615)
        if name == "ro_stage_2_16":
            f = 2936
            self.late.append(Obj("ob_gate_boss_stage_2", 240, f - 485))
            self.late.append(Obj("ob_cena_bos_02_final_parte_2", 1410, f - 51, layer="HUD"))
        if name == "ro_stage_1_boss":
            self.boss_room()

    def boss_room(self):
        f = BOSS_FLOOR
        self.late.append(Obj("ob_gate_boss", BOSS_PORTAL_X, f - BOSS_PORTAL_SIZE[1]))
        self.late.append(Obj("ob_gate_pedra_frente", BOSS_PORTAL_X + 100, f - 140))
        self.late.append(Obj("ob_gate_pedra_frente", BOSS_PORTAL_X + 560, f - 180))
        a, b = BOSS_BREAKING_FLOOR
        self.late.append(Obj("ob_bos_01_chao_quebra", a, f, b - a, SLAB))
        self.late.append(Obj("ob_mask_chao_quebra", a, f, (b - a) // 2, SLAB))
        self.late.append(Obj("ob_mask_chao_quebra", (a + b) // 2, f, (b - a) // 2, SLAB))
        for left, right in BOSS_ARENAS:
            self.late.append(Obj("ob_ini_barreira", left, f - 240, props={"image_xscale": 1}))
            self.late.append(Obj("ob_ini_barreira", right, f - 240, props={"image_xscale": -1}))
        cx = PROLOGUE_CRYSTAL_X
        self.late.append(Obj("ob_cristal_base_colect", cx - 120, f - 240))
        self.late.append(Obj("ob_cristal_gate_colect", cx - 46, f - 206, props={"cristal_id": wd.PROLOGUE_GATE}))
        self.late.append(Obj("ob_cristal_gate_quicktime", cx - 46, f - 330, after={"cristal_id": wd.PROLOGUE_GATE}))

    def boss_floor_gap(self):
        """The stretch of the boss room's floor that gives way is made of its masks, not of plain ground."""
        if self.r.name == "ro_stage_1_boss":
            self.holes[BOSS_FLOOR].append(BOSS_BREAKING_FLOOR)

    def build(self, all_units):
        self.all_units = all_units
        self.reserve_fixed()
        self.boss_floor_gap()
        self.cut_ladders()
        self.cut_pits()
        self.gates()
        self.content()
        self.extras()
        weather_water_placement.place(self)
        props_placement.furnish(self)
        self.lay_floors()
        self.exits_and_order()
        return self

    def exits_and_order(self):
        before = self.objs
        self.objs = []
        self.exits()
        self.objs = before + self.objs + self.late
