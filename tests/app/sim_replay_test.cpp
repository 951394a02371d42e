// Every stored recording replayed by the real sim binary, as a player would run it (`sim --script`), in a
// fresh working directory: what sim prints at the end must be the end state the recording expects, the same
// one its in-process replay test compares.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/io/files.hpp"
#include "tests/support/recorded_runs.hpp"
#include "tests/support/test_world.hpp"

namespace {

using Json = nlohmann::json;

// What sim is asked to print: every global and hero field an end state is made of.
const char* const dumped_globals =
    "hero_hp,hero_sp,hero_xp,hero_lv,gold,cristal,cristal_gate,cristal_gate_cont,gate_batle,item,item_bau,"
    "equip_arma,equip_elmo,equip_armadura,equip_luva,equip_ace,equip_bota,equ_arma_lv,equ_elmo_lv,"
    "equ_armadura_lv,equ_luva_lv,equ_ace_lv,equ_bota_lv,equ_hp,equ_atk,equ_def,equ_tec,equ_cure,equ_crit,"
    "equ_red,equ_spup,menu_layer,cutscene,item_missao,loja_equip_compra,loja_equip_missao_compra,"
    "craft_missao_complete,loja_missao_compra,loja_missao_complete,item_missao_hunt,cena,npc_03_cena,map_s2_a3,"
    "map_s2_on,bos_s1_1_complete,map_event,story_event";
const char* const dumped_hero_fields = "ob_hero.x,ob_hero.y,ob_hero.image_xscale";

double hundredths(const Json& v) { return std::round(v.get<double>() * 100) / 100; }

bool empty_item(const Json& key) { return key.is_null() || key == "ob_null"; }

// sim prints no kind as null where the registry names it "<none>" (a worn slot that a save left empty).
Json kind_name(const Json& dumped) { return dumped.is_null() ? Json("<none>") : dumped; }

// The filled entries of a dumped bag or storage ([item, quant, lv, xp, ...] each) with the fields named.
Json entries(const Json& slots, std::initializer_list<const char*> fields) {
    Json out = Json::array();
    for (const Json& slot : slots) {
        if (empty_item(slot[0])) continue;
        Json e;
        std::size_t i = 0;
        for (const char* f : fields) e[f] = slot[i++];
        out.push_back(e);
    }
    return out;
}

using Reader = std::function<Json(const Json& dump)>;

// Each fact of an end state, read back from sim's dump; the recordings' end states are made of these.
const std::map<std::string, Reader>& readers(bool bag_with_xp) {
    static const auto common = [] {
        std::map<std::string, Reader> r;
        r["room"] = [](const Json& d) { return d.at("_room"); };
        r["hero_x"] = [](const Json& d) { return Json(hundredths(d.at("ob_hero.x"))); };
        r["hero_y"] = [](const Json& d) { return Json(hundredths(d.at("ob_hero.y"))); };
        r["hero_facing"] = [](const Json& d) { return Json(d.at("ob_hero.image_xscale").get<double>() < 0 ? -1 : 1); };
        for (const char* same : {"hero_hp", "hero_sp", "hero_xp", "hero_lv", "gold", "menu_layer", "cutscene",
                                 "craft_missao_complete", "loja_missao_complete"})
            r[same] = [same](const Json& d) { return d.at(same); };
        r["crystals"] = [](const Json& d) { return d.at("cristal"); };
        r["gate_1"] = [](const Json& d) { return d.at("cristal_gate")[0]; };  // the dump starts at gate 1
        r["region_1_gates"] = [](const Json& d) { return d.at("cristal_gate_cont")[0]; };
        r["gate_battle"] = [](const Json& d) { return d.at("gate_batle"); };
        r["prologue_done"] = [](const Json& d) { return d.at("cena")[0]; };
        r["storage"] = [](const Json& d) { return entries(d.at("item_bau"), {"item", "quant", "lv", "xp"}); };
        r["worn"] = [](const Json& d) {
            Json worn;
            for (const char* slot : {"arma", "elmo", "armadura", "luva", "ace", "bota"})
                worn[slot] = {{"item", kind_name(d.at(std::string("equip_") + slot))}, {"lv", d.at(std::string("equ_") + slot + "_lv")}};
            return worn;
        };
        r["mission_bag"] = [](const Json& d) {
            Json names = Json::array();
            for (const Json& key : d.at("item_missao"))
                if (!empty_item(key)) names.push_back(key);
            return names;
        };
        for (const char* slots : {"loja_equip_compra", "loja_equip_missao_compra", "loja_missao_compra"})
            r[slots] = [slots](const Json& d) {  // the shops' five places, from the first
                const Json& all = d.at(slots);
                return Json(std::vector<Json>(all.begin(), all.begin() + 5));
            };
        r["hunt_counters"] = [](const Json& d) { return d.at("item_missao_hunt"); };
        r["cena_2"] = [](const Json& d) { return d.at("cena")[2]; };  // the dump starts at flag 0
        for (const char* same : {"npc_03_cena", "map_s2_a3", "map_s2_on"})
            r[same] = [same](const Json& d) { return d.at(same); };
        r["boss_1_beaten"] = [](const Json& d) { return d.at("bos_s1_1_complete"); };
        r["captain_scene"] = [](const Json& d) { return d.at("npc_03_cena"); };
        r["boss_1_intro_seen"] = [](const Json& d) { return d.at("cena")[1]; };  // the dump starts at scene 0
        r["boss_1_floor_broken"] = [](const Json& d) { return d.at("map_event")[7]; };
        r["chapter_2_over"] = [](const Json& d) { return d.at("cena")[5]; };
        r["chapter_2_story_event"] = [](const Json& d) { return d.at("story_event")[0]; };  // the dump starts at 1
        r["totals"] = [](const Json& d) {
            Json totals = Json::array();
            for (const char* t : {"equ_hp", "equ_atk", "equ_def", "equ_tec", "equ_cure", "equ_crit", "equ_red", "equ_spup"})
                totals.push_back(d.at(t));
            return totals;
        };
        return r;
    }();
    static const auto with = [](bool xp) {
        std::map<std::string, Reader> r = common;
        r["bag"] = [xp](const Json& d) {
            return xp ? entries(d.at("item"), {"item", "quant", "lv", "xp"}) : entries(d.at("item"), {"item", "quant", "lv"});
        };
        return r;
    };
    static const auto with_xp = with(true), without_xp = with(false);
    return bag_with_xp ? with_xp : without_xp;
}

// What sim prints on stdout, and how it ended.
struct SimRun {
    std::string out;
    int status = -1;
};

SimRun run_sim(const std::string& args) {
    SimRun run;
    const std::string command = std::string(GAME_SIM_BINARY) + " " + args;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return run;
    char buffer[4096];
    while (const std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) run.out.append(buffer, n);
    const int raw = ::pclose(pipe);
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return run;
}

struct Replayed {
    const char* recording;
    bool bag_with_xp;  // the end state's bag entries say their XP
};
void PrintTo(const Replayed& r, std::ostream* os) { *os << r.recording; }

class SimReplay : public testing::TestWithParam<Replayed> {};

TEST_P(SimReplay, ReachesTheRecordedEndState) {
    const std::string path = std::string(GAME_TEST_DIR) + "/data/" + GetParam().recording;
    const auto stored = test_support::read_recording(path);
    ASSERT_TRUE(stored);
    const Json expect = stored->expect();
    ASSERT_TRUE(expect.is_object() && !expect.empty()) << "the recording holds no end state";
    const std::filesystem::path workdir = test_support::unique_temp_dir("sim_replay");
    std::filesystem::remove_all(workdir);
    const SimRun sim = run_sim("--script '" + path + "' --workdir '" + workdir.string() + "' --dump-globals " +
                               dumped_globals + " --dump " + dumped_hero_fields);
    std::filesystem::remove_all(workdir);
    ASSERT_EQ(sim.status, 0) << sim.out;
    const Json dump = Json::parse(sim.out, nullptr, false);
    ASSERT_TRUE(dump.is_object()) << sim.out;
    const auto& read = readers(GetParam().bag_with_xp);
    Json end = Json::object();
    for (const auto& [key, value] : expect.items()) {
        const auto reader = read.find(key);
        ASSERT_NE(reader, read.end()) << "no way to read \"" << key << "\" from what sim prints";
        end[key] = reader->second(dump);
    }
    EXPECT_EQ(end, expect);
}

INSTANTIATE_TEST_SUITE_P(Recordings, SimReplay,
                         testing::Values(Replayed{"stage_1_run.json", false}, Replayed{"stage_1_fight.json", false},
                                         Replayed{"gate_battle.json", false}, Replayed{"bag_visit.json", true},
                                         Replayed{"camp_visit.json", true}, Replayed{"region2_visit.json", false},
                                         Replayed{"boss_01_fight.json", false}, Replayed{"boss_01_fight_pad.json", false},
                                         Replayed{"boss_02_fight.json", false},
                                         Replayed{"boss_02_fight_pad.json", false},
                                         Replayed{"prologue.json", false}, Replayed{"shop_visit.json", true}),
                         [](const testing::TestParamInfo<Replayed>& i) {
                             std::string name = i.param.recording;
                             return name.substr(0, name.find('.'));
                         });

// A recording that carries its own save never replaces a save the working directory holds, and one that says
// where it starts takes no other start from the command line.
TEST(SimReplay, RefusesWhatWouldLoseASaveOrMoveTheStart) {
    const std::filesystem::path dir = test_support::unique_temp_dir("sim_replay_refusals");
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "work");
    const platform::FileFolder folder(dir), work(dir / "work");
    ASSERT_TRUE(folder.write_atomic("with_save.json", R"({"start": {"continue": true, "save": "recorded"}})"));
    ASSERT_TRUE(work.write_atomic("save.dat", "the player's own"));
    const std::string script = " --script '" + (dir / "with_save.json").string() + "' --workdir '" +
                               (dir / "work").string() + "' --frames 1 2>&1";
    const SimRun over_a_save = run_sim(script);
    EXPECT_EQ(over_a_save.status, 1);
    EXPECT_NE(over_a_save.out.find("already holds one"), std::string::npos) << over_a_save.out;
    EXPECT_EQ(work.read_text("save.dat", 100), "the player's own");
    const SimRun moved = run_sim("--room ro_stage_1" + script);
    EXPECT_EQ(moved.status, 1);
    EXPECT_NE(moved.out.find("says where it starts"), std::string::npos) << moved.out;
    std::filesystem::remove_all(dir);
}

}  // namespace
