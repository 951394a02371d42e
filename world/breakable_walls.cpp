/*
 * Handles scenery that falls to the hero's blows and is remembered by an entry in
 * global.map_event. Blows are noticed at the end of a step, and a timer then shuts out further
 * ones for a while, so one long swing is not counted on every frame. When the count reaches
 * wall_blows the piece shatters, sets its entry and is destroyed, along with whatever blocked the
 * way; the trunk skips the counting and falls at once. On a later visit a set entry removes the
 * piece as the room begins.
 */
#include "world/breakable_walls.hpp"

#include <memory>

#include "core/effects.hpp"
#include "core/effects_support.hpp"
#include "core/globals.hpp"
#include "core/ground.hpp"
#include "core/hero_body.hpp"
#include "platform/runtime/world.hpp"
#include "world/breakables_effects.hpp"
#include "world/chests.hpp"

namespace game {
namespace {

using breakables::Spread;

constexpr int secret_wall_wait = 20;
constexpr int flash_frames = 10;
constexpr double wall_reach = 415;

// Debris and dust over a stretch of the piece, its x offsets counted in the direction it faces.
void shatter(const platform::Instance& self, int pieces, const Spread& s, bool debris) {
    // Mirrors the stretch for a piece facing left: at x 1000 with offsets 0 to 415, debris falls
    // between 1000 and 1415 facing right, and between 585 and 1000 facing left.
    const double dir = self.image_xscale < 0 ? -1 : 1;
    for (int i = 0; i < pieces; ++i) {
        const double px = self.x + dir * fx::uniform(s.dx0, s.dx1);
        if (debris)
            breakables::debris(px, breakables::spread_y(self.y, s), self.depth - 1, platform::no_sprite,
                               static_cast<double>(fx::world().random().integer(2)));
        // Dust draws a new point instead of sharing the debris piece's, and comes even when debris
        // is false.
        breakables::dust(self.x + dir * fx::uniform(s.dx0, s.dx1), breakables::spread_y(self.y, s), self.depth - 1);
    }
}

bool hero_air_smashes() {
    // The smash is recognised by the picture the hero is showing, so a change to that sprite's
    // name must be made here too. Without a hero the answer is false.
    const HeroBody* hero = the_hero();
    return hero && hero->sprite_index == fx::sprite("sp_hero_ataque_down_aerio");
}

void draw_with_flash(struck_breakable& self) {
    self.draw_self();
    // The white copy goes over the normal drawing at full strength, so the piece looks solid white
    // until timer_lock rings.
    if (self.pisca == 1)
        fx::draw_silhouette(self.sprite_index, self.image_index, self.x, self.y, self.image_xscale, self.image_yscale,
                            platform::c_white, 1);
}

}  // namespace

bool map_event_set(int id) {
    // Entry 0 stands for no entry, which is why the range starts at 1. A piece left with id 0 can
    // still be broken, but it stands again on the next visit.
    return id > 0 && id < static_cast<int>(global.map_event.size()) &&
           global.map_event[static_cast<std::size_t>(id)] == 1;
}

void set_map_event(int id) {
    if (id > 0 && id < static_cast<int>(global.map_event.size())) global.map_event[static_cast<std::size_t>(id)] = 1;
}

// ---------------------------------------------------------------- the secret wall

void ob_cenario_parede_secret::on_create() {
    visible = false;
    cont = 0;
    if (map_event_set(map_event_id)) world().destroy(*this);
}

void ob_cenario_parede_secret::on_destroy() {
    // Rooms without that layer are allowed for. Hiding it here means that every path that destroys
    // the wall also uncovers what it hid.
    if (platform::Layer* wall = world().layer("PAREDE_SECRET")) wall->visible = false;
}

void ob_cenario_parede_secret::on_end_step() {
    // While the timer runs, the wall ignores blows. The blow is not counted here but when the
    // timer rings, so eight blows take at least about 160 frames.
    if (timer_running(timer_blow) || !breakables::hero_attack_touches(*this)) return;
    fx::play(global.sfx_parede_hit);
    sc_effect_tremor(4, 20);
    constexpr Spread puffs{-100, 100, 50, 400};
    for (int i = 0; i < 15; ++i)
        breakables::dust(breakables::spread_x(x, puffs), breakables::spread_y(y, puffs), depth - 1);
    set_timer(timer_blow, secret_wall_wait);
}

void ob_cenario_parede_secret::on_alarm(int n) {
    if (n != timer_blow) return;
    cont += 1;
    // The eighth ring passes this test, so the wall falls about 20 frames after the eighth blow
    // landed.
    if (cont < wall_blows) return;
    fx::play(global.sfx_parede_quebra);
    shatter(*this, 50, Spread{0, wall_reach, 50, 370}, true);
    set_map_event(map_event_id);
    world().destroy(*this);
}

// ---------------------------------------------------------------- walls and floors that flash

void struck_breakable::on_room_start() {
    // Looked up at room start and not in on_create, because stand() clears the id there and
    // creation code fills it in afterwards. The block has to go too, or an invisible obstacle
    // would remain.
    if (!map_event_set(map_event_id)) return;
    remove_nearest_block();
    world().destroy(*this);
}

void struck_breakable::on_alarm(int n) {
    if (n != timer_lock) return;
    // Ends the flash and the lock together, so the piece can be struck again as soon as it stops
    // being white.
    pisca = 0;
    levando_dano = 0;
}

void struck_breakable::stand(double at_depth) {
    map_event_id = 0;  // only creation code gives a wall or floor its entry
    image_index = 0;
    image_speed = 0;
    depth = at_depth;
}

void struck_breakable::count_blow() {
    // Callers must check levando_dano first; this method counts without asking. With a lock of 10
    // frames, eight blows need at least about 70 frames from first to last.
    pisca = 1;
    cont += 1;
    levando_dano = 1;
    set_timer(timer_lock, flash_frames);
}

void struck_breakable::remove_nearest_block() {
    // Removes one block at most, the closest to the piece's origin, so it must be called before
    // the piece is destroyed.
    if (platform::Instance* block = world().nearest(x, y, platform::kind<ob_mask_chao_quebra>()))
        world().destroy(*block);
}

// ---------------------------------------------------------------- the breakable wall

void ob_stage_1_parede_quebra::on_create() { stand(0.4); }

void ob_stage_1_parede_quebra::on_end_step() {
    if (levando_dano == 1 || !breakables::hero_attack_touches(*this)) return;
    count_blow();
    fx::play(global.sfx_parede_hit);
    sc_effect_tremor(4, 20);
    shatter(*this, 30, Spread{0, wall_reach, 0, 388}, false);
}

void ob_stage_1_parede_quebra::on_step() {
    // The count grows at the end of a step, so the wall falls in a later step, after the eighth
    // blow has had its own sound and dust.
    if (cont < wall_blows) return;
    fx::play(global.sfx_parede_quebra);
    sc_effect_tremor(8, 20);
    shatter(*this, 50, Spread{0, wall_reach, 30, 370}, true);
    set_map_event(map_event_id);
    remove_nearest_block();
    // A padlock chest ignores blows while this mark is 1; clearing it lets the chests of the room
    // be opened.
    world().for_each<ob_bau>([](ob_bau& chest) { chest.atras_parede = 0; });
    world().destroy(*this);
}

void ob_stage_1_parede_quebra::on_draw() { draw_with_flash(*this); }

// ---------------------------------------------------------------- the cave floor

void ob_stage_1_chao_quebra_cave::on_create() { stand(1); }

void ob_stage_1_chao_quebra_cave::on_end_step() {
    if (levando_dano == 1 || !hero_air_smashes() || !breakables::hero_attack_touches(*this)) return;
    fx::play(global.sfx_parede_hit);
    sc_effect_tremor(10, 20);
    // Every piece counts the blow and locks itself, the struck one included. A second piece
    // touched by the same smash finds its lock already set, so one smash adds 1 to each piece, not
    // 2.
    world().for_each<ob_stage_1_chao_quebra_cave>([](ob_stage_1_chao_quebra_cave& piece) { piece.count_blow(); });
}

void ob_stage_1_chao_quebra_cave::on_step() {
    // Five puffs on each step of the flash, for every piece, so dust keeps pouring while the floor
    // is white.
    if (pisca == 1) shatter(*this, 5, Spread{0, 343, 0, 220}, false);
    if (cont < wall_blows) return;
    fx::play(global.sfx_parede_quebra);
    sc_effect_tremor(8, 20);
    // The entry set is that of the piece that gets here first. Each piece checks its own id on the
    // next visit, so the pieces of one floor must share an id to stay gone together.
    set_map_event(map_event_id);
    remove_nearest_block();
    world().for_each<ob_stage_1_chao_quebra_cave>([](ob_stage_1_chao_quebra_cave& piece) {
        shatter(piece, 15, Spread{0, wall_reach, 30, 370}, true);
        piece.world().destroy(piece);
    });
}

void ob_stage_1_chao_quebra_cave::on_draw() { draw_with_flash(*this); }

// ---------------------------------------------------------------- the fallen trunk

void ob_stage_1_tronco_quebra::on_room_start() {
    if (!map_event_set(map_event_id)) return;
    // Clears all the blocks of this kind in the room, where the walls and the cave floor take just
    // the nearest.
    world().destroy_all(platform::kind<ob_mask_chao_quebra>());
    world().destroy(*this);
}

void ob_stage_1_tronco_quebra::on_end_step() {
    // There is no count and no lock: a single air smash is enough.
    if (!hero_air_smashes() || !breakables::hero_attack_touches(*this)) return;
    sc_effect_tremor(8, 20);
    const platform::SpriteId chips = fx::sprite("sp_stage_1_tronco_ped");
    constexpr Spread spread{-100, 100, -50, 50};
    world().for_each<ob_stage_1_tronco_quebra>([&](ob_stage_1_tronco_quebra& trunk) {
        for (int i = 0; i < 20; ++i) {
            breakables::dust(breakables::spread_x(trunk.x, spread), breakables::spread_y(trunk.y, spread),
                             trunk.depth - 1);
            breakables::debris(breakables::spread_x(trunk.x, spread), trunk.y, trunk.depth - 1, chips);
        }
    });
    fx::play(global.sfx_madeira_quebra);
    set_map_event(map_event_id);
    // The trunks go last, since the loop above needs their positions and this instance is among
    // them.
    world().destroy_all(platform::kind<ob_mask_chao_quebra>());
    world().destroy_all(platform::kind<ob_stage_1_tronco_quebra>());
}

void register_breakable_wall_kinds(platform::KindRegistry& reg) {
    // The secret wall is drawn by its room's false-wall layer, not by itself.
    reg.add<ob_cenario_parede_secret>("ob_cenario_parede_secret").sprite("sp_mask_chao");
    // Registered as the common parent of the wall and the cave floor, not as something to be
    // placed by name.
    reg.add<struck_breakable>("struck_breakable").not_nameable();
    reg.add<ob_stage_1_parede_quebra, struck_breakable>("ob_stage_1_parede_quebra").sprite("sp_stage_1_parede_quebra");
    reg.add<ob_stage_1_chao_quebra_cave, struck_breakable>("ob_stage_1_chao_quebra_cave")
        .sprite("sp_stage_1_chao_quebra_cave");
    reg.add<ob_stage_1_tronco_quebra>("ob_stage_1_tronco_quebra").sprite("sp_stage_1_tronco_quebra");
}

}  // namespace game
