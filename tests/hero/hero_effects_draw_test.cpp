// What the hero's effects put on screen: poison and the item-use flashes as tinted copies of the hero's own
// picture drawn over him, and the special's opening in its draw order between the world and the hero.
#include <gtest/gtest.h>

#include <memory>

#include "core/globals.hpp"
#include "hero/status_effects.hpp"
#include "tests/support/draw_log.hpp"
#include "tests/support/effects_world.hpp"
#include "tests/support/hero_test_room.hpp"

using game::HeroState;

namespace {

using effects_test::EffectsWorld;
using game::global;
using platform::Color;
using test_support::DrawLog;
using test_support::Drawn;

constexpr Color purple = platform::make_color_rgb(128, 0, 128);
constexpr Color red = platform::make_color_rgb(255, 0, 0);

// An effects world drawing into a log, every sprite drawable, and a hero facing left on frame 2 of his picture.
struct LoggedEffects {
    DrawLog* screen = nullptr;
    std::unique_ptr<EffectsWorld> fx;
    effects_test::TestHero* hero = nullptr;

    LoggedEffects() {
        auto log = std::make_unique<DrawLog>();
        screen = log.get();
        fx = std::make_unique<EffectsWorld>(std::vector<effects_test::Ground>{}, "ro_effects_test", std::move(log));
        test_support::give_every_sprite_a_texture(fx->tw.sprites);
        hero = fx->hero(500, 600);
        hero->image_xscale = -1;
        hero->image_index = 2;
    }
    platform::TextureId hero_picture() const { return test_support::logged_texture(hero->sprite_index); }
    // The hero's own draw this frame: his picture, untinted and opaque.
    int hero_draw() const {
        return screen->first([&](const Drawn& d) {
            return d.what == Drawn::What::frame && d.texture == hero_picture() && d.colour == platform::c_white &&
                   d.alpha == 1;
        });
    }
    int tinted_copy(Color tint) const {
        return screen->first([&](const Drawn& d) { return d.texture == hero_picture() && d.colour == tint; });
    }
};

// The copy lies exactly over the hero's own draw: same picture, frame, place, scale and facing, plainly blended.
void expect_copy_over_the_hero(const LoggedEffects& l, Color tint, double alpha) {
    const int own = l.hero_draw(), copy = l.tinted_copy(tint);
    ASSERT_GE(own, 0);
    ASSERT_GE(copy, 0) << "no copy in tint " << tint;
    EXPECT_GT(copy, own) << "drawn over the hero";
    const Drawn& h = l.screen->draws[static_cast<size_t>(own)];
    const Drawn& c = l.screen->draws[static_cast<size_t>(copy)];
    EXPECT_EQ(c.what, Drawn::What::frame) << "a tinted copy of the picture, not a flat silhouette";
    EXPECT_EQ(c.frame, h.frame);
    EXPECT_EQ(c.x, h.x);
    EXPECT_EQ(c.y, h.y);
    EXPECT_EQ(c.xscale, -1);
    EXPECT_EQ(c.yscale, h.yscale);
    EXPECT_EQ(c.blend, platform::BlendMode::normal);
    EXPECT_NEAR(c.alpha, alpha, 1e-9);
}

TEST(HeroEffectsLook, PoisonTintsACopyOfTheHeroPurpleAndRedAfterEachTick) {
    LoggedEffects l;
    global.menu_tela = 1;
    game::sc_envenenar(1);
    struct Row {
        int frame;
        Color tint;
        double alpha;
    };
    const Row rows[] = {{1, red, 0.9}, {10, red, 0.9}, {30, purple, 0.7}, {180, purple, 0.7}, {181, red, 0.9}};
    int frame = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.frame);
        l.fx->frames(row.frame - frame);
        frame = row.frame;
        expect_copy_over_the_hero(l, row.tint, row.alpha);
    }
}

TEST(HeroEffectsLook, ItemUseFlashesTintACopyOfTheHeroThatFadesInFiftyFrames) {
    struct Row {
        game::UseFlash use;
        const char* kind;
        Color tint;
    };
    const Row rows[] = {
        {game::UseFlash::heal, "ob_effect_item_use_01", platform::make_color_rgb(128, 128, 0)},
        {game::UseFlash::gauge, "ob_effect_item_use_02", platform::make_color_rgb(0, 255, 255)},
        {game::UseFlash::cure, "ob_effect_item_use_04", purple},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.kind);
        LoggedEffects l;
        ASSERT_NE(game::start_item_use(row.use, 500, 580, -2), nullptr);
        l.fx->frames(1);
        expect_copy_over_the_hero(l, row.tint, 0.98);
        l.fx->frames(9);
        expect_copy_over_the_hero(l, row.tint, 0.8);
        l.fx->frames(41);
        EXPECT_EQ(l.fx->count(row.kind), 0) << "gone once faded out";
    }
}

// The frame on which the special starts. The backdrop stands two draw steps behind the hero, behind the room's
// instances (an enemy being hit stays visible over it) and behind ultra 4's dive trail at draw order 0.4; the
// black bar break one step behind him, in front of all of those; the hero in front of it, the ring on the HUD.
TEST(HeroEffectsLook, TheSpecialsOpeningStandsBehindTheHeroAndInFrontOfTheWorld) {
    auto log = std::make_unique<DrawLog>();
    DrawLog& screen = *log;
    hero_test::HeroRoom r({{0, hero_test::floor_y, hero_test::room_w, 224}}, std::move(log));
    test_support::give_every_sprite_a_texture(r.tw.sprites);
    auto& h = r.spawn(500);
    platform::Instance& enemy = r.place(hero_test::test_kinds.enemy, 700, hero_test::floor_y);
    enemy.sprite_index = r.tw.sprites.find("sp_ini_00_dano");
    ASSERT_NE(r.world().create_depth(game::kind_named("ob_hero_effect_especial_down_part_2"), 500, 700, 0), nullptr);
    global.hero_sp = 100;
    global.hero_skill_ultra = 4;
    global.skill[4].routine = [] {};  // an ultra that keeps running
    r.frame();
    r.tap(platform::Key::v);
    ASSERT_EQ(h.state, HeroState::especial);

    auto picture = [&](platform::SpriteId sprite) {
        const platform::TextureId tex = test_support::logged_texture(sprite);
        return screen.first([&](const Drawn& d) {
            return d.what == Drawn::What::frame && d.texture == tex && d.colour == platform::c_white;
        });
    };
    auto named = [&](const char* sprite) { return picture(r.tw.sprites.find(sprite)); };
    const platform::Color earth = platform::make_color_rgb(86, 70, 52);
    const int ground = screen.first([&](const Drawn& d) { return d.what == Drawn::What::rect && d.colour == earth; });
    const int black = screen.first([](const Drawn& d) {
        return d.what == Drawn::What::rect && d.colour == platform::c_black && d.alpha == 1 && d.x2 - d.x >= 1024;
    });
    const int backdrop = named("bac_especial"), trail = named("sp_effect_cicle");
    const int emblem = named("sp_efeito_quebra_barra_especial"), ring = named("sp_effect_circle_especial");
    const int foe = picture(enemy.sprite_index), hero = picture(h.sprite_index);
    for (int at : {ground, foe, trail, black, backdrop, emblem, hero, ring}) ASSERT_GE(at, 0);

    for (int behind_the_world : {ground, foe, trail}) EXPECT_LT(backdrop, behind_the_world);
    for (int hidden : {backdrop, ground, foe, trail}) EXPECT_LT(hidden, black) << "the bar break's black hides it";
    EXPECT_LT(black, emblem);
    EXPECT_LT(emblem, hero) << "the hero stands in front of the bar break";
    EXPECT_LT(hero, ring) << "the ring is on the HUD";
}

}  // namespace
