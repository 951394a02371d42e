#include "save/save_reset.hpp"

#include <string>
#include <string_view>

#include "core/globals.hpp"
#include "platform/services/cloud_slot.hpp"
#include "save/save_container.hpp"
#include "save/save_data.hpp"
#include "save/save_keys.hpp"
#include "save/save_notice.hpp"

namespace game {
namespace {

constexpr int timer_after_reset = 1;
constexpr int frames_after_reset = 320;
constexpr std::string_view purchase_flag_prefix = "iap_compra_";

// Every key at its start-up value, but the purchases, which deleting the progress does not take back; the
// daily offers' quantities, 1 at start-up, are 0 in a reset save.
nlohmann::json reset_save_map() {
    nlohmann::json map = start_up_save_map();
    for (const SaveKey& k : save_keys())
        if (k.key.starts_with(purchase_flag_prefix)) map[k.key] = k.read();
    for (int n = 1; n <= 6; ++n) map["loja_shop_oferta_quant" + std::to_string(n)] = 0;
    return map;
}

}  // namespace

void sc_reset_save_data(platform::Instance& caller, const platform::FileFolder& folder) {
    settle_saves();  // a save still syncing would land over the reset
    caller.set_timer(timer_after_reset, frames_after_reset);
    folder.remove(cloud_copy_file);
    const nlohmann::json map = reset_save_map();
    if (!write_save_map(folder, save_file, map)) {
        report_save_notice(SaveNotice::not_written, std::string(save_file) + " could not be written; nothing was deleted");
        return;
    }
    folder.remove(save_backup_file);
    platform::CloudSlot& cloud = platform::cloud_slot();
    if (cloud.signed_in()) cloud.upload(encode_save_map(map), "Save Data");
}

void sc_reset_save_data(platform::Instance& caller) { sc_reset_save_data(caller, platform::working_directory()); }

}  // namespace game
