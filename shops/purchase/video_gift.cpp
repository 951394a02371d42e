/*
 * Runs the timed gift from the button to the coins. The button works out readiness while drawing
 * and leaves it in premio; a press raises the menu layer and starts a short timer, whose end
 * rereads premio before pausing play and opening the notice. The marker starts the video as it is
 * created, polls it from its steps, then either books the gift and opens the reward window or
 * gives play back through fail. Readiness and countdown are worked out afresh from the gift fields
 * and clock text in global.
 */
#include "shops/purchase/video_gift.hpp"

#include <array>

#include "core/draw_text.hpp"
#include "core/draw_text_outline.hpp"
#include "core/draw_text_sprites.hpp"
#include "core/draw_text_state.hpp"
#include "core/effects_support.hpp"
#include "core/globals.hpp"
#include "core/kind_lookup.hpp"
#include "core/translation.hpp"
#include "core/view_fill.hpp"
#include "items/pickups_rewards.hpp"
#include "menus/menu_kinds_above.hpp"
#include "menus/menu_layers.hpp"
#include "menus/notice_dialog.hpp"
#include "menus/quick_toast.hpp"
#include "menus/reward_window.hpp"
#include "platform/runtime/world.hpp"
#include "platform/services/rewarded_video.hpp"
#include "save/clock_time.hpp"

namespace game {
namespace {

const platform::SpriteName button_picture{"sp_botao_presente_vidio"}, hidden_picture{"sp_null"},
    waiting_picture{"sp_load_icon"};
constexpr double waiting_speed = 0.15, video_dim = 0.7;
constexpr platform::Color label_colour = platform::make_color_rgb(53, 45, 41);
constexpr double seconds_a_day = 24 * 60 * 60;
constexpr std::size_t date_length = 10;  // "YYYY-MM-DD"
constexpr const char* day_start = " 00:00:00";
constexpr const char* video_failed = "Falha na conexão!";

// English, Portuguese and Japanese are the gift's own; the other languages read the Portuguese through the table.
struct OwnText {
    std::array<const char*, 3> own;
};
constexpr OwnText ready_label{{"Gift", "Bônus", "ギフト"}};
constexpr OwnText notice_title{{"Extra reward gift", "Recompensa extras", "エクストラギフト報酬"}};
constexpr OwnText notice_text{{
    "Watch a short video to receive extra rewards (Limit 4 daily rewards).",
    "Assista um curto vídeo para receber recompensas extras (Limite de 4 recompensas diarias).",
    "余 分 な 報 酬 （ リ ミ ッ ト 4 毎 日 の 報 酬 ）を 受 け 取 る よ う に 短 い ビ デ オ を 見 ま す。",
}};

std::string in_language(const OwnText& t) {
    // The setting is the index into own: 0 English, 1 Portuguese, 2 Japanese. With 3 nothing
    // matches and the loop falls through to the table.
    const double lang = global.linguage;
    for (std::size_t i = 0; i < t.own.size(); ++i)
        if (lang == double(i)) return t.own[i];
    return text(t.own[1]);
}

// Keeps the date part, so two times on one day compare equal; a text shorter than ten characters
// comes back whole.
std::string day_of(const std::string& clock_text) { return clock_text.substr(0, date_length); }

// presente_limit holds a count, valid for the day in presente_time. A 4 left from yesterday reads
// as 0 today without being rewritten.
double gifts_today() {
    return day_of(global.presente_time) == day_of(global.serve_time) ? global.presente_limit : 0;
}

}  // namespace

int video_gift_ready() {
    return sc_serve_time_compare(global.presente_time, global.presente_time_espera) == 1 &&
                   gifts_today() < gifts_a_day
               ? 1
               : 0;
}

std::string video_gift_countdown() {
    // The day's limit goes first, as the ordinary wait may end before the day does. Counting 86400
    // seconds from the clock day's midnight ends at the next midnight.
    if (gifts_today() >= gifts_a_day) return sc_serve_time_draw(day_of(global.serve_time) + day_start, seconds_a_day);
    return sc_serve_time_draw(global.presente_time, global.presente_time_espera);
}

void count_video_gift() {
    // Read before presente_time is overwritten: afterwards both days would match, and yesterday's
    // 4 would become 5 instead of 1.
    const double before = gifts_today();
    global.presente_time = global.serve_time;
    global.presente_limit = before + 1;
}

// ---- The button ----

void ob_botao_premio_ad::on_create() {
    premio = 0;
    image_speed = picture_speed;
    sprite_index = button_picture.find(world().sprites());
}

bool ob_botao_premio_ad::shown() const { return global.cutscene != 1 && global.menu_tela != 0; }

void ob_botao_premio_ad::on_step() {
    sprite_index = (shown() ? button_picture : hidden_picture).find(world().sprites());
}

void ob_botao_premio_ad::on_left_pressed() {
    // on_draw sets image_speed to 0 while the gift is not ready, so the speed test turns away
    // presses during the wait.
    if (!shown() || timer_running(timer_act) || global.menu_layer != menu_layer::play || image_speed <= 0) return;
    // Leaving the play layer makes further presses fail the test above while the timer runs.
    global.menu_layer = menu_layer::top;
    set_timer(timer_act, act_delay);
}

void ob_botao_premio_ad::on_alarm(int n) {
    if (n != timer_act) return;
    if (premio != 1) {
        global.menu_layer = menu_layer::play;  // the wait ran out the other way while the press was pending
        return;
    }
    // Clearing menu_tela also hides this button, through shown(). The marker's fail() later undoes
    // this, the pause and the raised layer.
    global.menu_tela = 0;
    global.pausa = 1;
    janela_create_aviso(in_language(notice_title), in_language(notice_text), "", 2, kind_named("ob_botao_aviso_confirmacao"),
                        kind_named("ob_botao_aviso_cancelando"), kind());
}

void ob_botao_premio_ad::on_draw_begin() {
    x = world().view().x + view_offset_x;
    y = world().view().y + view_offset_y;
}

void ob_botao_premio_ad::on_draw() {
    if (!shown()) return;
    draw_self();
    // Refreshed here and not in on_step, so while the button is hidden premio keeps its last
    // value.
    premio = video_gift_ready();
    std::string label;
    if (premio == 1) {
        image_speed = picture_speed;
        label = in_language(ready_label);
    } else {
        // Stops on frame 0, the frame the dark silhouette is drawn from, so the two shapes match.
        image_speed = 0;
        image_index = 0;
        fx::draw_silhouette(sprite_index, 0, x, y, image_xscale, image_yscale, platform::c_black, dim_alpha);
        label = video_gift_countdown();
    }
    draw_set_font(static_cast<platform::FontId>(global.font_medium));
    draw_set_halign(platform::HAlign::center);
    draw_text_outline(x + label_dx, y + label_dy, label, label_colour, platform::c_white, outline);
    // Alignment is shared drawing state; it goes back to left for whatever draws next.
    draw_set_halign(platform::HAlign::left);
    if (premio == 1) draw_notification_icon(x + mark_offset, y + mark_offset);
}

// ---- The gift under way ----

void ob_presente_vidio_recompensa::on_create() {
    sprite_index = waiting_picture.find(world().sprites());
    image_speed = waiting_speed;
    // A refused show is not handled here: showing_ stays false and the first step calls fail().
    showing_ = platform::rewarded_video().show();
}

void ob_presente_vidio_recompensa::on_draw_begin() {
    const platform::View& v = world().view();
    x = v.x + v.w / 2;
    y = v.y + v.h / 2;
}

void ob_presente_vidio_recompensa::on_draw() {
    if (!showing_) return;
    // The dimming goes first so that the waiting picture stays bright on top of it.
    fill_view(platform::c_black, video_dim);
    draw_self();
}

void ob_presente_vidio_recompensa::fail() {
    global.pausa = 0;
    global.menu_tela = 1;
    global.menu_layer = menu_layer::play;
    janela_create_aviso_rapido(video_failed);
    world().destroy(*this);
}

void ob_presente_vidio_recompensa::on_step() {
    if (granted_) return;
    if (!showing_) {
        fail();
        return;
    }
    platform::RewardedVideo& video = platform::rewarded_video();
    video.tick();
    const std::optional<platform::VideoOutcome> outcome = video.poll();
    if (!outcome) return;
    // Cleared before either outcome is handled, so on_destroy does not stop a video that has
    // already ended.
    showing_ = false;
    if (*outcome == platform::VideoOutcome::failed) {
        fail();
        return;
    }
    // Every outcome other than failed counts as a gift, booked before the reward window opens.
    count_video_gift();
    const std::array<RewardEntry, 1> coins{{{platform::kind<ob_item_rec_ad_coin>(), gift_ad_coins, "rec"}}};
    open_reward_window(kind(), coins);
    // The marker stays until the reward window closes: that closing gives play back and saves.
    granted_ = true;
}

void ob_presente_vidio_recompensa::on_destroy() {
    // True only when the marker is destroyed with the video still under way.
    if (showing_) platform::rewarded_video().stop();
}

}  // namespace game
