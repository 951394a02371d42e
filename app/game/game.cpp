#include "app/game/game.hpp"

#include <cstdio>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/game/debug_boxes.hpp"
#include "app/game/first_trip.hpp"
#include "app/game/room_maps.hpp"
#include "assets/asset_manifest.hpp"
#include "assets/pack_binding.hpp"
#include "assets/release_table.hpp"
#include "assets/staged_load_table.hpp"
#include "bosses/boss_kinds.hpp"
#include "bag/bag_kinds.hpp"
#include "bag/item_icon_widget.hpp"
#include "core/base_kinds.hpp"
#include "core/effect_kinds.hpp"
#include "core/effect_row_table.hpp"
#include "core/ob_mouse.hpp"
#include "core/run_options.hpp"
#include "core/ui_sound.hpp"
#include "enemies/enemy_kinds.hpp"
#include "enemies/enemy_table.hpp"
#include "enemies/flying_kinds.hpp"
#include "enemies/gate_battle.hpp"
#include "enemies/gate_battle_table.hpp"
#include "enemies/walking_kinds.hpp"
#include "frontend/frontend_kinds.hpp"
#include "frontend/start_copies_ahead.hpp"
#include "hero/hero_extra_kinds.hpp"
#include "hero/hero_kinds.hpp"
#include "hero/skill_table.hpp"
#include "items/catalogue.hpp"
#include "items/drops.hpp"
#include "items/item_data.hpp"
#include "menus/dialog_kinds.hpp"
#include "menus/exploration_map.hpp"
#include "menus/menu_screen_kinds.hpp"
#include "menus/reward_window_kinds.hpp"
#include "people/people_kinds.hpp"
#include "platform/services/frame_locked_downloads.hpp"
#include "play/game_control.hpp"
#include "play/play_kinds.hpp"
#include "play/travel_kinds.hpp"
#include "save/save_data.hpp"
#include "scenes/scene_kinds.hpp"
#include "shops/purchase/purchase_ledger.hpp"
#include "shops/shop_kinds.hpp"
#include "shops/stock_list_table.hpp"
#include "story/story_kinds.hpp"
#include "world/portal_table.hpp"
#include "world/room_creation.hpp"
#include "world/world_facts.hpp"
#include "world/world_kinds.hpp"

namespace game {

void register_all_kinds(platform::KindRegistry& reg) {
    register_base_kinds(reg);
    register_item_kinds(reg, item_icon_widget_classes());
    register_drop_and_pickup_kinds(reg);
    register_game_control_kinds(reg);
    register_core_helper_kinds(reg);
    register_world_kinds(reg);
    register_enemy_kinds(reg);
    register_flying_kinds(reg);
    register_walking_kinds(reg);
    register_gate_battle_kinds(reg);
    register_story_kinds(reg);
    register_effect_kinds(reg);
    register_travel_kinds(reg);
    register_play_kinds(reg);
    register_dialog_kinds(reg);
    register_reward_window_kinds(reg);
    register_hero_kinds(reg);
    register_hero_extra_kinds(reg);
    register_menu_screen_kinds(reg);
    register_frontend_kinds(reg);
    register_bag_kinds(reg);
    register_shop_kinds(reg);
    register_people_kinds(reg);
    register_boss_kinds(reg);
    register_scene_kinds(reg);
}

bool plain_room_name(const std::string& name) {
    if (name.empty() || name.size() > 64) return false;
    for (char c : name)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_')) return false;
    return true;
}

namespace {
std::optional<std::string> read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}
}  // namespace

std::vector<std::string> load_room_order(const std::string& data_dir) {
    std::vector<std::string> order;
    auto text = read_file(data_dir + "/rooms/order.json");
    if (!text) return order;
    auto j = nlohmann::json::parse(*text, nullptr, false);
    if (!j.is_object() || !j.contains("rooms") || !j["rooms"].is_array()) return order;
    for (const auto& r : j["rooms"])
        if (r.is_string() && plain_room_name(r.get<std::string>())) order.push_back(r.get<std::string>());
    return order;
}

std::optional<platform::RoomData> load_room(const std::string& data_dir, const std::string& name) {
    std::string error;
    auto room = read_room_map(data_dir, name, error);
    if (!error.empty()) std::fprintf(stderr, "room %s: %s\n", name.c_str(), error.c_str());
    return room;
}

// The frame-locked service set as the game's for the game's life, handing over at the end of each frame.
struct FrameLockedTransfers {
    platform::VirtualClock& clock;
    platform::FrameLockedDownloads service;
    platform::Downloads* before;
    explicit FrameLockedTransfers(platform::VirtualClock& c)
        : clock(c), service(platform::downloads(), c), before(platform::set_downloads(&service)) {
        clock.set_frame_hook([this] { service.hand_over_due(); });
    }
    ~FrameLockedTransfers() {
        clock.set_frame_hook({});
        platform::set_downloads(before);
    }
    FrameLockedTransfers(const FrameLockedTransfers&) = delete;
    FrameLockedTransfers& operator=(const FrameLockedTransfers&) = delete;
};

Game::Game(platform::Backends backends, GameOptions options) : options_(std::move(options)) {
    if (auto* virtual_clock = dynamic_cast<platform::VirtualClock*>(backends.clock))
        transfers_ = std::make_unique<FrameLockedTransfers>(*virtual_clock);
    // The data tables are read once, before the kinds made from them; a bad one stops the start.
    std::string table_error;
    if (!load_effect_row_table(options_.data_dir, table_error) ||
        !load_staged_load_table(options_.data_dir, table_error) || !load_release_table(options_.data_dir, table_error) ||
        !load_enemy_table(options_.data_dir, table_error) || !load_gate_tables(options_.data_dir, table_error) ||
        !load_item_data(options_.data_dir, table_error) || !load_portal_table(options_.data_dir, table_error) ||
        !load_world_facts(options_.data_dir, table_error) ||
        !load_skill_table(options_.data_dir, table_error) ||
        !load_map_area_table(options_.data_dir, table_error) ||
        !load_stock_list_table(options_.data_dir, table_error))
        start_error_ = table_error;
    register_all_kinds(kinds_);
    kinds_.finalize();
    // An enemy kind that its data does not match (a missing voice, row or class) stops the start; without a
    // manifest the game has said so and runs on its placeholders.
    if (use_asset_manifest(sprites_, options_.data_dir + "/assets/manifest.json") && start_error_.empty())
        if (const std::vector<std::string> problems = enemy_kind_problems(kinds_, enemy_table(), asset_manifest());
            !problems.empty())
            start_error_ = problems.front();
    // Until a pack binds a sprite it shows the picture the application ships for it.
    if (backends.renderer) use_builtin_pictures(sprites_, *backends.renderer);
    world_ = std::make_unique<platform::World>(kinds_, sprites_, backends);
    if (options_.debug_boxes) show_debug_boxes(*world_);
    // The interface sounds ship outside the packs and stay open for the whole run.
    for (const BuiltinSound& b : asset_manifest().builtin_sounds)
        if (b.index >= 0 && b.index < ui_sound_count)
            ui_sound_streams()[static_cast<size_t>(b.index)] =
                world_->audio().stream_create(std::string(GAME_ASSETS_DIR "/builtin/") + b.file);
    register_room_creation_steps(*world_);
    world_->set_room_order(load_room_order(options_.data_dir));
    // A room change asks for its map more than once (is it there, can it be read, enter it), and the rooms it
    // may lead to are read ahead: each map is parsed once per change, off the frame. The maps do not change
    // while the game runs.
    auto maps = std::make_shared<RoomMaps>(options_.data_dir);
    world_->set_room_source([maps](const std::string& name) { return maps->read(name); });
    world_->set_room_read_ahead([maps](const std::vector<std::string>& names) { maps->read_ahead(names); });
    run_options.seed = options_.seed;
    run_options.build = options_.build;
    run_options.continue_saved_game = options_.continue_saved_game;
}

Game::~Game() {
    settle_saves();  // a save still syncing reaches the disk before the game goes
    run_options = {};
}

bool Game::start() {
    auto fail = [this](std::string why) {
        start_error_ = std::move(why);
        return false;
    };
    const auto& order = world_->room_order();
    if (order.empty()) return fail("no room order in " + options_.data_dir + "/rooms/order.json");
    if (!start_error_.empty()) return false;  // a data table that could not be read
    // A room asked for by name is travelled to once the shipped packs are in place, so every global has its
    // start-up value and the hero arrives as he would from the room next to it.
    if (!options_.first_room.empty() && options_.first_room != order.front()) {
        std::string why;
        run_options.first_trip = plan_first_trip(options_.data_dir + "/rooms", options_.first_room, kinds_, why);
        if (!run_options.first_trip) return fail(why);
    }
    // A save killed before it was complete left its temporary files; nothing of this run has written one yet.
    remove_stale_save_temps(platform::working_directory());
    // Before anything can write a save, so that the ledger sees the save its last run left.
    open_purchase_ledger(platform::working_directory());
    copies_ahead_ = std::make_unique<StartCopiesAhead>();
    start_copies_ahead() = copies_ahead_.get();
    // The first room holds the game controller, which gives every global its start-up value and moves on.
    const std::string& first = order.front();
    if (!world_->start(first) || world_->room() != first) return fail("the first room " + first + " cannot be read");
    if (!world_->exists<ob_game_control>()) return fail("the first room " + first + " holds no game controller");
    return true;
}

void Game::step() { world_->step_frame(); }

}  // namespace game
