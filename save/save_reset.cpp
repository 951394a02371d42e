#include "save/save_reset.hpp"

#include <string>

#include "core/globals.hpp"
#include "platform/services/cloud_slot.hpp"
#include "save/save_container.hpp"
#include "save/save_data.hpp"
#include "save/save_keys.hpp"

namespace game {
namespace {

constexpr int timer_after_reset = 1;
constexpr int frames_after_reset = 320;

// Every key at its start-up value; the daily offers' quantities, 1 at start-up, are 0 in a reset save.
nlohmann::json start_up_save_map() {
    const Globals kept = global;
    global = Globals{};
    nlohmann::json map = nlohmann::json::object();
    for (const SaveKey& k : save_keys()) map[k.key] = k.read();
    global = kept;
    for (int n = 1; n <= 6; ++n) map["loja_shop_oferta_quant" + std::to_string(n)] = 0;
    return map;
}

}  // namespace

void sc_reset_save_data(platform::Instance& caller, const platform::FileFolder& folder) {
    caller.set_timer(timer_after_reset, frames_after_reset);
    folder.remove(cloud_copy_file);
    if (read_save_map(folder, save_file)) (void)folder.copy_to(save_file, folder, save_backup_file);
    const nlohmann::json map = start_up_save_map();
    if (!write_save_map(folder, save_file, map)) return;
    platform::CloudSlot& cloud = platform::cloud_slot();
    if (cloud.signed_in()) cloud.upload(encode_save_map(map), "Save Data");
}

void sc_reset_save_data(platform::Instance& caller) { sc_reset_save_data(caller, platform::working_directory()); }

}  // namespace game
