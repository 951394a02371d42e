/*
 * Holds the table of packs and builds the download links from a base address and the pack names.
 */
#include "frontend/updater_links.hpp"

namespace game {

// The position in this table is the pack's index everywhere, in the link sets and in the updater's
// records, so all of them follow this order.
const std::array<UpdaterPack, updater_pack_count> updater_packs = {{
    {"heroskin00", 1.4}, {"mainmenu", 2.29}, {"hud", 2.03},    {"cenario", 1.61},  {"sound", 14.6},
    {"effects", 0.339},  {"ini_00", 0.242},  {"npc_03", 0.291}, {"ini_01", 0.594},  {"npc_00", 0.67},
    {"npc_01", 0.119},   {"ini_02", 0.177},  {"ini_03", 0.428}, {"ini_04", 0.17},   {"bos_01", 2.61},
    {"guiskin00", 0.242}, {"npc_02", 0.85},  {"menubag", 0.209}, {"ini_05", 0.298}, {"ini_06", 0.283},
    {"ini_07", 0.88},    {"ini_08", 0.144},  {"ini_09", 0.161}, {"ini_10", 0.112},  {"ini_11", 0.51},
    {"ini_12", 0.273},   {"bos_02", 2.44},
}};

// Names are appended directly, so base has to end with its separator: "m/" gives "m/sound.pak".
UpdaterLinks links_below(const std::string& base) {
    UpdaterLinks links;
    for (size_t n = 0; n < updater_packs.size(); ++n) {
        const std::string name(updater_packs[n].name);
        links.main_packs[n] = {base + name + ".pak", base + name + ".txt"};
    }
    links.test_packs = links.main_packs;
    links.servedata = {base + "servedata.ini", base + "servedata.ini"};
    links.servedata2 = {base + "servedata2.ini", base + "servedata2.ini"};
    links.version_record = base + "logfileserver.ini";
    links.placeholder = base + "sp_null.jpg";
    return links;
}

// Built at the first call and returned by reference, so a change made through it is seen by later
// callers.
UpdaterLinks& updater_links() {
    static UpdaterLinks links = links_below("file://" GAME_ASSETS_DIR "/mirror/");
    return links;
}

}  // namespace game
