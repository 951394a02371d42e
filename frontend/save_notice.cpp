/*
 * Save problems become on-screen notices through a single presenter instance that holds the
 * waiting queue. queue_save_notice finds or creates that presenter and appends to it; registration
 * installs the function as the handler the save code calls. From then on on_step does the work: it
 * waits while a notice is open, gives play back once it has gone, opens the front entry when
 * can_show agrees, and destroys the presenter when nothing waits.
 */
#include "frontend/save_notice.hpp"

#include <algorithm>

#include "core/globals.hpp"
#include "core/kind_lookup.hpp"
#include "core/translation.hpp"
#include "frontend/title.hpp"
#include "menus/notice_dialog.hpp"
#include "platform/runtime/world.hpp"

namespace game {
namespace {

using platform::World;

constexpr const char* title_room = "ro_title";
constexpr double title_layer = 1;
constexpr double play_layer = 0;

}  // namespace

SaveNoticeText save_notice_text(SaveNotice notice) {
    switch (notice) {
        case SaveNotice::save_unreadable:
            return {"Não foi possível ler os dados salvos.", "Eles foram guardados à parte e o jogo começa do início."};
        case SaveNotice::backup_loaded:
            return {"Não foi possível ler os dados salvos.", "A cópia de segurança foi carregada."};
        case SaveNotice::cloud_unreadable:
            return {"Não foi possível ler os dados da nuvem.", "Os dados salvos neste aparelho foram carregados."};
        case SaveNotice::not_written:
            return {"Não foi possível salvar os dados.", "Os dados salvos antes foram mantidos."};
    }
    // Reached only by a value outside the listed notices; it gives two empty lines, not null
    // pointers.
    return {"", ""};
}

// Persistent, so the queue outlives a change of room while it waits for a moment that can_show
// accepts.
void ob_aviso_dados::on_create() { persistent = true; }

// At the title once its data loading is over and its buttons are up; in play while the hero is free. Never
// over another notice.
bool ob_aviso_dados::can_show() const {
    const World& w = world();
    if (w.exists<ob_janela_aviso>()) return false;
    if (w.room() == title_room) return global.menu_layer == title_layer && w.exists<ob_title_botao_parent>();
    return w.exists(global.hero) && global.menu_layer == play_layer && global.menu_tela == 1 && global.pausa == 0 &&
           global.cutscene == 0;
}

void ob_aviso_dados::show(SaveNotice notice) {
    paused_play = world().room() != title_room;
    if (paused_play) {
        // can_show admits play only with pausa 0, menu_tela 1 and the play layer, so
        // give_play_back can restore those fixed values and no old ones need saving.
        global.pausa = 1;
        global.menu_tela = 0;
    }
    const SaveNoticeText t = save_notice_text(notice);
    const ob_janela_aviso* n = janela_create_aviso(text("Aviso!"), text(t.line_1), text(t.line_2), 1,
                                                   kind_named("ob_botao_aviso_confirma"), platform::no_kind, kind());
    shown = n ? n->id() : platform::noone;
}

// The notice leaves the input layer as it found it outside the title: play takes it back here.
void ob_aviso_dados::give_play_back() {
    if (!paused_play) return;
    paused_play = false;
    global.pausa = 0;
    global.menu_tela = 1;
    global.menu_layer = play_layer;
}

void ob_aviso_dados::on_step() {
    // The order matters with two notices queued in play: play is given back first, so can_show
    // finds pausa 0 and menu_tela 1 again and the second can open in this same step.
    if (shown != platform::noone) {
        if (world().exists(shown)) return;
        shown = platform::noone;
        give_play_back();
    }
    if (pending.empty()) {
        world().destroy(*this);
        return;
    }
    if (!can_show()) return;
    show(pending.front());
    pending.pop_front();
}

void queue_save_notice(SaveNotice notice) {
    if (!World::has_current()) return;
    World& w = World::current();
    auto* presenter = w.first<ob_aviso_dados>();
    if (!presenter) presenter = w.create_depth<ob_aviso_dados>(0, 0, 0);
    if (!presenter) return;
    // Only waiting entries count as duplicates. A notice already on screen has left the queue, so
    // the same one can be queued again behind it.
    if (std::find(presenter->pending.begin(), presenter->pending.end(), notice) == presenter->pending.end())
        presenter->pending.push_back(notice);
}

void register_save_notice_kinds(platform::KindRegistry& reg) {
    reg.add<ob_aviso_dados, ob_render>("ob_aviso_dados").not_nameable();
    set_save_notice_handler(queue_save_notice);
}

}  // namespace game
