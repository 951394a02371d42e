// The save notices as the player meets them: at the title after a damaged save, at the camp of a continued game
// whose save could not be read, and after an autosave that could not be written. Each shows once, with one line
// on stderr, and the confirm button closes it and gives the screen back.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/globals.hpp"
#include "core/translation.hpp"
#include "frontend/title.hpp"
#include "menus/notice_dialog.hpp"
#include "platform/io/base64.hpp"
#include "platform/services/cloud_slot.hpp"
#include "save/save_container.hpp"
#include "save/save_data.hpp"
#include "save/save_keys.hpp"
#include "save/save_overlay.hpp"
#include "tests/support/test_world.hpp"

namespace {

using game::global;
using platform::InputEvent;
namespace fs = std::filesystem;

// A whole save of a game past the prologue, at the first region's camp.
std::string saved_game(int hero_lv, int gold) {
    nlohmann::json m = game::start_up_save_map();
    m["hero_lv"] = hero_lv;
    m["gold"] = gold;
    m["cena_0"] = 1;
    return game::encode_save_map(m);
}

void write(const fs::path& p, const std::string& bytes) { std::ofstream(p, std::ios::binary) << bytes; }

std::string file_text(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

int lines_naming(const std::string& text, const std::string& what) {
    int n = 0;
    for (std::size_t at = 0; (at = text.find(what, at)) != std::string::npos; at += what.size()) ++n;
    return n;
}

template <class Step>
const game::ob_janela_aviso* frames_to_notice(platform::World& w, Step step, int limit) {
    for (int f = 0; f < limit && !w.exists<game::ob_janela_aviso>(); ++f) step();
    return w.first<game::ob_janela_aviso>();
}

void expect_lines(const game::ob_janela_aviso& n, const char* line_1, const char* line_2) {
    EXPECT_EQ(n.title, game::text("Aviso!"));
    EXPECT_EQ(n.desc, game::text(line_1));
    EXPECT_EQ(n.desc_2, game::text(line_2));
    EXPECT_EQ(n.botao_quant, 1);
}

// Taps the notice's confirm button; true once the notice has gone.
template <class Step>
bool confirm(platform::World& w, Step step) {
    for (int f = 0; f < 120 && w.exists<game::ob_janela_aviso>(); ++f) {
        const auto* n = w.first<game::ob_janela_aviso>();
        if (const platform::Instance* button = w.find(n->botoes[0]); button && f % 20 == 10) {
            InputEvent touch{.type = InputEvent::Type::touch_down, .point = 0, .x = button->x + 20 - w.view().x,
                             .y = button->y + 20 - w.view().y};
            w.input().push(touch);
            touch.type = InputEvent::Type::touch_up;
            w.input().push(touch);
        }
        step();
    }
    return !w.exists<game::ob_janela_aviso>();
}

TEST(SaveNotices, AtTheTitleADamagedSaveSaysTheBackupWasLoaded) {
    test_support::ScopedWorkingDirectory work("save_notice_title");
    platform::LocalCloudSlot cloud(platform::working_directory(), false);
    platform::set_cloud_slot(&cloud);
    test_support::TestWorld tw;
    tw.boot();
    write(work.dir / "save.dat", platform::base64_encode("{}"));
    write(work.dir / "save.bak", saved_game(8, 77));
    const std::string backup = file_text(work.dir / "save.bak");
    testing::internal::CaptureStderr();
    ASSERT_TRUE(tw.enter("ro_title"));
    const game::ob_janela_aviso* n = frames_to_notice(*tw.world, [&] { tw.frames(1); }, 600);
    const std::string err = testing::internal::GetCapturedStderr();
    ASSERT_NE(n, nullptr);
    expect_lines(*n, "Não foi possível ler os dados salvos.", "A cópia de segurança foi carregada.");
    EXPECT_EQ(lines_naming(err, "save.bak was loaded instead"), 1) << err;
    // Over the title's buttons, once the loading is over; the game is the backup's.
    EXPECT_TRUE(tw.world->exists<game::ob_title_botao_parent>());
    EXPECT_EQ(global.hero_lv, 8);
    EXPECT_EQ(file_text(work.dir / "save.bak"), backup);
    ASSERT_TRUE(confirm(*tw.world, [&] { tw.frames(1); }));
    tw.frames(5);
    EXPECT_EQ(global.menu_layer, 1);
    EXPECT_FALSE(tw.world->exists<game::ob_janela_aviso>()) << "the notice shows once";
    platform::set_cloud_slot(nullptr);
}

TEST(SaveNotices, AContinuedGameWhoseSaveCannotBeReadSaysSoAtTheCampAndKeepsIt) {
    test_support::ScopedWorkingDirectory work("save_notice_continue");
    fs::create_directories(work.dir);
    const std::string damaged = game::encode_save_map({{"hero_lv", 7}, {"gold", 321}});  // half a save at most
    write(work.dir / "save.dat", damaged);
    testing::internal::CaptureStderr();
    test_support::HeadlessGame run(test_support::HeadlessGame::continued(5));
    ASSERT_TRUE(run.started);
    platform::World& w = run.game->world();
    const game::ob_janela_aviso* n = frames_to_notice(w, [&] { run.game->step(); }, 3000);
    const std::string err = testing::internal::GetCapturedStderr();
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(w.room(), "ro_stage_1_lobby");
    expect_lines(*n, "Não foi possível ler os dados salvos.",
                 "Eles foram guardados à parte e o jogo começa do início.");
    EXPECT_EQ(lines_naming(err, "the game starts anew"), 1) << err;
    EXPECT_EQ(global.pausa, 1) << "play waits under the notice";
    // The camp's arrival saved the new game beside the damaged one, never over it.
    EXPECT_EQ(file_text(work.dir / "save_damaged.dat"), damaged);
    ASSERT_TRUE(confirm(w, [&] { run.game->step(); }));
    run.game->step();
    EXPECT_EQ(global.pausa, 0);
    EXPECT_EQ(global.menu_tela, 1);
    EXPECT_EQ(global.menu_layer, 0);
    EXPECT_EQ(file_text(work.dir / "save_damaged.dat"), damaged);
}

TEST(SaveNotices, AnAutosaveThatCannotBeWrittenSaysSo) {
    test_support::ScopedWorkingDirectory work("save_notice_write");
    fs::create_directories(work.dir);
    write(work.dir / "save.dat", saved_game(6, 50));
    test_support::HeadlessGame run(test_support::HeadlessGame::continued(5));
    ASSERT_TRUE(run.started);
    platform::World& w = run.game->world();
    for (int i = 0; i < 3000 && w.room() != "ro_stage_1_lobby"; ++i) run.game->step();
    ASSERT_EQ(w.room(), "ro_stage_1_lobby");
    ASSERT_EQ(global.hero_lv, 6);
    // The camp's arrival saves once it is over: a folder where the file belongs makes that write fail.
    fs::remove(work.dir / "save.dat");
    fs::remove(work.dir / "save.bak");
    fs::create_directory(work.dir / "save.dat");
    testing::internal::CaptureStderr();
    bool failed_overlay = false;
    const game::ob_janela_aviso* n = frames_to_notice(w, [&] {
        run.game->step();
        if (const auto* s = w.first<game::ob_save>()) failed_overlay = failed_overlay || !s->saved();
    }, 600);
    const std::string err = testing::internal::GetCapturedStderr();
    ASSERT_NE(n, nullptr);
    EXPECT_TRUE(failed_overlay) << "the autosave's own line says the data could not be saved";
    expect_lines(*n, "Não foi possível salvar os dados.", "Os dados salvos antes foram mantidos.");
    EXPECT_EQ(lines_naming(err, "save.dat could not be written"), 1) << err;
    ASSERT_TRUE(confirm(w, [&] { run.game->step(); }));
    run.game->step();
    EXPECT_EQ(global.pausa, 0);
    EXPECT_EQ(global.menu_layer, 0);
}

}  // namespace
