// The shared globals: the start-up values that the start-up pass gives them, the dump by name, the one
// rounding rule and the hero's derived statistics.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/base_kinds.hpp"
#include "core/globals.hpp"
#include "core/globals_dump.hpp"
#include "core/helpers_math.hpp"
#include "core/hero_stats.hpp"
#include "play/startup.hpp"
#include "hero/companion.hpp"
#include "hero/hit_boxes.hpp"
#include "platform/runtime/random.hpp"
#include "platform/runtime/world.hpp"

namespace {

using game::global;
using nlohmann::json;

// Hands out recognisable emitter ids so that the order of creation shows.
class CountingAudio final : public platform::Audio {
public:
    static constexpr platform::EmitterId first_emitter = 101;
    // The counter is raised after its value is used, so the first emitter gets 101 and the second
    // 102. The number a global holds therefore tells when its emitter was made.
    platform::EmitterId create_emitter() override { return first_emitter + emitters_++; }
    void set_emitter_gain(platform::EmitterId, double) override {}
    double emitter_gain(platform::EmitterId) const override { return 0; }
    platform::SoundId stream_create(const std::string&) override { return platform::no_sound; }
    void stream_destroy(platform::SoundId) override {}
    bool sound_exists(platform::SoundId) const override { return false; }
    platform::PlayId play(platform::EmitterId, platform::SoundId, bool) override { return 0; }
    bool is_playing(platform::SoundId) const override { return false; }
    void stop(platform::SoundId) override {}
    void stop_all() override {}
    void update(int) override {}

private:
    int emitters_ = 0;
};

constexpr std::uint64_t seed = 12345;

// Runs the real start-up pass on a small world before each test. The results land in game::global,
// which all tests share, so the pass also overwrites what an earlier test left there. The world
// gets raw pointers to renderer, audio and clock; it is declared last and so destroyed first,
// before the things it points to.
struct GlobalsStartup : ::testing::Test {
    platform::KindRegistry reg;
    platform::SpriteRegistry sprites;
    std::unique_ptr<platform::Renderer> renderer = platform::make_null_renderer();
    CountingAudio audio;
    platform::VirtualClock clock;
    std::unique_ptr<platform::World> world;

    void SetUp() override {
        reg.add<game::ob_null>("ob_null");
        // The hero is registered by name alone, with no parent and no class, because these tests
        // need only a kind that the name ob_hero resolves to. Both kinds must be in before
        // finalize, and the world is built on the finished registry.
        reg.add_raw("ob_hero", platform::no_kind, nullptr);
        reg.finalize();
        world = std::make_unique<platform::World>(reg, sprites,
                                                  platform::Backends{renderer.get(), &audio, &clock});
        game::run_startup_pass(*world, seed);
    }

    // An unknown name becomes a text rather than null, so a misspelt row fails with a readable
    // message and cannot pass for an unset value.
    json dump(std::string_view name) {
        std::optional<json> value = game::global_to_json(name);
        return value ? *value : json("<no such global>");
    }

    // Runs one step of the pass by its number and leaves the others alone. A number that no step
    // has runs nothing and reports nothing.
    void run_step(int number) {
        for (const game::StartupStep& step : game::startup_steps())
            if (step.number == number) step.run(*world, seed);
    }
};

json repeated(const json& value, int n) {
    json out = json::array();
    for (int i = 0; i < n; ++i) out.push_back(value);
    return out;
}

// The last field is the slot number and counts from 1: the first entry is ["ob_null", 0, 0, 0, 1]
// and the last ends in 20.
json empty_bag() {
    json out = json::array();
    for (int slot = 1; slot <= 20; ++slot) out.push_back(json::array({"ob_null", 0, 0, 0, slot}));
    return out;
}

// Looks for null at any depth. Arrays and objects are searched part by part, where an object
// yields its values, and anything else is tested itself. So ["ob_null", 1, 0, 0, null, 0] counts,
// while an empty array does not.
bool contains_null(const json& j) {
    if (!j.is_structured()) return j.is_null();
    for (const json& part : j)
        if (contains_null(part)) return true;
    return false;
}

TEST_F(GlobalsStartup, GivesTheStartUpValues) {
    const std::string clock = "1989-05-01 00:00:00";
    struct Row {
        const char* name;
        json expected;
    };
    // The expected values are written as JSON because dump returns JSON: kinds and sprites appear
    // by name and lists as arrays, so one comparison serves every sort of global. The row names
    // are the dump's names, not C++ members.
    const std::vector<Row> rows = {
        // statistics derived from strength 6, resistance 2, will 1, vitality 3 at level 1
        {"hero_hp_max", 24},
        {"hero_hp", 24},
        {"hero_atk", 7},
        {"hero_def", 3},
        {"hero_tec", 2},
        {"hero_xp_max", 17},
        {"hero_ajuste_lv", 0.5},
        {"hero_ajuste_lv_hp", 3},
        {"hero_sp_por", 0.15},
        {"hero", "ob_hero"},
        {"hero_sp_parado_arma", "sp_hero_parado_arma"},
        // the default build is Android, whose layout is touch
        {"game_versao", "Android"},
        {"mostrar_botoes", 1},
        {"sfx_ligado", "true"},
        {"bgm_ligado", "true"},
        {"sfx_volume", 0.5},
        {"bgm_volume", 0.8},
        {"title_termos", -4},
        {"load_room_end", "ro_title"},
        {"prox_load_room", ""},
        // bag, storage, equipment and shortcut all empty
        {"item", empty_bag()},
        {"item_slot_max", 20},
        {"item_bau", repeated(json::array({"ob_null", 0, 0, 0}), 60)},
        {"item_bau_slot_max", 60},
        {"item_missao", repeated("ob_null", 20)},
        {"equip_arma", "ob_null"},
        {"equip_elmo", "ob_null"},
        {"equip_armadura", "ob_null"},
        {"equip_luva", "ob_null"},
        {"equip_ace", "ob_null"},
        {"equip_bota", "ob_null"},
        {"item_atalho", json::array({"ob_null"})},
        {"item_atalho_sc", json::array({"sc_null"})},
        {"loja_shop_oferta", repeated(json::array({"ob_null", 1, 0, 0, nullptr, 0}), 6)},
        // save portals of the two camps and of the third region are open
        {"map_portalsave", json::array({1, 0, 0, 0, 0, 1, 0, 0, 0, 1})},
        {"map_cristal_gate", json::array({7, 6})},
        {"map_s1_item", json::array({25, 40})},
        // the second region's maps hold 11 training dummies, so its counter can complete
        {"map_boneco_treino", json::array({6, 11})},
        {"map_total", json::array({66, 66})},
        // these three also use index 0
        {"cena", repeated(0, 6)},
        {"map_item", repeated(0, 65)},
        {"map_event", repeated(0, 29)},
        {"cristal_gate", repeated(0, 13)},
        {"vento_areia_dir", "right"},
        {"npc_00_cena", 1},
        {"t_cont", 1},
        // every clock time
        {"serve_time", clock},
        {"serve_date", clock},
        {"presente_time", clock},
        {"vidio_shop_time", clock},
        {"loja_oferta_time", clock},
        {"oferta_especial_time", clock},
        {"loja_equip_time", clock},
    };
    // EXPECT lets the loop go on after a mismatch, so one run lists all the globals that differ.
    for (const Row& row : rows) EXPECT_EQ(dump(row.name), row.expected) << row.name;
}

TEST_F(GlobalsStartup, LayoutFollowsTheBuild) {
    struct Row {
        const char* build;
        double layout;
    };
    const Row rows[] = {{"PC", game::layout_keyboard}, {"Android", game::layout_touch}};
    for (const Row& row : rows) {
        global.game_versao = row.build;
        // Only step 6 is run again. The whole pass ends with game_versao at "Android", as the
        // table above shows, and would undo the build set one line earlier.
        run_step(6);
        EXPECT_EQ(global.mostrar_botoes, row.layout) << row.build;
    }
}

TEST_F(GlobalsStartup, CreatesTheEffectsEmitterBeforeTheMusicEmitter) {
    // CountingAudio numbers emitters in the order they are made, so these two ids prove the order
    // and also that the pass made no other emitter before them.
    EXPECT_EQ(global.sfx, CountingAudio::first_emitter);
    EXPECT_EQ(global.bgm, CountingAudio::first_emitter + 1);
}

TEST_F(GlobalsStartup, SetsUpSpeedScreenAndRandomSource) {
    EXPECT_EQ(world->game_speed(), 60);
    EXPECT_EQ(renderer->logical_width(), 1024);
    EXPECT_EQ(renderer->logical_height(), 576);
    EXPECT_EQ(world->view().w, 1024);
    EXPECT_EQ(world->view().h, 576);
    // A second source with the same seed must give the same first number. That holds if the pass
    // seeds the world's source and leaves it with no number drawn since.
    platform::Random expected(seed);
    EXPECT_EQ(world->random().real(1), expected.real(1));
}

TEST_F(GlobalsStartup, HeroSpritesAreTheHerosOwnSprites) {
    const std::string prefix = "hero_sp_";
    int found = 0;
    for (std::string_view name : game::global_names()) {
        if (!name.starts_with(prefix) || name == "hero_sp_por") continue;  // the gauge gain shares the prefix
        ++found;
        // The prefix is cut off and the rest put behind sp_hero_: hero_sp_parado_arma must hold
        // sp_hero_parado_arma. Two sprites exchanged by mistake are caught this way without a
        // table.
        EXPECT_EQ(dump(name), "sp_hero_" + std::string(name.substr(prefix.size()))) << name;
    }
    // The count guards the loop, which would pass without checking anything if no name matched. A
    // hero sprite added to the globals has to be counted here too.
    EXPECT_EQ(found, 17);
}

TEST_F(GlobalsStartup, EveryNameDumpsOnceAndUnknownNamesDoNot) {
    std::set<std::string_view> seen;
    for (std::string_view name : game::global_names()) {
        // insert reports false in second when the name is already in the set, which is how a name
        // listed twice shows.
        EXPECT_TRUE(seen.insert(name).second) << "twice: " << name;
        EXPECT_TRUE(game::global_to_json(name).has_value()) << name;
    }
    EXPECT_FALSE(game::global_to_json("hero_hpx").has_value());
    EXPECT_FALSE(game::global_to_json("").has_value());
}

// Kinds and sprites get their value only when the pass resolves them; a list the pass forgot would dump null.
TEST_F(GlobalsStartup, ResolvesEveryKindAndSprite) {
    // Names whose dump may hold null. loja_shop_oferta has one in the fifth field of its entries,
    // as the start-up table shows. A new global that starts out empty belongs here; one that
    // should have been resolved does not.
    const std::set<std::string_view> empty_on_purpose = {
        "item_select", "item_atalho_sp", "loja_shop_oferta",  // no item, no picture
        "camera_alvo", "item_loja",                           // set later by their owners
    };
    for (std::string_view name : game::global_names()) {
        if (empty_on_purpose.count(name)) continue;
        EXPECT_FALSE(contains_null(dump(name))) << name;
    }
}

// Rows fill this by position: level, strength, resistance, will, vitality, then the combo bonus
// and the equipment's hp, attack, defence and tec. The second line defaults to 0, so short rows
// mean a hero without bonuses.
struct HeroInputs {
    double lv, strength, resistance, will, vitality;
    double skill_dano = 0, equ_hp = 0, equ_atk = 0, equ_def = 0, equ_tec = 0;
};

// Writes all ten inputs, zeros included, so nothing carries over from the row or test before.
void set_hero(const HeroInputs& in) {
    global.hero_lv = in.lv;
    global.hero_for = in.strength;
    global.hero_res = in.resistance;
    global.hero_von = in.will;
    global.hero_vit = in.vitality;
    global.skill_dano = in.skill_dano;
    global.equ_hp = in.equ_hp;
    global.equ_atk = in.equ_atk;
    global.equ_def = in.equ_def;
    global.equ_tec = in.equ_tec;
}

TEST(HeroStats, RecomputesFromLevelAttributesAndEquipment) {
    struct Row {
        const char* what;
        HeroInputs in;
        double hp_max, atk, def, tec;
    };
    // The rows fit half the level being added to each of attack, defence and tec before rounding.
    // At level 3 attack is 6 + 1 / 4 + 3 / 2 = 7.75, so 8; defence is 2 + 1.5 = 3.5, so 4; tec is
    // 1 + 1.5 = 2.5, so 3. In the last row attack is 6.75 + 2 + 1 = 9.75, so 10. A level adds 3 to
    // the hit points.
    const Row rows[] = {
        {"start", {1, 6, 2, 1, 3}, 24, 7, 3, 2},
        {"level 2", {2, 6, 2, 1, 3}, 27, 7, 3, 2},
        {"level 3", {3, 6, 2, 1, 3}, 30, 8, 4, 3},
        {"attack of 7.5 rounds up", {2, 6, 2, 2, 3}, 27, 8, 3, 3},
        {"combo bonus and equipment", {1, 6, 2, 1, 3, 2, 10, 1, 2, 1}, 34, 10, 5, 3},
    };
    for (const Row& row : rows) {
        set_hero(row.in);
        game::recompute_hero_stats();
        EXPECT_EQ(global.hero_hp_max, row.hp_max) << row.what;
        EXPECT_EQ(global.hero_atk, row.atk) << row.what;
        EXPECT_EQ(global.hero_def, row.def) << row.what;
        EXPECT_EQ(global.hero_tec, row.tec) << row.what;
        // The two level terms are stored unrounded: level 3 gives 1.5 here and 9 for the hit
        // points.
        EXPECT_EQ(global.hero_ajuste_lv, row.in.lv / 2) << row.what;
        EXPECT_EQ(global.hero_ajuste_lv_hp, 3 * row.in.lv) << row.what;
    }
}

TEST(HeroStats, GaugeGainDependsOnWillOnly) {
    struct Row {
        double will, gain;
    };
    // Eight more points of will add 0.1, which is 0.0125 a point. The gain is not rounded to a
    // whole number as the other statistics are.
    const Row rows[] = {{1, 0.5125}, {9, 0.6125}};
    for (const Row& row : rows) {
        set_hero({4, 6, 2, row.will, 3});
        game::recompute_hero_stats();
        EXPECT_DOUBLE_EQ(global.hero_sp_por, row.gain) << row.will;
    }
}

// One rule for the whole game: every formula that meets an exact half sends it up (halves to even or truncation
// would turn most of these 2.5s into 2).
TEST(GlobalsRounding, EveryFormulaRoundsAnExactHalfUp) {
    set_hero({2, 6, 2, 2, 3});  // attack 6 + 2 / 4 + 2 / 2 = 7.5
    game::recompute_hero_stats();
    // The attack is copied before the global is overwritten with 5. The companion's strike reads
    // the global, and half of 5 is the exact half that its row needs.
    const double attack = global.hero_atk;
    global.hero_atk = 5;
    struct Row {
        const char* what;
        double value, rounded;
    };
    // The calls run while this array is built, so the attack of 5 must be in place by now. 50 % of
    // 5 and half of 5 both come to 2.5 and must give 3.
    const Row rows[] = {
        {"attack 7.5", attack, 8},
        {"a percentage: 50 % of 5", game::por(5, 50), 3},
        {"15 dealt against defence 10", game::hero_hit_damage(15, 10, false), 8},
        {"a reduced 5 taken", game::enemy_hit_damage(5, 0, true), 3},
        {"5 blocked with guard 1", game::blocked_damage(5, 1), 3},
        {"the companion's strike, half of attack 5", game::companion_strike_damage(), 3},
    };
    for (const Row& row : rows) EXPECT_EQ(row.value, row.rounded) << row.what;
}

}  // namespace
