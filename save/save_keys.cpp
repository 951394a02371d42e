/*
 * Builds the table that ties each key of the save map to one global through a pair of closures,
 * one reading it and one writing it. The helpers of Table mostly capture the address of a field
 * inside `global`, so that object may be assigned to but has to stay where it is. A write goes
 * through a converter that checks the JSON type, and resolves names, before it touches the global;
 * it does not check the range, which holds_value does separately. Both tables are built at their
 * first use and the start-up map is read through the same closures as a real save.
 */
#include "save/save_keys.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string_view>

#include "core/globals.hpp"
#include "items/catalogue.hpp"
#include "items/item_icon.hpp"
#include "items/use_scripts.hpp"
#include "platform/runtime/world.hpp"
#include "save/clock_time.hpp"

namespace game {
namespace {

using nlohmann::json;
using platform::KindId;
using platform::SpriteId;

// Names of things the save holds. An item key is an item definition of the catalogue, or another kind below
// the item family (hunts, orders, reward pseudo-items); nothing else may come back from a save.
json item_name(KindId key) {
    // The catalogue needs no world. Other kinds can be checked only against the registry of a
    // current world, so without one such a key is written as ob_null.
    if (const ItemDefinition* def = item_definition(key)) return def->name;
    if (platform::World::has_current()) {
        const platform::KindRegistry& kinds = platform::World::current().kinds();
        // valid comes first, so that is_a and name are asked only about a key this registry holds.
        if (kinds.valid(key) && kinds.is_a(key, platform::kind<ob_item_icon_parent>())) return kinds.name(key);
    }
    return "ob_null";
}

// The reverse of item_name, with the same order: catalogue first, then the registry of the current
// world.
SaveWrite item_from_name(const json& v, KindId& out) {
    if (!v.is_string()) return SaveWrite::wrong_type;
    const std::string name = v.get<std::string>();
    // Handled before the lookup, because an empty slot and a failed lookup both end as no_kind:
    // the first has to report stored, the second unknown_name.
    if (name == "ob_null") {
        out = platform::no_kind;
        return SaveWrite::stored;
    }
    KindId key = item_key_named(name);
    if (key == platform::no_kind && platform::World::has_current()) {
        const platform::KindRegistry& kinds = platform::World::current().kinds();
        // A kind found by its name still has to lie below the item family, or a save could put
        // some other object kind into an item slot.
        const KindId named = kinds.find_nameable(name);
        if (named != platform::no_kind && kinds.is_a(named, platform::kind<ob_item_icon_parent>())) key = named;
    }
    // Written for an unknown name too: the slot then becomes empty instead of keeping the item it
    // had before the load.
    out = key;
    return key == platform::no_kind ? SaveWrite::unknown_name : SaveWrite::stored;
}

// The empty shortcut picture is saved as an empty name, which comes back as the empty picture.
json sprite_name(SpriteId sprite) {
    if (platform::World::has_current() && platform::World::current().sprites().valid(sprite))
        return platform::World::current().sprites().info(sprite).name;
    return "";
}

SaveWrite sprite_from_name(const json& v, SpriteId& out) {
    if (!v.is_string()) return SaveWrite::wrong_type;
    const std::string name = v.get<std::string>();
    // An empty name is not looked up. Without a world no name can be resolved, so a name that is
    // not empty ends as no_sprite and is reported as unknown.
    out = name.empty() || !platform::World::has_current() ? platform::no_sprite
                                                          : platform::World::current().sprites().find(name);
    // no_sprite alone cannot tell an empty picture from a missing one, so the name is tested as
    // well.
    return name.empty() || out != platform::no_sprite ? SaveWrite::stored : SaveWrite::unknown_name;
}

// A finite number that a saved double can hold.
SaveWrite number_from(const json& v, double& out) {
    // JSON integers and floats both pass, but true and false do not: a flag has to be stored as 0
    // or 1.
    if (!v.is_number()) return SaveWrite::wrong_type;
    const double d = v.get<double>();
    if (!std::isfinite(d)) return SaveWrite::wrong_type;
    // Only the type and finiteness are checked by now. A 5 stored for a flag would be written as
    // it is, so the range has to be checked with holds_value before.
    out = d;
    return SaveWrite::stored;
}

SaveWrite clock_from(const json& v, std::string& out) {
    // The string test has to come first, since get_ref throws on a value of another type. A text
    // that is no clock time counts as wrong_type, and the global keeps its value.
    if (!v.is_string() || !is_clock_text(v.get_ref<const std::string&>())) return SaveWrite::wrong_type;
    out = v.get<std::string>();
    return SaveWrite::stored;
}

// The ranges of the saved numbers.
constexpr ValueRange flag{0, 1};
constexpr ValueRange count{0, 999999};     // tallies, prices and quantities
constexpr ValueRange currency{0, 999999};  // the play controller's cap
constexpr ValueRange step{0, 99};          // story and scene steps
constexpr ValueRange level{0, 9999};
// Starts at 1, unlike the levels of skills and pieces, which may be 0.
constexpr ValueRange hero_level{1, 9999};
// The false allows fractions, as in the other ranges that carry it; without it a value such as
// 12.5 counts as damaged.
constexpr ValueRange experience{0, 1e15, false};
constexpr ValueRange attribute{0, 999999};
// What a piece adds to the statistics. Builds that rebuilt the totals from nothing at the camp could leave
// them below 0 after taking a piece off; the camp rebuilds them anyway.
constexpr ValueRange bonus{-999999, 999999, false};
constexpr ValueRange gauge{0, 100, false};  // the special gauge
constexpr ValueRange skill_id{0, 8};        // 0: no skill in the slot
constexpr ValueRange region{1, 4};
constexpr ValueRange bag_size{0, 20};
constexpr ValueRange storage_size{0, 60};
constexpr ValueRange data_version{0, 999, false};
// The limit is 2 to the power of 53. One above it has no double of its own and would read back as
// the limit itself.
constexpr ValueRange identifier{0, 9007199254740992.0};  // every whole number a double holds exactly
constexpr ValueRange pack_id{0, 999};
constexpr ValueRange sprite_number_range{-1, 1e9};  // -1: no picture, as builds before wrote it

// Collects entries in the order of the calls, which becomes the writing order of the save. Each
// target handed to a helper has to outlive the table, because the closures keep its address.
class Table {
public:
    std::vector<SaveKey> keys;
    // Read when a key is added, so changing it affects the later entries and leaves the earlier
    // ones with their number.
    int version = 1;  // the format version of the keys added next

    void number(std::string key, double& target, ValueRange range) {
        // The closures copy this pointer, not the number behind it, so each read gives the value
        // the global has at that moment.
        double* t = &target;
        add(std::move(key), SaveForm::number, range, [t] { return json(*t); },
            [t](const json& v) { return number_from(v, *t); });
    }
    void clock(std::string key, std::string& target) {
        std::string* t = &target;
        // The empty range is never looked at: holds_value uses the range for the number form
        // alone.
        add(std::move(key), SaveForm::clock_text, {}, [t] { return json(*t); }, [t](const json& v) { return clock_from(v, *t); });
    }
    void item(std::string key, KindId& target) {
        KindId* t = &target;
        add(std::move(key), SaveForm::object_name, {}, [t] { return item_name(*t); },
            [t](const json& v) { return item_from_name(v, *t); });
    }
    void sprite(std::string key, SpriteId& target) {
        SpriteId* t = &target;
        add(std::move(key), SaveForm::sprite_name, {}, [t] { return sprite_name(*t); },
            [t](const json& v) { return sprite_from_name(v, *t); });
    }
    // A daily offer's picture is kept as the sprite's number, which is the same picture in every run of a build.
    // No picture is 0, the start value of the offers' pictures in the save; -1, as builds before wrote it,
    // means no picture too.
    void sprite_number(std::string key, SpriteId& target) {
        SpriteId* t = &target;
        add(std::move(key), SaveForm::number, sprite_number_range,
            [t] { return json(*t == platform::no_sprite ? 0 : *t); },
            [t](const json& v) {
                // Read into a local first, so that a value of the wrong type leaves the picture as
                // it was.
                double d = 0;
                if (number_from(v, d) != SaveWrite::stored) return SaveWrite::wrong_type;
                if (d == 0 || d == platform::no_sprite) {
                    *t = platform::no_sprite;
                    return SaveWrite::stored;
                }
                const auto sprite = static_cast<SpriteId>(d);
                // The truncation test catches fractions: 12.5 is cast to 12, which may be a valid
                // sprite, but 12.5 differs from its truncated 12 and is refused.
                const bool known = d == std::trunc(d) && std::fabs(d) < 1e9 && platform::World::has_current() &&
                                   platform::World::current().sprites().valid(sprite);
                *t = known ? sprite : platform::no_sprite;
                // A number no sprite answers to has already cleared the picture, in the same way
                // as an unknown name does for the other forms.
                return known ? SaveWrite::stored : SaveWrite::unknown_name;
            });
    }
    void script(std::string key, Script& target) {
        Script* t = &target;
        add(std::move(key), SaveForm::script_name, {}, [t] { return json(std::string(use_script_name(*t))); },
            [t](const json& v) {
                if (!v.is_string()) return SaveWrite::wrong_type;
                const std::string name = v.get<std::string>();
                *t = use_script_named(name);
                // The lookup result sc_null stands for the empty script and for a name not found.
                // Only the text "sc_null" itself counts as stored.
                return *t == &sc_null && name != "sc_null" ? SaveWrite::unknown_name : SaveWrite::stored;
            });
    }

    // prefix + n for n = first..last, each on element n of the array.
    template <class Array>
    void numbers(const std::string& prefix, int first, int last, Array& array, ValueRange range) {
        // The number in the key is also the index, with no shift: "loja_missao" from 1 to 5 uses
        // elements 1 to 5, so the array needs at least 6 elements and element 0 is not saved.
        for (int n = first; n <= last; ++n)
            number(prefix + std::to_string(n), array[static_cast<std::size_t>(n)], range);
    }
    template <class Array>
    void items(const std::string& prefix, int first, int last, Array& array) {
        for (int n = first; n <= last; ++n) item(prefix + std::to_string(n), array[static_cast<std::size_t>(n)]);
    }

private:
    void add(std::string key, SaveForm form, ValueRange range, std::function<json()> read,
             std::function<SaveWrite(const json&)> write) {
        // The braces fill SaveKey by position, so this order has to follow the order of its
        // fields; version lands in `since`.
        keys.push_back(SaveKey{std::move(key), form, range, version, std::move(read), std::move(write)});
    }
};

// The key text is the name of the member itself. Renaming such a global therefore renames its key,
// and saves already written would no longer match it.
#define SAVE_NUMBER(name, range) t.number(#name, g.name, range)

std::vector<SaveKey> build_table() {
    Table t;
    // A reference, not a copy: the addresses taken through g are kept by the closures long after
    // this function has returned.
    Globals& g = global;
    SAVE_NUMBER(savedata_ver, data_version);
    t.clock("presente_time", g.presente_time);
    SAVE_NUMBER(presente_limit, count);
    SAVE_NUMBER(craft_missao_complete, count);
    t.items("loja_equip_oferta", 1, 5, g.loja_equip_oferta);
    t.numbers("loja_equip_compra", 1, 5, g.loja_equip_compra, flag);
    t.items("loja_equip_missao", 1, 5, g.loja_equip_missao);
    t.numbers("loja_equip_missao_compra", 1, 5, g.loja_equip_missao_compra, flag);
    t.items("loja_equip_mate", 1, 5, g.loja_equip_mate);
    SAVE_NUMBER(loja_missao_complete, count);
    t.items("loja_missao", 1, 5, g.loja_missao);
    t.numbers("loja_misao_compra", 1, 5, g.loja_missao_compra, flag);  // one "s": the key as saves have it
    t.clock("loja_vidio_shop_time", g.vidio_shop_time);
    t.items("vidio_shop", 1, 6, g.vidio_shop);
    t.numbers("vidio_shop_compra", 1, 6, g.vidio_shop_compra, flag);
    t.clock("loja_oferta_time", g.loja_oferta_time);
    t.clock("oferta_especial_time", g.oferta_especial_time);
    // The offers' keys do not say what they hold: "comprado" is the price, "sp" the bought flag, "rank" the
    // bought picture; the rank itself is not saved.
    for (int n = 1; n <= 6; ++n) t.item("loja_shop_oferta_item" + std::to_string(n), g.loja_shop_oferta[n].item);
    // One loop for each field keeps the writing order: all six items, then all six quantities, and
    // so on, rather than offer by offer.
    for (int n = 1; n <= 6; ++n)
        t.number("loja_shop_oferta_quant" + std::to_string(n), g.loja_shop_oferta[n].quant, count);
    for (int n = 1; n <= 6; ++n)
        t.number("loja_shop_oferta_comprado" + std::to_string(n), g.loja_shop_oferta[n].price, currency);
    for (int n = 1; n <= 6; ++n)
        t.number("loja_shop_oferta_sp" + std::to_string(n), g.loja_shop_oferta[n].bought, flag);
    for (int n = 1; n <= 6; ++n)
        t.sprite_number("loja_shop_oferta_rank" + std::to_string(n), g.loja_shop_oferta[n].picture);
    SAVE_NUMBER(loja_specialpack_id, pack_id);
    SAVE_NUMBER(loja_specialpack_compra, flag);
    t.numbers("iap_compra_", 1, 10, g.iap_compra, flag);
    SAVE_NUMBER(gold, currency);
    SAVE_NUMBER(cristal, currency);
    SAVE_NUMBER(ad_coin, currency);
    SAVE_NUMBER(user_id, identifier);
    SAVE_NUMBER(hero_lv, hero_level);
    SAVE_NUMBER(hero_xp, experience);
    SAVE_NUMBER(hero_for, attribute);
    SAVE_NUMBER(hero_res, attribute);
    SAVE_NUMBER(hero_von, attribute);
    SAVE_NUMBER(hero_vit, attribute);
    SAVE_NUMBER(equ_tec, bonus);
    SAVE_NUMBER(equ_atk, bonus);
    SAVE_NUMBER(equ_def, bonus);
    SAVE_NUMBER(equ_hp, bonus);
    SAVE_NUMBER(equ_cure, bonus);
    SAVE_NUMBER(equ_crit, bonus);
    SAVE_NUMBER(equ_red, bonus);
    SAVE_NUMBER(equ_spup, bonus);
// Adds six keys for one equipment slot. SAVE_SLOT(arma) pastes equ_arma_hp and the rest, and
// SAVE_NUMBER then turns each into key and member. The last line has no semicolon because the one
// at the use supplies it.
#define SAVE_SLOT(slot)                    \
    SAVE_NUMBER(equ_##slot##_hp, bonus);  \
    SAVE_NUMBER(equ_##slot##_atk, bonus); \
    SAVE_NUMBER(equ_##slot##_def, bonus); \
    SAVE_NUMBER(equ_##slot##_tec, bonus); \
    SAVE_NUMBER(equ_##slot##_lv, level);  \
    SAVE_NUMBER(equ_##slot##_xp, experience)
    SAVE_SLOT(arma);
    SAVE_SLOT(elmo);
    SAVE_SLOT(armadura);
    SAVE_SLOT(luva);
    SAVE_SLOT(ace);
    SAVE_SLOT(bota);
#undef SAVE_SLOT
    SAVE_NUMBER(hero_status_point, attribute);
    SAVE_NUMBER(hero_sp, gauge);
    SAVE_NUMBER(hero_skill_1, skill_id);
    SAVE_NUMBER(hero_skill_2, skill_id);
    SAVE_NUMBER(hero_skill_3, skill_id);
    SAVE_NUMBER(hero_skill_ultra, skill_id);
    // Skills are indexed from 1 because 0 means an empty slot. The upper limit of skill_id is the
    // same 8, so a further skill would need both changed.
    for (int n = 1; n <= 8; ++n) t.number("skill_" + std::to_string(n) + "_lv", g.skill[n].lv, level);
    for (int n = 1; n <= 8; ++n) t.number("skill_" + std::to_string(n) + "_xp", g.skill[n].xp, experience);
    t.number("hero_move1", g.hero_move[1], flag);
    t.numbers("cena_", 0, 5, g.cena, step);
    t.number("story_event1", g.story_event[1], step);
    SAVE_NUMBER(map_stage, region);
    SAVE_NUMBER(map_s1_on, count);
    SAVE_NUMBER(map_s1_lobby, flag);
    SAVE_NUMBER(map_s1_boss, flag);
    // The areas are separate members, so this list gives them an index. Position decides the key:
    // entry 0 is saved as map_s1_a1 and entry 21 as map_s1_a22, so an entry out of place would
    // swap two areas in the save.
    double* const region1[] = {&g.map_s1_a1,  &g.map_s1_a2,  &g.map_s1_a3,  &g.map_s1_a4,  &g.map_s1_a5,  &g.map_s1_a6,
                               &g.map_s1_a7,  &g.map_s1_a8,  &g.map_s1_a9,  &g.map_s1_a10, &g.map_s1_a11, &g.map_s1_a12,
                               &g.map_s1_a13, &g.map_s1_a14, &g.map_s1_a15, &g.map_s1_a16, &g.map_s1_a17, &g.map_s1_a18,
                               &g.map_s1_a19, &g.map_s1_a20, &g.map_s1_a21, &g.map_s1_a22};
    for (std::size_t a = 0; a < std::size(region1); ++a)
        t.number("map_s1_a" + std::to_string(a + 1), *region1[a], flag);
    SAVE_NUMBER(map_s2_on, count);
    SAVE_NUMBER(map_s2_lobby, flag);
    double* const region2[] = {&g.map_s2_a1,  &g.map_s2_a2,  &g.map_s2_a3,  &g.map_s2_a4,  &g.map_s2_a5,  &g.map_s2_a6,
                               &g.map_s2_a7,  &g.map_s2_a8,  &g.map_s2_a9,  &g.map_s2_a10, &g.map_s2_a11, &g.map_s2_a12,
                               &g.map_s2_a13, &g.map_s2_a14, &g.map_s2_a15, &g.map_s2_a16, &g.map_s2_a17, &g.map_s2_a18,
                               &g.map_s2_a19, &g.map_s2_a20, &g.map_s2_a21, &g.map_s2_a22, &g.map_s2_a23, &g.map_s2_a24};
    // The count comes from the list, here 24 areas against the 22 of the first region.
    for (std::size_t a = 0; a < std::size(region2); ++a)
        t.number("map_s2_a" + std::to_string(a + 1), *region2[a], flag);
    // Portals 1, 6 and 10 are open from the start and not saved.
    for (int n : {2, 3, 4, 5, 7, 8, 9}) t.number("map_portalsave" + std::to_string(n), g.map_portalsave[n], flag);
    t.numbers("map_item_cont", 1, 2, g.map_item_cont, count);
    // The range includes 0, so these are 65 keys, on elements 0 to 64.
    t.numbers("map_item_", 0, 64, g.map_item, flag);
    t.numbers("boneco_treino_cont", 1, 2, g.boneco_treino_cont, count);
    t.numbers("map_event_", 0, 28, g.map_event, step);
    t.number("cristal_gate_cont", g.cristal_gate_cont[1], count);  // stage 1's count has no digit
    t.number("cristal_gate_cont2", g.cristal_gate_cont[2], count);
    t.numbers("cristal_gate_", 1, 13, g.cristal_gate, flag);
    SAVE_NUMBER(bos_s1_1_complete, flag);
    SAVE_NUMBER(npc_00_cena, step);
    SAVE_NUMBER(npc_01_cena, step);
    SAVE_NUMBER(npc_02_cena, step);
    SAVE_NUMBER(npc_03_cena, step);
    // The hunt counters are a list the hunt table sizes; a saved counter past its end makes room for itself.
    for (int n = 2; n <= 15; ++n) {
        // The closures keep the index and not an address: growing the list or assigning the
        // globals can move its elements, and a kept pointer would then dangle.
        const auto at = static_cast<std::size_t>(n);
        // Added directly because number() needs an existing element to point at. A counter the
        // list does not reach yet is read as 0, without growing the list.
        t.keys.push_back(SaveKey{
            "item_missao_hunt" + std::to_string(n), SaveForm::number, count, t.version,
            [at] { return json(at < global.item_missao_hunt.size() ? global.item_missao_hunt[at] : 0.0); },
            [at](const json& v) {
                // The value is converted before the list is touched, so a wrong type neither grows
                // it nor changes a counter.
                double d = 0;
                if (number_from(v, d) != SaveWrite::stored) return SaveWrite::wrong_type;
                // Index 15 needs 16 elements: an empty list grows to 16 zeros, while a list that
                // already holds counters keeps them and gets zeros behind them.
                if (global.item_missao_hunt.size() <= at) global.item_missao_hunt.resize(at + 1, 0.0);
                global.item_missao_hunt[at] = d;
                return SaveWrite::stored;
            }});
    }
    // The limits of bag_size and storage_size, 20 and 60, equal the numbers of slots listed below
    // for the bag and the storage; they have to change together.
    SAVE_NUMBER(item_slot, bag_size);
    SAVE_NUMBER(item_slot_max, bag_size);
    for (int n = 1; n <= 20; ++n) t.item("item" + std::to_string(n), g.item[n].item);
    for (int n = 1; n <= 20; ++n) t.number("item_quant" + std::to_string(n), g.item[n].quant, count);
    // Level and experience alternate here, item_lv_1, item_xp_1, item_lv_2 and so on, unlike the
    // two loops before.
    for (int n = 1; n <= 20; ++n) {
        t.number("item_lv_" + std::to_string(n), g.item[n].lv, level);
        t.number("item_xp_" + std::to_string(n), g.item[n].xp, experience);
    }
    t.item("equip_arma", g.equip_arma);
    t.item("equip_elmo", g.equip_elmo);
    t.item("equip_armadura", g.equip_armadura);
    t.item("equip_luva", g.equip_luva);
    t.item("equip_ace", g.equip_ace);
    t.item("equip_bota", g.equip_bota);
    SAVE_NUMBER(item_missao_slot, bag_size);
    SAVE_NUMBER(item_missao_aviso, flag);
    t.items("item_missao", 1, 20, g.item_missao);
    // One shortcut is spread over three keys: item, picture and script. Each resolves by itself,
    // so an unknown name in one empties that part and leaves the other two.
    t.item("item_atalho_1", g.item_atalho[1]);
    t.sprite("item_atalho_sp_1", g.item_atalho_sp[1]);
    t.script("item_atalho_sc_1", g.item_atalho_sc[1]);
    SAVE_NUMBER(item_bau_slot, storage_size);
    for (int n = 1; n <= 60; ++n) t.item("itembau" + std::to_string(n), g.item_bau[n].item);
    for (int n = 1; n <= 60; ++n) t.number("itembau_quant" + std::to_string(n), g.item_bau[n].quant, count);
    for (int n = 1; n <= 60; ++n) {
        t.number("itembau_lv" + std::to_string(n), g.item_bau[n].lv, level);
        t.number("itembau_xp" + std::to_string(n), g.item_bau[n].xp, experience);
    }
    // A later format version sets t.version to its number here and lists the keys it adds.
    return std::move(t.keys);
}

#undef SAVE_NUMBER

}  // namespace

// Both limits belong to the range. With whole set, 12 passes and 12.5 fails; the gauge, which
// allows fractions, takes 12.5.
bool ValueRange::holds(double v) const {
    return std::isfinite(v) && v >= low && v <= high && (!whole || v == std::trunc(v));
}

double ValueRange::nearest(double v) const {
    // Infinity goes to low as well, not to high, since clamp would have no sensible answer for NaN
    // and all non-finite values are treated alike.
    if (!std::isfinite(v)) return low;
    const double in = std::clamp(v, low, high);
    // Rounding follows the clamp: for currency 1000250.4 becomes 999999, and 12.5 becomes 13. The
    // second clamp matters only for limits that are not whole, where rounding could step outside
    // again.
    return whole ? std::clamp(std::round(in), low, high) : in;
}

// In each case the type test stands before the get, which would throw on a value of another type.
bool holds_value(const SaveKey& key, const json& value) {
    switch (key.form) {
        case SaveForm::number: return value.is_number() && key.range.holds(value.get<double>());
        case SaveForm::clock_text: return value.is_string() && is_clock_text(value.get_ref<const std::string&>());
        case SaveForm::object_name:
        case SaveForm::sprite_name:
        case SaveForm::script_name: return value.is_string();
    }
    // Reached only if form holds none of the listed values; such a key accepts nothing.
    return false;
}

json start_up_save_map() {
    // The closures can read nothing but `global`, so it is set to its start values for a moment
    // and put back afterwards. Nothing else may read or change the globals in between, or it would
    // see a new game or lose its change.
    const Globals kept = global;
    // Assigned in place, so the object keeps its address and the pointers in the table still lead
    // into it.
    global = Globals{};
    json map = json::object();
    for (const SaveKey& k : save_keys()) map[k.key] = k.read();
    global = kept;
    return map;
}

// The tables outlive the process's static objects: a save still being written in the background when the game
// quits makes and checks its map from them.
const std::vector<SaveKey>& save_keys() {
    // Built once, at the first call, even if several threads arrive together. It is allocated and
    // never deleted, so no destructor takes it away at exit.
    static const auto* const table = new std::vector<SaveKey>(build_table());
    return *table;
}

// Kept apart from save_keys, so that whatever walks that table, such as start_up_save_map, leaves
// these keys out.
const std::vector<SaveKey>& legacy_save_keys() {
    static const auto* const table = new std::vector<SaveKey>([] {
        Table t;
        t.clock("loja_equip_time", global.loja_equip_time);
        t.number("loja_equip_vidio", global.loja_equip_vidio, count);
        // keys is a member of a local, which a plain return would copy; the move hands the vector
        // over.
        return std::move(t.keys);
    }());
    return *table;
}

}  // namespace game
