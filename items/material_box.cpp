/*
 * Spends a material box, draws its content at once and then stages the result as an animation.
 * open_material_box hands the drawn key to the animation object, which carries it unchanged until
 * its reward timer opens the reward window and destroys the object. The pictures shown meanwhile
 * come from separate random draws and have no bearing on the result.
 */
#include "items/material_box.hpp"

#include <cstddef>

#include "core/effects.hpp"
#include "core/draw_text_sprites.hpp"
#include "core/effects_support.hpp"
#include "core/globals.hpp"
#include "core/script_caller.hpp"
#include "core/ui_sound.hpp"
#include "items/bag.hpp"
#include "items/catalogue.hpp"
#include "items/item_services.hpp"
#include "items/reward_windows.hpp"
#include "core/required_hook.hpp"
#include "platform/runtime/world.hpp"

namespace game {
namespace {

using Contents = std::array<std::string_view, 6>;

// Each box names its six materials one by one.
constexpr std::array<Contents, 5> box_contents{{
    {"ob_item_mate_36_icon", "ob_item_mate_37_icon", "ob_item_mate_38_icon", "ob_item_mate_39_icon",
     "ob_item_mate_40_icon", "ob_item_mate_41_icon"},
    {"ob_item_mate_42_icon", "ob_item_mate_43_icon", "ob_item_mate_44_icon", "ob_item_mate_45_icon",
     "ob_item_mate_46_icon", "ob_item_mate_47_icon"},
    {"ob_item_mate_48_icon", "ob_item_mate_49_icon", "ob_item_mate_50_icon", "ob_item_mate_51_icon",
     "ob_item_mate_52_icon", "ob_item_mate_53_icon"},
    {"ob_item_mate_54_icon", "ob_item_mate_55_icon", "ob_item_mate_56_icon", "ob_item_mate_57_icon",
     "ob_item_mate_58_icon", "ob_item_mate_59_icon"},
    {"ob_item_mate_60_icon", "ob_item_mate_61_icon", "ob_item_mate_62_icon", "ob_item_mate_63_icon",
     "ob_item_mate_64_icon", "ob_item_mate_65_icon"},
}};

// The same six pictures for every box, so that none tells which material comes.
constexpr std::array<std::string_view, 6> cycled_pictures{
    "sp_item_mate_36_icon", "sp_item_mate_37_icon", "sp_item_mate_38_icon",
    "sp_item_mate_39_icon", "sp_item_mate_40_icon", "sp_item_mate_41_icon"};
constexpr std::string_view sparkle_picture = "sp_efeito_brilho";

// The upper bound of integer() is included, so 5 yields an index from 0 to 5, one for each entry
// of the six-element arrays.
std::size_t one_in_six() {
    return static_cast<std::size_t>(platform::World::current().random().integer(5));
}

}  // namespace

// The enum value is the row number: fragments_low is row 0 with materials 36 to 41, rank_5 is row
// 4 with 60 to 65. A new box needs its enum value and its row at the same position.
const Contents& material_box_contents(MaterialBox box) { return box_contents[static_cast<std::size_t>(box)]; }

void open_material_box(MaterialBox box) {
    sc_inv_remove_item(script_item(), 1);
    if (auto* destroy = filled(item_services().destroy_descriptions, "items: destroy_descriptions")) destroy();
    platform::World& w = platform::World::current();
    // Without a calling instance the animation is created at depth 0.
    const platform::Instance* self = script_caller();
    const platform::KindId drawn = item_key_named(material_box_contents(box)[one_in_six()]);
    w.create_depth<ob_item_manual_sordido_animacao>(
        w.view().x + ob_item_manual_sordido_animacao::centre_x, w.view().y + ob_item_manual_sordido_animacao::centre_y,
        self ? self->depth : 0, [drawn](platform::Instance& a) {
            // on_create leaves item alone, so the drawn key holds whether this runs before or
            // after it.
            static_cast<ob_item_manual_sordido_animacao&>(a).item = drawn;
        });
}

void ob_item_manual_sordido_animacao::on_create() {
    global.menu_layer = menu_layer;
    scala = 1;
    alpha_brilho = 0;
    // sp is still empty at creation; the first picture arrives one frame later and is replaced
    // every 6 frames until the reward timer ends the run at 60.
    set_timer(timer_picture, 1);
    set_timer(timer_reward, run_frames);
    sc_effect_ring(*this);
    sc_effect_brilho_01(*this, 20, fx::sprite(sparkle_picture));
}

void ob_item_manual_sordido_animacao::on_alarm(int n) {
    if (n == timer_picture) {
        sp = fx::sprite(cycled_pictures[one_in_six()]);
        play_ui_sound(ui_sound_tap);
        set_timer(timer_picture, picture_frames);
    } else if (n == timer_reward) {
        // The entry is a local, so the span passed on is valid only during this call.
        const RewardEntry drawn{item, 1, "mate"};
        janela_create_recompensa(*this, std::span(&drawn, 1));
        world().destroy(*this);
    }
}

void ob_item_manual_sordido_animacao::on_step() {
    // Over 60 frames the scale goes from 1 to about 1.6 and the white overlay from 0 to about 0.6.
    scala += growth;
    alpha_brilho += growth;
    sc_effect_brilho_02(*this, 1, fx::sprite(sparkle_picture));
}

void ob_item_manual_sordido_animacao::on_draw_begin() {
    // Taken again from the view before each draw, so the picture stays centred when the view
    // moves: 384 and 216 are half of 768 and 432.
    x = world().view().x + centre_x;
    y = world().view().y + centre_y;
}

void ob_item_manual_sordido_animacao::on_draw() {
    const platform::View& v = world().view();
    // The order matters: the dimming covers the scene, the picture goes on top, and the white
    // silhouette at the same place and scale whitens only the picture.
    fx::draw_rect(v.x, v.y, v.x + dim_width, v.y + dim_height, platform::c_black, dim_alpha);
    draw_sprite_ext(sp, 0, x, y, scala, scala, 0, platform::c_white, 1);
    fx::draw_silhouette(sp, 0, x, y, scala, scala, platform::c_white, alpha_brilho);
}

void register_material_box_kinds(platform::KindRegistry& reg) {
    reg.add<ob_item_sortido_animacao_parent, ob_render>("ob_item_sortido_animacao_parent");
    reg.add<ob_item_manual_sordido_animacao, ob_item_sortido_animacao_parent>("ob_item_manual_sordido_animacao");
}

}  // namespace game
