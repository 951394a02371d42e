"""The layout's own choices around the world's facts. The facts (rooms and regions, exits, placement ids, chests,
gates, save portals, the spots code puts the hero on) are read from data/world and data/gates, which the game and
the tests read too. Geometry is not here; layout.py builds it around these facts."""

import json
import os

DATA = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "data")


def _table(file, key):
    with open(os.path.join(DATA, file), encoding="utf-8") as f:
        return json.load(f)[key]


def _ids(parts):
    """[1, 2, [6, 28]] -> [1, 2, 6, ..., 28]"""
    out = []
    for p in parts:
        out.extend(range(p[0], p[1] + 1) if isinstance(p, list) else [p])
    return out


def _exit(row):
    """An exit row as the layout takes it: (room, kind, target, arrival, extra).
    kind: "h" keeps the hero's y, "v" keeps his x, "load" walks out through a loading room.
    arrival: x for "h", y for "v", (x, y) for "load". extra: count of stacked exits, "one_way", loading room, facing."""
    kind = {"horizontal": "h", "vertical": "v", "loading": "load"}[row["kind"]]
    arrival = {"h": row.get("x"), "v": row.get("y"), "load": (row.get("x"), row.get("y"))}[kind]
    extra = {}
    if kind == "load":
        extra.update(load_r=row["loading_room"], dir=row["facing"])
    if "count" in row:
        extra["count"] = row["count"]
    if row.get("one_way"):
        extra["one_way"] = True
    return (row["room"], kind, row["target"], arrival, extra)


_REGIONS = {r["region"]: r for r in _table("world/world.json", "regions")}
REGION_1, REGION_2, REGION_3 = (_REGIONS[n]["rooms"] for n in (1, 2, 3))
STAGE_ROOMS = REGION_1 + REGION_2 + REGION_3
CAMPS = [r["camp"] for r in _REGIONS.values() if "camp" in r]

_EXITS = [_exit(row) for row in _table("world/world.json", "exits")]
# Exits, room by room, in the order the rooms list them.
EXITS = [e for e in _EXITS if e[0] in STAGE_ROOMS]
# The skill room's own way back to the first camp; no room leads into it on foot.
SKILL_ROOM_EXIT = next(e for e in _EXITS if e[0] == "ro_skill")

LOADING_ROOMS = ["ro_load_title", "ro_load_stage_1", "ro_load_stage_1_lobby", "ro_load_stage_2",
                 "ro_load_stage_2_lobby", "ro_load_stage_3", "ro_load_combat_test"]

_PLACEMENTS = _table("world/world.json", "placements")
# Placement ids of enemies, crystal dummies (their map_event entries) and breakables, by room.
ENEMIES = {p["room"]: _ids(p["enemies"]) for p in _PLACEMENTS if "enemies" in p}
DUMMIES = {p["room"]: _ids(p["dummies"]) for p in _PLACEMENTS if "dummies" in p}
# Breakables: id -> kind. Secret walls hide a chest behind their false wall; a fallen trunk lies on the lid of a
# cellar; the two-piece cave floor covers a cellar too and takes its id after creation.
BREAKABLES = {p["room"]: [(b["id"], b["kind"]) for b in p["breakables"]] for p in _PLACEMENTS if "breakables" in p}

# Wave gates: room -> (gate id, arena left, arena right). Collect gates: room -> (gate id, defeats needed).
WAVE_GATES = {g["room"]: (g["gate"], g["arena_left"], g["arena_right"]) for g in _table("gates/gates.json", "gates")}
_COLLECT = _table("world/world.json", "collect_gates")
COLLECT_GATES = {g["room"]: (g["gate"], g["defeats"]) for g in _COLLECT if not g.get("quick_time")}
# The prologue's crystal in the first boss's room: the boss room's layout places it.
PROLOGUE_GATE = next(g["gate"] for g in _COLLECT if g.get("quick_time"))


def _chest(c):
    how = "gold" if c.get("gold") else "after" if c.get("given_after_creation") else ""
    return (c["id"], c["content"], c.get("quantity"), how)


# Chests: room -> [(id, content, quantity or None for the chest's default, how the values are given)].
# "after" gives every value after creation; "gold" makes it a gold chest.
CHESTS = {}
for _c in _table("world/world.json", "chests"):
    CHESTS.setdefault(_c["room"], []).append(_chest(_c))

# Save portals: room -> (x, y) where the journey puts the hero.
PORTALS = {p["room"]: (p["arrival_x"], p["arrival_y"]) for p in _table("world/portals.json", "portals")}

# Other spots where code places the hero.
SPOTS = {}
for _s in _table("world/world.json", "spots"):
    SPOTS.setdefault(_s["room"], []).append((_s["x"], _s["y"]))

# The rooms the recorded runs play through: the placement modules add nothing there, since anything more would
# draw from the game's random source or stand in the recorded hero's way, and the recordings would not replay.
RECORDED_ROOMS = {"ro_stage_1_lobby", "ro_stage_1", "ro_stage_1_2", "ro_stage_1_3"}

# Cave rooms of the first region: dark background, no rain director.
CAVES = {"ro_stage_1_%d" % n for n in (10, 11, 12, 13, 14, 15, 16, 20)}

# The secret thorn passage of the first region (its flag is entry 12): beside the way to the hidden area 21.
THORN_PASSAGE_ROOM = "ro_stage_1_9"

# The second region's story scenes: room -> (kind, x, height above the floor of the exit towards `floor_of`
# (None: the room's own floor), properties). The appearance scene drifts 700 px down onto the fight and the
# briefing 600 px left onto the camp site; the trainer waits right of the thorn wall, the barrier stands on it.
REGION_2_SCENES = {
    "ro_stage_2_3": [("ob_cena_stage_2_intro", 1344, 780, None, {})],
    "ro_stage_2_2": [("ob_cena_stage_2_intro2", 2952, 128, None, {})],
    "ro_stage_2_8": [("ob_cena_stage_2_1", 800, 0, "ro_stage_2_15", {}),
                     ("ob_stage_2_barreira_boss", 320, 235, "ro_stage_2_15", {"image_xscale": -1})],
}

# The storage chest of each camp: room -> x, standing on the camp's floor.
STORAGE_CHESTS = {"ro_stage_1_lobby": 704, "ro_stage_2_lobby": 1504}

# The prologue's camp talk waits in the first camp for the hero's arrival: room -> x on the camp's floor.
PROLOGUE_CAMP_TALK = {"ro_stage_1_lobby": 1708}

# The camp's people stand on the camp's floor, away from the storage chest, the portal and the spots where the
# hero comes in: room -> (kind, x). The captain waits right of where the prologue's camp talk sets the hero down,
# facing him; the first camp's plain training dummy stands beside the trainer, who shows it at his first meeting.
CAMP_PEOPLE = {
    "ro_stage_1_lobby": [("ob_npc_01", 1000), ("ob_npc_00", 1250), ("ob_npc_02", 1500),
                         ("ob_boneco_treino", 1620), ("ob_npc_03", 1900)],
    "ro_stage_2_lobby": [("ob_npc_02", 1800), ("ob_npc_01", 2200), ("ob_npc_00", 2450), ("ob_npc_03", 2700)],
}

# Floors a room must have whatever its exits: under the hero's spots, the portals, the boss arenas, the first
# boss's breaking floor (which drops onto the floor below it).
FIXED_FLOORS = {
    "ro_stage_1_lobby": [832], "ro_stage_1_boss": [832, 1216], "ro_stage_2_lobby": [830], "ro_stage_2": [830],
    "ro_stage_2_2": [2048], "ro_stage_2_3": [1376], "ro_stage_2_15": [2936], "ro_stage_2_16": [2936],
    "ro_stage_1_16": [4928], "ro_stage_1_20": [2704], "ro_stage_1_19": [992], "ro_stage_1_22": [1184],
    "ro_stage_2_7": [1888], "ro_stage_2_12": [3552], "ro_stage_2_20": [6408], "ro_stage_3": [1536],
}

# Floors chosen for particular exits, so that the cave exits of area 3 lie below its music switch and the
# open-air ones above it.
EXIT_FLOORS = {
    ("ro_stage_1_3", "ro_stage_1_2"): 832, ("ro_stage_1_3", "ro_stage_1_5"): 832,
    ("ro_stage_1_3", "ro_stage_1_6"): 448, ("ro_stage_1_3", "ro_stage_1_22"): 448,
    ("ro_stage_1_3", "ro_stage_1_10"): 1216, ("ro_stage_1_3", "ro_stage_1_12"): 1216,
}
MUSIC_SWITCH_Y = {"ro_stage_1_3": 1024}
MUSIC_SWITCH_ROOMS = ["ro_stage_1_3", "ro_stage_1_16", "ro_stage_1_19", "ro_stage_1_20", "ro_stage_1_22"]

# Gate arenas stand on this floor when the room has several (the first gate's arena is in the open).
ARENA_FLOOR = {"ro_stage_1_3": 832}

# Vertical shafts: (lower room, upper room, x of the shaft's middle).
SHAFTS = [("ro_stage_1_17", "ro_stage_1_18", 2400), ("ro_stage_2_9", "ro_stage_2_24", 1024)]

# Least widths of rooms whose exits do not set them (content, arenas, portals).
MIN_WIDTH = {
    "ro_stage_1_lobby": 3648, "ro_stage_1_boss": 4608, "ro_stage_2_lobby": 3584, "ro_stage_1_4": 2048,
    "ro_stage_1_15": 2048, "ro_stage_1_16": 2048, "ro_stage_1_20": 2048, "ro_stage_2_7": 2048,
    "ro_stage_2_12": 2048, "ro_stage_2_19": 4320, "ro_stage_2_23": 3840, "ro_stage_2_24": 2048,
    "ro_stage_3_3": 2048,
}

# Scenery that follows a background layer: one windmill wheel each.
WINDMILLS = {"ro_stage_1_7": "sp_parallax_fundo", "ro_stage_1_boss": "sp_parallax_fundo_2"}
# One prop in each of these rooms shows its second frame.
SECOND_FRAME_PROP = ["ro_stage_1_11", "ro_stage_1_13"]

# Enemy kinds by region; placed enemies of the collect-gate rooms are all of kinds that count for the gate (their
# rows in the enemy table say which, enemy_rows.py).
ENEMY_KINDS = {
    1: ["ob_ini_00", "ob_ini_02", "ob_ini_01", "ob_ini_04", "ob_ini_03"],
    2: ["ob_ini_05", "ob_ini_06", "ob_ini_07", "ob_ini_09", "ob_comeia"],
}
FLYING_KINDS = {"ob_ini_04": 192, "ob_comeia": 128}


def region_of(room):
    return next((n for n, r in _REGIONS.items() if room in r["rooms"]), 0)
