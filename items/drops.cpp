/*
 * Runs the life of an item lying in the world, from the roll of its rank to its fading out after
 * collection. Every drop kind uses the same class and finds its row by the kind's name. Creation
 * turns that row into an item key, each step moves the drop, and the end step tests contact with
 * the hero. Flags on the instance carry the state between them: kik and kik2 mark the bounces,
 * pode_pegar opens collection and sumir starts the fade. The step also refreshes inv_cheio, which
 * the end step and the drawing read.
 */
#include "items/drops.hpp"

#include <array>
#include <memory>
#include <unordered_map>

#include "core/effects.hpp"
#include "core/effects_objects.hpp"
#include "core/effects_support.hpp"
#include "core/globals.hpp"
#include "core/ground.hpp"
#include "items/bag.hpp"
#include "items/catalogue.hpp"
#include "items/drops_table.hpp"
#include "items/item_data.hpp"
#include "items/item_pictures.hpp"
#include "items/item_services.hpp"
#include "items/pickups_hooks.hpp"
#include "core/required_hook.hpp"
#include "platform/runtime/world.hpp"

namespace game {
namespace {

using platform::KindId;

constexpr double drop_scale = 0.6;
constexpr double gravity = 0.3;
constexpr double first_bounce = 4, second_bounce = 2;  // highest upward speed of each bounce
// From full opacity, 25 steps bring alpha to about zero and the 26th, at about -0.04, destroys the
// drop.
constexpr double fade_rise = 2, fade_step = 0.04;
// Steps of 0.04 leave rounding dust at zero: the 25th step must not count as below it.
constexpr double faded_below = -1e-9;
constexpr int sparkle_every = 24;
constexpr double out_of_room_margin = 64;  // below the room's bottom by this much, a drop is out of sight
constexpr double sparkle_dx = 30, sparkle_dy = 31;
constexpr platform::Color full_tint = platform::make_color_rgb(255, 0, 0);
constexpr double full_tint_alpha = 0.8;

// A drop kind's row, by the kind's name.
const DropKind* row_named(const std::string& name) {
    // Built on the first call. The pointers stay valid because drop_kinds() returns one static
    // table that is not changed afterwards.
    static const std::unordered_map<std::string, const DropKind*> rows = [] {
        std::unordered_map<std::string, const DropKind*> out;
        for (const DropKind& row : drop_kinds()) out[row.kind] = &row;
        return out;
    }();
    const auto found = rows.find(name);
    return found == rows.end() ? nullptr : found->second;
}

// The fragments by attribute (hp, atk, def, tec) and rank 1..3: materials 36 to 47.
constexpr std::array<std::array<const char*, 3>, 4> fragments{{
    {"ob_item_mate_36", "ob_item_mate_40", "ob_item_mate_44"},
    {"ob_item_mate_37", "ob_item_mate_41", "ob_item_mate_45"},
    {"ob_item_mate_38", "ob_item_mate_42", "ob_item_mate_46"},
    {"ob_item_mate_39", "ob_item_mate_43", "ob_item_mate_47"},
}};
// Attribute must be 0 to 3 and rank 1 to 3. Attribute 2 (def) at rank 3 reads fragments[2][2],
// ob_item_mate_46.
const char* fragment_piece(const FragmentRoll& r) {
    return fragments[static_cast<std::size_t>(r.attribute)][static_cast<std::size_t>(r.rank - 1)];
}

struct RankChance {
    int rank;
    double percent;
};
constexpr std::array<RankChance, 4> equipment_rank_chances{{{5, 1}, {4, 6}, {3, 11}, {2, 17}}};

// The Portuguese name of a definition: its kind's name table at its item_id.
std::string portuguese_name(const ItemDefinition& def) {
    // Gives an empty name when the kind has no table or the item_id lies outside it.
    for (const NameTable& t : item_data().names)
        if (t.kind == def.type && def.item_id >= 0 && static_cast<std::size_t>(def.item_id) < t.name.size())
            return t.name[static_cast<std::size_t>(def.item_id)];
    return "";
}

}  // namespace

FragmentRoll roll_fragment(platform::Random& random) {
    FragmentRoll r;
    // The bound is inclusive: 3 has to come up for tec to be drawn.
    r.attribute = static_cast<int>(random.integer(3));
    // The rank 2 test draws a new number and runs only when rank 3 failed, so rank 2 comes up in
    // 85 % of 30 %, that is 25.5 %, and rank 1 in 59.5 %.
    if (random.real(100) < 15)
        r.rank = 3;
    else if (random.real(100) < 30)
        r.rank = 2;
    return r;
}

KindId sc_item_pedra_drop(platform::Random& random) {
    const char* piece = fragment_piece(roll_fragment(random));
    // Kinds are looked up in the running world, so without one there is no kind to give.
    return platform::World::has_current() ? platform::World::current().kinds().find(piece) : platform::no_kind;
}

KindId sc_item_pedra_icon_sorteio(platform::Random& random) {
    // An item key is wanted here, not a drop kind: ob_item_mate_47 becomes ob_item_mate_47_icon.
    return item_key_named(std::string(fragment_piece(roll_fragment(random))) + "_icon");
}

int roll_equipment_rank(platform::Random& random) {
    // The highest rank is tried first, and each chance applies only to what the earlier ones left.
    // The real shares are 1 % for rank 5, 5.94 % for rank 4, about 10.2 % for rank 3, 14.1 % for
    // rank 2 and 68.7 % for rank 1. Reordering the table changes them.
    for (const RankChance& c : equipment_rank_chances)
        if (random.real(100) < c.percent) return c.rank;
    return 1;
}

void ob_item_drop_parent::on_create() {
    image_xscale = image_yscale = drop_scale;
    fx::play(global.sfx_item_create);
    const DropKind* found = row_named(world().kinds().name(kind()));
    // A kind without a row, such as the parent itself, keeps the default fields and carries no
    // item.
    if (!found) return;
    const DropKind& row = *found;
    // A row of rank 0 rolls now, once per drop. A roll of 3 for ob_item_arma_06_icon gives
    // ob_item_arma_06_icon3.
    const int added_rank = row.rank == 0 ? roll_equipment_rank(world().random()) : row.rank;
    item_drop = item_key_named(piece_definition_name(row.piece, added_rank));
    if (const ItemDefinition* def = item_definition(item_drop)) {
        item_name = portuguese_name(*def);
        rank = def->rank;
        type = def->type;
    }
}

void ob_item_drop_parent::on_alarm(int n) {
    if (n != timer_sparkle) return;
    platform::Random& random = world().random();
    const double dx = random.range(-sparkle_dx, sparkle_dx), dy = random.range(-sparkle_dy, sparkle_dy);
    fx::create(platform::kind<ob_efeito_brilho>(), x + dx, y + dy, depth);
}

void ob_item_drop_parent::on_step() {
    platform::World& w = world();
    // Looks one pixel below, so a drop resting on the ground counts as landed without overlapping
    // it.
    const bool on_ground = w.place_meeting(*this, x, y + 1, platform::kind<ob_chao>()) != nullptr;
    if (!on_ground)
        yvel += gravity;
    else
        xvel = yvel = 0;

    // The alarm does not start itself again; this does, once it has run out.
    if (!timer_running(timer_sparkle)) set_timer(timer_sparkle, sparkle_every);

    // Asked again at each step, so the drop becomes collectable as soon as the bag gains room.
    inv_cheio = sc_inv_drop_check(item_drop) ? 0 : 1;

    // Kept apart from yvel because the ground branches reset that speed.
    double rise = 0;
    if (sumir == 1) {
        rise = fade_rise;
        image_alpha -= fade_step;
        if (image_alpha < faded_below) {
            w.destroy(*this);
            // Leaves at once, so that a destroyed drop is neither moved nor destroyed a second
            // time below.
            return;
        }
    }

    if (on_ground) {
        platform::Random& random = w.random();
        // The first landing starts one bounce and the second another, each with a random upward
        // speed. A drop created on the ground loses its starting speed and goes straight to the
        // first bounce.
        if (kik == 0) {
            yvel = -random.range(0, first_bounce);
            kik = 1;
        } else if (kik2 == 0) {
            yvel = -random.range(0, second_bounce);
            kik2 = 1;
            // Collection opens as the second bounce starts, not when it ends, so the hero cannot
            // take the drop during its first fall.
            pode_pegar = 1;
        } else {
            xvel = yvel = 0;
        }
    }

    x += xvel;
    y += yvel - rise;
    // Fallen out of the room, it can never be reached again.
    if (y > w.room_height() + out_of_room_margin) w.destroy(*this);
}

// Contact with the hero, after every move of the frame.
void ob_item_drop_parent::on_end_step() {
    if (pode_pegar != 1) return;
    platform::World& w = world();
    if (!w.place_meeting(*this, x, y, global.hero)) return;
    if (inv_cheio == 1) {
        if (auto* toast = filled(item_services().quick_toast, "items: quick_toast")) toast("Mochila cheia.");
        return;
    }
    // When the bag refuses the item, the drop stays as it was and tries again on the next frame of
    // contact.
    if (!sc_inv_add_item(item_drop, quant, item_lv, item_xp)) return;
    if (auto* popup = filled(pickup_hooks().collect_popup, "items: collect_popup"))
        popup(*this, item_name, sprite_index, rank, quant, type);
    sc_effect_ring(*this);
    // The fade starts with the next step. Clearing pode_pegar keeps the hero, still touching the
    // drop, from receiving the item again meanwhile.
    sumir = 1;
    pode_pegar = 0;
}

void ob_item_drop_parent::on_draw() {
    draw_self();
    if (inv_cheio == 1)
        fx::draw_silhouette(sprite_index, 0, x, y, drop_scale, drop_scale, full_tint, full_tint_alpha);
}

void register_drop_kinds(platform::KindRegistry& reg) {
    reg.add<ob_item_drop_parent>("ob_item_drop_parent").not_nameable();
    const KindId parent = platform::kind<ob_item_drop_parent>();
    for (const DropKind& row : drop_kinds()) {
        // The factory is the same for each row; only the registered name leads on_create back to
        // the right one.
        const KindId id = reg.add_raw(row.kind, parent, [] { return std::make_unique<ob_item_drop_parent>(); });
        // The picture belongs to the piece, so it does not show which rank was rolled.
        platform::KindRegistry::Builder(reg, id).sprite(item_picture_name(row.piece));
    }
}

ob_item_drop_parent* create_drop(KindId drop_kind, double x, double y, double depth, double quant) {
    if (!platform::World::has_current()) return nullptr;
    platform::World& w = platform::World::current();
    // The parent is refused by name because it has no row and would carry no item.
    if (drop_kind == platform::kind<ob_item_drop_parent>() ||
        !w.kinds().is_a(drop_kind, platform::kind<ob_item_drop_parent>()))
        return nullptr;
    // on_create does not write quant, so the amount set here is kept.
    platform::Instance* made = w.create_depth(
        drop_kind, x, y, depth, [quant](platform::Instance& i) { static_cast<ob_item_drop_parent&>(i).quant = quant; });
    return static_cast<ob_item_drop_parent*>(made);
}

}  // namespace game
