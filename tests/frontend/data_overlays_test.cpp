// Deleting the saved data from the title, frame by frame from the notice's "Deletar" to the title's buttons, and
// the repair that deletes the packs and sends the game to the updater.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "assets/asset_manifest.hpp"
#include "core/globals.hpp"
#include "core/kind_lookup.hpp"
#include "core/translation.hpp"
#include "frontend/repair_overlay.hpp"
#include "frontend/reset_save_overlay.hpp"
#include "frontend/title.hpp"
#include "frontend/title_data_loading.hpp"
#include "menus/notice_dialog.hpp"
#include "platform/services/cloud_slot.hpp"
#include "save/save_data.hpp"
#include "tests/support/test_world.hpp"

namespace {

using game::global;
using platform::InputEvent;
using test_support::ScopedWorkingDirectory;
using test_support::TestWorld;

const platform::FileFolder& work() { return platform::working_directory(); }

struct DeleteRun {
    ScopedWorkingDirectory dir{"data_overlays_test"};
    platform::LocalCloudSlot cloud{platform::working_directory(), true};
    TestWorld tw;

    DeleteRun() {
        platform::set_cloud_slot(&cloud);
        tw.boot();
    }
    ~DeleteRun() { platform::set_cloud_slot(nullptr); }
    platform::World& w() { return *tw.world; }
    int title_buttons() { return w().count(platform::kind<game::ob_title_botao_parent>()); }

    // The title with its buttons, over a save whose prologue is done.
    void title_with_progress() {
        global.cena[0] = 1;
        platform::Instance caller;
        ASSERT_TRUE(game::sc_save_data(caller));
        ASSERT_TRUE(tw.enter("ro_title"));
        for (int f = 0; f < 400 && title_buttons() < 4; ++f) tw.frames(1);
        ASSERT_EQ(title_buttons(), 4);
        ASSERT_EQ(global.cena[0], 1);
    }
    // Taps the first button of the open notice once its buttons are up; false when there is none.
    bool tap_notice_button() {
        const auto* notice = w().first<game::ob_janela_aviso>();
        const platform::Instance* button = notice ? w().find(notice->botoes[0]) : nullptr;
        if (!button || button->timer_running(game::notice_button::timer_act)) return false;
        InputEvent touch{.type = InputEvent::Type::touch_down, .point = 0, .x = button->x + 20 - w().view().x,
                         .y = button->y + 20 - w().view().y};
        w().input().push(touch);
        touch.type = InputEvent::Type::touch_up;
        w().input().push(touch);
        return true;
    }
    // The delete notice, its "Deletar" tapped; true once the overlay exists (its creation frame has run).
    bool press_delete() {
        game::janela_create_aviso("Aviso!", "first line", "second line", 2, game::kind_named("ob_botao_aviso_reset_save"),
                                  game::kind_named("ob_botao_aviso_cancel"), platform::no_kind);
        tw.frames(game::ob_janela_aviso::opening_frames);
        if (!tap_notice_button()) return false;
        for (int f = 0; f < 10; ++f) {
            tw.frames(1);
            if (w().exists<game::ob_reset_save>()) return true;
        }
        return false;
    }
};

TEST(DeleteData, FromDeletarToTheTitleButtonsByFrame) {
    DeleteRun run;
    run.title_with_progress();
    ASSERT_TRUE(run.press_delete());
    ASSERT_TRUE(work().write_atomic(game::cloud_copy_file, "pulled"));
    const auto* overlay = run.w().first<game::ob_reset_save>();
    EXPECT_EQ(overlay->x, run.w().view().x + 512);
    EXPECT_EQ(overlay->y, run.w().view().y + 288);
    EXPECT_EQ(run.title_buttons(), 0) << "the title's buttons go at once";
    EXPECT_EQ(global.menu_layer, 5);
    run.tw.frames(1);
    EXPECT_FALSE(run.w().exists<game::ob_janela_aviso>() && run.w().first<game::ob_janela_aviso>()->fechar == 0)
        << "the notice closes one frame later";

    // Frame numbers counted from the overlay's creation; each row is checked on the frame before and on it.
    struct Step {
        int frame;
        const char* what;
        bool (*done)(DeleteRun&);
    };
    const Step steps[] = {
        {10, "the reset: no copy of the deleted game kept, the pulled copy gone",
         [](DeleteRun&) { return !work().exists(game::save_backup_file) && !work().exists(game::cloud_copy_file); }},
        {390, "the load of the reset save", [](DeleteRun&) { return global.cena[0] == 0; }},
        {540, "the hand-over to the title's data loading",
         [](DeleteRun& r) {
             const auto* loading = r.w().first<game::ob_title_carregando_dados>();
             return loading && loading->x == game::ob_reset_save::loading_x &&
                    loading->y == game::ob_reset_save::loading_y && !r.w().exists<game::ob_reset_save>() &&
                    global.menu_layer == 1;
         }},
    };
    int frame = 1;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        run.tw.frames(s.frame - 1 - frame);
        frame = s.frame - 1;
        EXPECT_FALSE(s.done(run)) << "too early, at frame " << frame;
        EXPECT_TRUE(run.w().exists<game::ob_reset_save>());
        run.tw.frames(1);
        ++frame;
        EXPECT_TRUE(s.done(run)) << "at frame " << frame;
    }
    for (int f = 0; f < 400 && run.title_buttons() < 4; ++f) run.tw.frames(1);
    ASSERT_EQ(run.title_buttons(), 4);
    EXPECT_EQ(run.w().first<game::ob_title>()->botoes_div, 1) << "the reset save is a save";
    bool new_game = false;
    run.w().for_each<game::ob_title_botao_play>([&](game::ob_title_botao_play& b) { new_game = b.title == "Novo Jogo"; });
    EXPECT_TRUE(new_game) << "the progress is gone";
    EXPECT_EQ(global.menu_layer, 1);
}

// A save.dat that is a folder can be neither replaced nor read: the sequence still ends at the title's buttons
// instead of waiting for a load that never armed its wait. Nothing was deleted: the backup loads, and the
// notices say that the save could not be written and that the backup was loaded.
TEST(DeleteData, ASaveThatCannotBeWrittenStillEndsAtTheTitle) {
    DeleteRun run;
    run.title_with_progress();
    ASSERT_TRUE(work().remove(game::save_file));
    std::filesystem::create_directories(run.dir.dir / game::save_file);
    ASSERT_TRUE(run.press_delete());
    for (int f = 0; f < 1000 && run.title_buttons() < 4; ++f) run.tw.frames(1);
    EXPECT_EQ(run.title_buttons(), 4);
    EXPECT_FALSE(run.w().exists<game::ob_reset_save>());
    EXPECT_EQ(global.cena[0], 1) << "the progress stays";
    std::set<std::string> told;
    for (int f = 0; f < 600; ++f) {
        run.tw.frames(1);
        const auto* notice = run.w().first<game::ob_janela_aviso>();
        if (!notice || !run.tap_notice_button()) continue;
        told.insert(notice->desc_2);
    }
    EXPECT_EQ(told, (std::set<std::string>{game::text("A cópia de segurança foi carregada."),
                                           game::text("Os dados salvos antes foram mantidos.")}));
    EXPECT_FALSE(run.w().exists<game::ob_janela_aviso>());
    EXPECT_EQ(global.menu_layer, 1);
}

// ---- The repair ----

TEST(RepairData, DeletesThePacksAndTheVersionRecordThenGoesToTheUpdater) {
    ScopedWorkingDirectory dir{"repair_overlay_test"};
    TestWorld tw;
    tw.memory_rooms["ro_repair_test"] = TestWorld::empty_room("ro_repair_test");
    tw.boot();
    ASSERT_TRUE(tw.enter("ro_repair_test"));
    std::set<std::string> kept{"save.dat", "qmsettings.ini", "logfile.ini", "filediretory.ini", "sp_null.jpg",
                                     "sp_title.png", "bgm_title.ogg"};
    std::set<std::string> deleted{"filever.ini"};
    for (const game::PackRecord& pack : game::asset_manifest().packs) {
        deleted.insert(pack.file);
        deleted.insert(pack.name + ".zip");
    }
    ASSERT_GT(deleted.size(), 2u);
    for (const auto* names : {&kept, &deleted})
        for (const std::string& name : *names) ASSERT_TRUE(work().write_atomic(name, "x"));
    const platform::SoundId music = tw.audio->stream_create((dir.dir / "bgm_title.ogg").string());
    tw.audio->play(static_cast<platform::EmitterId>(global.bgm), music, true);

    platform::World& w = *tw.world;
    w.create<game::ob_reparando_dados>(512, 288, "MENU_3");
    EXPECT_EQ(global.menu_layer, 5);
    const auto all_there = [&](const std::set<std::string>& names) {
        for (const std::string& n : names)
            if (!work().exists(n)) return false;
        return true;
    };
    const auto none_there = [&](const std::set<std::string>& names) {
        for (const std::string& n : names)
            if (work().exists(n)) return false;
        return true;
    };
    tw.frames(9);
    EXPECT_TRUE(all_there(deleted)) << "nothing is deleted before frame 10";
    global.menu_layer = 1;  // the notice that made it closed in between
    tw.frames(1);
    EXPECT_TRUE(none_there(deleted));
    EXPECT_TRUE(all_there(kept));
    EXPECT_EQ(global.menu_layer, 5);
    tw.frames(319);
    EXPECT_EQ(w.room(), "ro_repair_test");
    EXPECT_TRUE(tw.audio->is_playing(music));
    tw.frames(1);
    EXPECT_FALSE(tw.audio->is_playing(music)) << "all sound stops as the room changes";
    tw.frames(1);
    EXPECT_EQ(w.room(), "ro_update");
}

}  // namespace
