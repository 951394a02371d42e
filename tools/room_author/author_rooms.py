#!/usr/bin/env python3
"""Writes every room of the world into data/rooms as Tiled JSON maps. Run by hand after changing the world's facts
(data/world, data/gates/gates.json) or the layout rules; the maps it writes are what the game reads and what
tools/room_check proves.

    python3 tools/room_author/author_rooms.py [rooms directory]
"""

import os
import sys

import enemy_rows
import tile_art
import world_data as wd
from build import Obj, RoomBuild
from layout import EXIT_HEIGHT, EXIT_WIDTH, Room, Unit, pair_units, room_widths, solve_floors
from tiled import write_room

BACKGROUND = {1: "#8fc4e8", 2: "#6f9f6a", 3: "#e2c68c"}
CAVE_BACKGROUND = "#2b2622"
LOADING_BACKGROUND = "#2c2c2c"
LOADING_BACKDROP = "sp_load_fundo"


def stage_rooms():
    rooms = {name: Room(name) for name in wd.STAGE_ROOMS}
    units = [Unit(*row) for row in wd.EXITS]
    room_widths(rooms, units)
    pair_units(units)
    solve_floors(rooms, units)
    builds = [RoomBuild(rooms[name], units, i).build(units) for i, name in enumerate(wd.STAGE_ROOMS)]
    return rooms, units, builds


def write_stage_rooms(out_dir, sheets):
    rooms, units, builds = stage_rooms()
    for b in builds:
        name = b.r.name
        bg = CAVE_BACKGROUND if name in wd.CAVES else BACKGROUND[b.r.region]
        path = os.path.join(out_dir, name + ".json")
        write_room(path, b.W, b.H, bg, b.objs, b.layers_extra, b.secret_layer)
        tile_art.dress_room(path, sheets, b.r.region, name in wd.CAVES, b.objs, b.floors, b.boss_wall)
    return rooms, builds


def write_loading_rooms(out_dir):
    """A loading room shows a still landscape behind the loader, which draws its turning dial over the progress."""
    for name in wd.LOADING_ROOMS:
        objs = [Obj("ob_load", 448, 256)]
        write_room(os.path.join(out_dir, name + ".json"), 1024, 576, LOADING_BACKGROUND, objs, parallax=False,
                   backdrop=LOADING_BACKDROP)


def write_front_rooms(out_dir):
    write_room(os.path.join(out_dir, "ro_title.json"), 1024, 576, "#000000", [Obj("ob_title", 280, 170)],
               parallax=False)
    # The agreement stands after the updater, which it hides while it is up.
    update = [Obj("ob_update_download", 130, 475), Obj("ob_title_janela_termos", 512, 288, layer="MENU")]
    write_room(os.path.join(out_dir, "ro_update.json"), 1024, 576, "#000000", update, parallax=False)


def write_skill_room(out_dir, sheets):
    """The skill room is a plain floor with the trainer and its loading exit back to the first camp."""
    room, kind, target, (x, y), extra = wd.SKILL_ROOM_EXIT
    w, h, floor = 2048, 1088, 832
    objs = [Obj("ob_chao", -64, floor, w + 64 + 512, h - floor)]
    props = dict(target_r=target, target_x=x, target_y=y, target_dir=extra["dir"], target_load_r=extra["load_r"],
                 one_way=True)
    objs.append(Obj("ob_warp_load", w - EXIT_WIDTH, floor - EXIT_HEIGHT, EXIT_WIDTH, EXIT_HEIGHT, props))
    # The trainer stands a little ahead of the arrival.
    objs.append(Obj("ob_npc_02", 640, floor))
    path = os.path.join(out_dir, room + ".json")
    write_room(path, w, h, BACKGROUND[1], objs)
    tile_art.dress_room(path, sheets, 1, False, objs, [floor])


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out_dir = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..", "data", "rooms")
    enemy_rows.check_placed(sum(wd.ENEMY_KINDS.values(), []) + list(wd.FLYING_KINDS))
    sheets = tile_art.Sheets()
    rooms, builds = write_stage_rooms(out_dir, sheets)
    write_loading_rooms(out_dir)
    write_front_rooms(out_dir)
    write_skill_room(out_dir, sheets)
    for b in builds:
        print("%-18s %5d x %-5d floors %s" % (b.r.name, b.W, b.H, sorted(b.r.floors)))


if __name__ == "__main__":
    main()
