/*
 * Opens chests at one blow and remembers them by id in global.map_item, with a count for each
 * region in global.map_item_cont. The blow marks the chest as opened at once, and timers then
 * carry it through recording, movement and the release of its content. The padlock chest hops and
 * lands before it opens; the gold chest waits a moment and adds a gold burst of its own. When a
 * room starts, a chest already recorded is shown open and gives nothing more.
 */
#include "world/chests.hpp"

#include <cstddef>

#include "core/effects.hpp"
#include "core/effects_objects.hpp"
#include "core/effects_support.hpp"
#include "core/globals.hpp"
#include "core/ground.hpp"
#include "core/helpers_math.hpp"
#include "core/hero_body.hpp"
#include "items/drops.hpp"
#include "items/pickups.hpp"
#include "platform/runtime/world.hpp"
#include "world/breakable_walls.hpp"
#include "world/breakables_effects.hpp"

namespace game {
namespace {

constexpr int hop_frames = 20;
constexpr double hop_speed = 2;
constexpr int gold_open_frames = 10;
constexpr int gold_sparkle_frames = 20;
constexpr double mouth_y = -20;  // the content comes out this far above the chest's origin

// Id 0 is a real chest here, unlike entry 0 of global.map_event. Ids outside the list are never
// recorded, so such a chest is closed again on the next visit.
bool chest_id_valid(int id) { return id >= 0 && id < static_cast<int>(global.map_item.size()); }

// The region whose count a chest adds to; none outside the regions with chests.
bool region_counts(int region) { return region >= 1 && region < static_cast<int>(global.map_item_cont.size()); }

}  // namespace

bool chest_opened(int id) { return chest_id_valid(id) && global.map_item[static_cast<std::size_t>(id)] == 1; }

void record_chest_opened(int id) {
    // The check for an earlier opening keeps the region's count from rising twice for one id.
    if (!chest_id_valid(id) || chest_opened(id)) return;
    global.map_item[static_cast<std::size_t>(id)] = 1;
    const int region = static_cast<int>(global.map_stage);
    // A chest in a region without a count is still recorded as opened; just the total is left
    // alone.
    if (region_counts(region)) global.map_item_cont[static_cast<std::size_t>(region)] += 1;
}

bool behind_secret_wall(const platform::Instance& self) {
    return self.world().place_meeting(self, self.x, self.y, platform::kind<ob_cenario_parede_secret>()) != nullptr;
}

// ---------------------------------------------------------------- both chests

void chest_base::on_room_start() {
    world_chest::on_room_start();
    // Comes after on_create, which has set the chest closed, so the recorded state has the last
    // word.
    if (chest_opened(map_item_id)) show_open();
}

void chest_base::show_open() {
    // With abriu at 1 the end step ignores blows, so the content cannot be released again.
    abriu = 1;
    image_index = open_frame_;
    image_speed = 0;
}

void chest_base::release_content() {
    const platform::KindId content = drop_item.resolve(world().kinds());
    // A chest whose content names no kind opens empty.
    if (content == platform::no_kind) return;
    // The contents that carry a quantity: an item drop and the gold burst.
    platform::Instance* made = world().create(content, x, y + mouth_y, "Instances");
    if (auto* drop = dynamic_cast<ob_item_drop_parent*>(made))
        drop->quant = drop_quant;
    else if (auto* gold = dynamic_cast<ob_gold_colect*>(made))
        gold->quant = drop_quant;
}

// ---------------------------------------------------------------- the padlock chest

void ob_bau::on_create() {
    image_index = 0;
    image_speed = 0;
    abriu = 0;
    atras_parede = 0;
}

void ob_bau::on_step() {
    // Hidden, but not switched off: the rest of the step still runs.
    visible = global.hero_especial != 1;
    // A mark made while a secret wall stands stays until no secret wall is left.
    if (world().count(platform::kind<ob_cenario_parede_secret>()) == 0)
        atras_parede = 0;
    else if (behind_secret_wall(*this))
        atras_parede = 1;
    if (timer_running(timer_hop)) {
        const HeroBody* hero = the_hero();
        // Tilts one degree per step during the rise, the direction depending on the hero's side;
        // landing sets the angle back to 0.
        if (hero) image_angle += hero->x < x ? -1 : 1;
    }
    // The opening animation stops on its last picture.
    if (image_speed > 0 && image_index >= open_frame_) {
        image_index = open_frame_;
        image_speed = 0;
    }
}

void ob_bau::on_end_step() {
    // abriu is tested here and set below in the same call, so an attack box that stays over the
    // chest for several frames opens it once.
    if (atras_parede == 1 || abriu == 1 || !breakables::hero_attack_touches(*this)) return;
    sc_effect_hit(*this);
    fx::play_unless_playing(global.sfx_bau_hit);
    // At speed 2 for 20 frames the chest rises about 40 units, then falls for as long, so the
    // content comes out some 40 frames after the blow.
    vspeed = -hop_speed;
    set_timer(timer_hop, hop_frames);
    set_timer(timer_record, 1);
    abriu = 1;
}

void ob_bau::on_alarm(int n) {
    switch (n) {
    case timer_record:
        record_chest_opened(map_item_id);
        break;
    case timer_hop:
        if (image_angle != 0) image_angle += image_angle > 0 ? -1 : 1;
        vspeed = hop_speed;
        set_timer(timer_landing, hop_frames);
        break;
    case timer_landing:
        vspeed = 0;
        y = ystart;  // back where it stood, whatever the frames of the hop made of it
        image_angle = 0;
        world().create<ob_cadeado>(x - 21, y - 16, "Instances");
        // Starts the opening animation; on_step stops it at open_frame_.
        image_speed = 0.2;
        fx::play_unless_playing(global.sfx_bau_open);
        release_content();
        break;
    default:
        break;
    }
}

// ---------------------------------------------------------------- the padlock

void ob_cadeado::on_create() {
    vspeed = 1;
    depth = 0.4;
}

void ob_cadeado::on_step() {
    // From full opacity the padlock fades out in about 100 steps, and is then destroyed whether or
    // not it reached the ground.
    image_alpha -= 0.01;
    image_angle += 1;
    // Looks one unit below, so the padlock stops on the ground and not inside it; once stopped, it
    // skips the test.
    if (vspeed != 0 && world().place_meeting(*this, x, y + 1, platform::kind<ob_chao>())) vspeed = 0;
    if (image_alpha <= 0) world().destroy(*this);
}

// ---------------------------------------------------------------- the gold chest

void ob_bau_ouro::on_create() {
    abriu = 0;
    image_index = 0;
    image_speed = 0;
}

void ob_bau_ouro::on_step() {
    // Rearms the timer each time it has rung, which keeps the sparkles coming until the chest is
    // opened.
    if (abriu == 0 && !timer_running(timer_sparkle)) set_timer(timer_sparkle, gold_sparkle_frames);
    visible = global.hero_especial != 1;
}

void ob_bau_ouro::on_end_step() {
    // Tests the overlap with the wall at the moment of the blow, where the padlock chest relies on
    // its stored mark.
    if (abriu == 1 || behind_secret_wall(*this) || !breakables::hero_attack_touches(*this)) return;
    sc_effect_hit(*this);
    fx::play_unless_playing(global.sfx_bau_hit);
    image_index = 1;
    abriu = 1;
    set_timer(timer_open, gold_open_frames);
}

void ob_bau_ouro::on_alarm(int n) {
    if (n == timer_sparkle) {
        // No sparkle while a secret wall covers the chest; the timer is still rearmed, so they
        // begin once the wall is gone.
        if (behind_secret_wall(*this)) return;
        constexpr breakables::Spread spread{-97, 97, -77, 20};
        if (platform::Instance* s = fx::create(platform::kind<ob_efeito_brilho>(), breakables::spread_x(x, spread),
                                               breakables::spread_y(y, spread), depth - 1))
            s->sprite_index = fx::sprite("sp_efeito_brilho_2");
        return;
    }
    if (n != timer_open) return;
    record_chest_opened(map_item_id);
    release_content();
    // This burst comes on top of the placed content, even when that content is gold too.
    if (auto* gold = world().create<ob_gold_colect>(x, y + mouth_y, "Instances")) gold->quant = 1;
}

void ob_bau_ouro::on_draw() {
    draw_self();
    if (abriu == 1) return;
    // The glow is the picture's third frame over the closed chest.
    const double own = image_index;
    // Borrowed for the glow and restored below; otherwise the closed chest itself would be drawn
    // with this frame next time.
    image_index = 2;
    fx::draw_like(*this, platform::c_white, wave(0.4, 0.5, 2, 0));
    image_index = own;
}

void register_chest_kinds(platform::KindRegistry& reg) {
    reg.add<ob_bau>("ob_bau").sprite("sp_bau");
    reg.add<ob_bau_ouro>("ob_bau_ouro").sprite("sp_bau_ouro");
    reg.add<ob_cadeado>("ob_cadeado").sprite("sp_cadeado");
}

}  // namespace game
