#include "frontend/reset_save_overlay.hpp"

#include "core/globals.hpp"
#include "core/later_timer.hpp"
#include "core/translation.hpp"
#include "frontend/data_overlay_draw.hpp"
#include "frontend/title.hpp"
#include "frontend/title_data_loading.hpp"
#include "menus/menu_kinds_above.hpp"
#include "menus/notice_dialog.hpp"
#include "platform/runtime/world.hpp"
#include "save/save_data.hpp"
#include "save/save_reset.hpp"

namespace game {
namespace {
constexpr double picture_speed = 0.3;
constexpr double held_layer = 5;
constexpr double title_layer = 1;
constexpr int after_load_save = 90;  // the wait the load's save arms

// The reset and the load arm timer 1 themselves; one armed from timer 0's handler would lose this frame.
void keep_wait_of_this_frame(platform::Instance& self, int timer) {
    if (self.timer_running(timer)) self.alarm[static_cast<std::size_t>(timer)] += 1;
}
}  // namespace

void ob_reset_save::on_create() {
    global.menu_layer = held_layer;
    resete_completo = 0;
    if (auto* notice = world().first<ob_janela_aviso>()) notice->request_close();
    world().destroy_all(platform::kind<ob_title_botao_parent>());
    image_speed = picture_speed;
    set_timer(0, reset_at);
}

void ob_reset_save::on_alarm(int n) {
    switch (n) {
        case 0:
            sc_reset_save_data(*this);
            keep_wait_of_this_frame(*this, 1);
            break;
        case 1:
            arm_later_timer(*this, resete_completo == 0 ? 2 : 3, resete_completo == 0 ? load_wait : hand_over_wait);
            break;
        case 2:
            // A load that fails saves nothing and so arms nothing: the title would wait for its buttons for
            // ever. It goes on with what is in memory, as after a load.
            if (sc_load_data(*this) == LoadOutcome::failed || !timer_running(1)) set_timer(1, after_load_save);
            resete_completo = 1;
            break;
        case 3:
            world().create_depth<ob_title_carregando_dados>(loading_x, loading_y, depth - 1);
            global.menu_layer = title_layer;
            world().destroy(*this);
            break;
        default: break;
    }
}

void ob_reset_save::on_draw() { draw_data_overlay(*this, text("Deletando dados,  por favor aguarde...")); }

void register_reset_save_kinds(platform::KindRegistry& reg) {
    menu_kinds_above().reset_save = reg.add<ob_reset_save, ob_render>("ob_reset_save").sprite("sp_load_icon").id();
}

}  // namespace game
