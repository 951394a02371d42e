// The second boss: her picks and their fallbacks, the spike volleys, the burrow, the stun, the damage she takes
// and her defeat.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include "bosses/boss_02_crystals.hpp"
#include "bosses/boss_02_hazards.hpp"
#include "bosses/boss_bars.hpp"
#include "core/globals.hpp"
#include "core/helpers_math.hpp"
#include "tests/bosses/boss_02_room.hpp"

namespace {

using boss_02_test::Arena;
using game::EnemyState;
using game::ob_bos_02;
namespace tables = game::boss_02;

// 100 x 0.6 / (1 + 3.7) = 12.8: her defence of 37 takes 13 from a box of 100.
TEST(Boss02Damage, OneHitPerTwentyFramesWithGaugeAndFlash) {
    Arena a;
    ob_bos_02& boss = a.boss();
    a.frame();
    ASSERT_NE(a.world().first<game::ob_bos_02_barra>(), nullptr) << "she makes her bar";
    a.strike_next_frame(boss, 100);
    a.frame();
    EXPECT_EQ(boss.hp, ob_bos_02::start_hp - 13);
    EXPECT_EQ(boss.sp, 2.5);
    EXPECT_EQ(boss.pisca, 1);
    // Each pass spends gap - 1 frames and then the frame of the strike, so the two strikes land 5
    // and 19 frames after the first, the second of them just inside the lock.
    for (int gap : {5, 14}) {
        a.frames(gap - 1);
        a.strike_next_frame(boss, 100);
        a.frame();
    }
    EXPECT_EQ(boss.hp, ob_bos_02::start_hp - 13) << "both within the 20-frame lock";
    // Takes the count to 21 frames after the first hit. The lock and the flash are over, and the
    // next strike counts.
    a.frames(2);
    EXPECT_EQ(boss.pisca, 0);
    a.strike_next_frame(boss, 100);
    a.frame();
    EXPECT_EQ(boss.hp, ob_bos_02::start_hp - 26);
    EXPECT_EQ(boss.sp, 5);
}

TEST(Boss02Damage, ImmuneStatesRefuseHitsAndSpecialStuns) {
    struct Case {
        EnemyState state;
        bool refused;
    };
    // Two states that refuse hits, and one ordinary attack as the contrast: the same blow must go
    // through there, or the refusals would prove nothing.
    for (const Case c : {Case{EnemyState::entrando_chao, true}, Case{EnemyState::casulo, true},
                         Case{EnemyState::rajada_espinho, false}}) {
        Arena a;
        ob_bos_02& boss = a.boss();
        a.frame();
        Arena::force(boss, c.state);
        a.frame();
        // The last argument makes this a blow of the hero's special, the kind that stuns her when
        // it is accepted.
        a.strike_next_frame(boss, 100, true);
        a.frame();
        // Compared as a yes or no against the case: a refused hit leaves both HP and gauge at
        // their starting values, an accepted one changes both.
        EXPECT_EQ(boss.hp == ob_bos_02::start_hp, c.refused) << platform::text_of(c.state);
        EXPECT_EQ(boss.sp == 0, c.refused);
        if (!c.refused) {
            EXPECT_EQ(boss.state, EnemyState::cancada);
        }
        // The special's flag is a global that the strike leaves on, so it is cleared before the
        // next case builds its arena.
        game::global.hero_especial = 0;
    }
}

// The first pick comes 160 frames after she starts waiting; the cocoon is among the picks only with a full
// gauge.
TEST(Boss02Picks, EveryPickAfter160FramesAndCocoonOnlyWithFullGauge) {
    // 97.5 is a single hit short of full, which tests the limit itself and not merely an empty
    // gauge against a full one.
    for (double gauge : {97.5, 100.0}) {
        Arena a(560, true);
        ob_bos_02& boss = a.boss();
        std::set<EnemyState> seen;
        for (int pick = 0; pick < 64; ++pick) {
            // Filled again for every pick, because entering the cocoon empties the gauge.
            boss.sp = gauge;
            const int waited = a.frames_until([&] { return boss.state != EnemyState::espera; }, 400);
            // The first wait includes the frame in which she arms her timer, hence 161. Later
            // waits start after that frame, as the loop runs it below once it has forced her back
            // to waiting.
            EXPECT_EQ(waited, pick == 0 ? 161 : 160) << pick;
            seen.insert(boss.state);
            // What one attack leaves standing would turn later ones into the fast volley and so
            // thin out the set of picks. The alert, the plants and the crystal are therefore
            // removed after each pick.
            for (platform::KindId k : {platform::kind<game::ob_bos_02_alerta_espinho_giro>(),
                                       platform::kind<game::ob_bos_02_planta_veneno>(),
                                       platform::kind<game::ob_bos_02_cristal_move_left>()})
                a.world().destroy_all(k);
            Arena::force(boss, EnemyState::espera);
            a.frame();
        }
        EXPECT_EQ(seen.count(EnemyState::casulo), gauge < 100 ? 0u : 1u) << gauge;
        // At least six different picks in 64 draws, so a choice stuck on a few attacks fails even
        // when the cocoon's rule holds.
        EXPECT_GE(seen.size(), 6u);
    }
}

// An attack whose hazard still stands becomes the fast volley.
TEST(Boss02Picks, StandingHazardsTurnAttacksIntoTheFastVolley) {
    struct Case {
        const char* what;
        EnemyState picked;
        std::function<void(platform::World&)> hazard;
        bool immune;
    };
    // The hazards are made by hand at fixed spots. Where they stand does not matter to the test,
    // just that one of the kind exists when the attack begins.
    auto spike = [](platform::World& w) { w.create_depth<game::ob_bos_02_espinho_giratorio>(700, 2933, 0); };
    auto plant = [](platform::World& w) { w.create_depth<game::ob_bos_02_planta_veneno>(383, 2948, 0); };
    auto ball = [](platform::World& w) { w.create_depth<game::ob_bos_02_bola_energia_move>(600, 2700, 0); };
    const Case cases[] = {
        {"spin over a spin", EnemyState::espinho_giro, spike, false},
        {"plants over plants", EnemyState::planta_venenosa, plant, false},
        {"plants over a spin", EnemyState::planta_venenosa, spike, false},
        {"burrow over flying balls", EnemyState::entrando_chao, ball, true},
    };
    for (const Case& c : cases) {
        Arena a(560, true);
        ob_bos_02& boss = a.boss();
        a.frame();
        // Before the state is forced, because the attack looks for standing hazards as it starts,
        // in the very next frame.
        c.hazard(a.world());
        Arena::force(boss, c.picked);
        a.frame();
        EXPECT_EQ(boss.state, EnemyState::rajada_espinho_3) << c.what;
        // The burrow makes her immune before it gives way to the volley, and the volley keeps that
        // immunity. The other attacks leave her open.
        EXPECT_EQ(boss.imune, c.immune ? 1 : 0) << c.what;
        // The fallback comes before the spin has put out its own alert, so none may be left
        // behind.
        EXPECT_EQ(a.count<game::ob_bos_02_alerta_espinho_giro>(), 0) << c.what;
    }
}

// Each volley puts its eight alerts at its frames, at her place's row, and ends at its end frame.
TEST(Boss02Volleys, AlertsFollowTheTableAtEitherPlace) {
    for (const tables::Volley& v : tables::volleys) {
        for (int place : {tables::left_place, tables::right_place}) {
            Arena a(560, true);
            // The x and the place number are passed together because they must agree: the place
            // chooses the row of spikes, the x is where she stands.
            ob_bos_02& boss = a.boss(place == tables::left_place ? tables::left_x : tables::right_x, place);
            a.frame();
            Arena::force(boss, v.state);
            std::vector<std::pair<int, double>> alerts;
            // An alert lives for several frames, so its id is remembered and only the frame in
            // which it is first seen is recorded.
            std::set<platform::InstanceId> known;
            int ended = -1;
            // Runs up to five frames past the expected end. A volley that ends slightly late then
            // reports its real frame, and one that does not end keeps the -1.
            for (int f = 1; f <= v.end_frame + 5 && ended < 0; ++f) {
                a.frame();
                a.world().for_each<game::ob_bos_02_alerta_espinho_chao>([&](game::ob_bos_02_alerta_espinho_chao& al) {
                    if (known.insert(al.id()).second) {
                        alerts.emplace_back(f, al.x);
                        EXPECT_EQ(al.y, tables::floor_row_y);
                    }
                });
                if (boss.state == EnemyState::espera) ended = f;
            }
            const auto& row = tables::spike_rows[tables::place_index(place)];
            // Must stop the test here, as the loop below reads eight entries.
            ASSERT_EQ(alerts.size(), 8u) << platform::text_of(v.state);
            for (size_t k = 0; k < 8; ++k) {
                EXPECT_EQ(alerts[k].first, v.alert_frames[k]) << platform::text_of(v.state) << " alert " << k;
                // A volley with random places is held just to the spots of her row, in whatever
                // order they come. The others must use the row from its first spot to its last.
                if (v.random_x) {
                    EXPECT_NE(std::find(row.begin(), row.end(), alerts[k].second), row.end());
                } else {
                    EXPECT_EQ(alerts[k].second, row[k]);
                }
            }
            EXPECT_EQ(ended, v.end_frame) << platform::text_of(v.state);
        }
    }
}

// The stun does not begin a count of its own but goes on with that of the state she was struck in.
// Struck 150 frames into a volley she has 400 - 150 = 250 left; struck at the start of her wait
// she has all 400.
TEST(Boss02Stun, LastsUntilTheCountReaches400WithoutReset) {
    struct Case {
        EnemyState from;
        int struck_at;
        int expected;
    };
    for (const Case c : {Case{EnemyState::espera, 0, 400}, Case{EnemyState::rajada_espinho, 150, 250}}) {
        Arena a(560, true);
        ob_bos_02& boss = a.boss();
        a.frame();
        Arena::force(boss, c.from);
        // One frame fewer than the case names, since the strike's own frame is the last of them.
        // For a case of 0 the subtraction would give -1, so it is held at 0.
        a.frames(c.struck_at - 1 > 0 ? c.struck_at - 1 : 0);
        a.strike_next_frame(boss, 10, true);
        a.frame();
        ASSERT_EQ(boss.state, EnemyState::cancada);
        // Ends the special before the stun is timed, so that what is measured is the stun alone.
        game::global.hero_especial = 0;
        const int lasted = a.frames_until([&] { return boss.state != EnemyState::cancada; }, 500);
        EXPECT_NEAR(lasted, c.expected, 1) << platform::text_of(c.from);
        EXPECT_EQ(boss.state, EnemyState::espera);
    }
}

// Left place: the crystal at pictures 16-18, sinking, up at the right place after 600 counts, full size after
// 225 frames, then out; immune all along, while the crystal still takes hits for her.
TEST(Boss02Burrow, SinksSwapsPlaceAndRisesBehindTheCrystal) {
    Arena a(560, true);
    ob_bos_02& boss = a.boss();
    a.frame();
    Arena::force(boss, EnemyState::entrando_chao);
    const int crystal_at = a.frames_until([&] { return a.count<game::ob_bos_02_cristal_move_left>() == 1; }, 100);
    // Picture 16 at half a picture a frame, so about 32 frames.
    EXPECT_NEAR(crystal_at, 16 / 0.5, 2);
    auto* crystal = a.world().first<game::ob_bos_02_cristal_move_left>();
    EXPECT_NEAR(crystal->y, boss.y - tables::crystal_rise, 1);
    const int swapped = a.frames_until([&] { return boss.state == EnemyState::surgindo_left; }, 700);
    // The 600 counts run from the start of the burrow and not from the crystal, so the two waits
    // are added together.
    EXPECT_NEAR(crystal_at + swapped, 601, 1);
    EXPECT_EQ(boss.x, tables::right_x);
    // She changes place unseen and is still underground, which is why the strike below must pass
    // her by.
    EXPECT_EQ(boss.image_alpha, 0);
    EXPECT_EQ(boss.imune, 1);
    const double hp = boss.hp;
    crystal->set_timer(game::bos_02_moving_crystal::timer_hit_lock, 5);  // so that the box reaches her alone
    a.strike_next_frame(boss, 100);
    a.frame();
    EXPECT_EQ(boss.hp, hp) << "her body takes no hits underground";
    const int risen = a.frames_until([&] { return boss.state == EnemyState::casulo_saindo; }, 300);
    // The strike above has already used one frame of her rise, and the tolerance of 2 covers it.
    EXPECT_NEAR(risen, 225, 2);
    EXPECT_EQ(boss.move_set_list, tables::right_place);
    EXPECT_LT(boss.image_xscale, 0);
    EXPECT_EQ(a.count<game::ob_bos_02_cristal_move_left>(), 0);
    EXPECT_EQ(boss.imune, 1) << "immune until she waits again";
    a.frames_until([&] { return boss.state == EnemyState::espera; }, 60);
    // The immunity is dropped by the waiting state's own step and not by the change into it, so
    // one more frame is needed before it can be checked.
    a.frame();
    EXPECT_EQ(boss.imune, 0);
}

TEST(Boss02Burrow, CrystalHitsCostHerADividedShareAndFillTheGauge) {
    struct Case {
        double box, hp_lost;
    };
    // A box of 70 costs her 10, while a box of 3 comes down to nothing: a hit on the crystal has
    // no least damage of 1, unlike boss_hit_damage. The gauge still gains its full 2.5 in both
    // cases.
    for (const Case c : {Case{70, 10}, Case{3, 0}}) {
        Arena a(560, true);
        ob_bos_02& boss = a.boss();
        a.frame();
        auto* crystal = a.world().create_depth<game::ob_bos_02_cristal_move_left>(400, 2700, 0);
        a.strike_next_frame(*crystal, c.box);
        a.frame();
        EXPECT_EQ(boss.hp, ob_bos_02::start_hp - c.hp_lost);
        EXPECT_EQ(boss.sp, 2.5);
        a.strike_next_frame(*crystal, c.box);
        a.frame();
        EXPECT_EQ(boss.sp, 2.5) << "one hit per 20 frames";
    }
}

// Killed through the crystal while underground, she comes back into sight for her defeat; the hazards go, the
// scene starts and her body no longer hurts the hero.
TEST(Boss02Defeat, KilledUnseenSheShowsAndClearsTheArena) {
    Arena a(560, true);
    ob_bos_02& boss = a.boss();
    a.frame();
    Arena::force(boss, EnemyState::entrando_chao);
    // Brings her to the point where she is invisible and at the other place, the worst moment to
    // die in, as the defeat has to be seen.
    a.frames_until([&] { return boss.state == EnemyState::surgindo_left; }, 700);
    // Placed after the burrow has begun, since standing plants or spikes are there just to show
    // that the defeat clears them.
    a.world().create_depth<game::ob_bos_02_planta_veneno>(383, 2948, 0);
    a.world().create_depth<game::ob_bos_02_espinho_giratorio>(700, 2933, 0);
    // Less than the 10 HP that a box of 70 already costs through the crystal, so this one of 100
    // is sure to kill.
    boss.hp = 5;
    auto* crystal = a.world().first<game::ob_bos_02_cristal_move_left>();
    ASSERT_NE(crystal, nullptr);
    a.strike_next_frame(*crystal, 100);
    a.frames(3);
    EXPECT_EQ(boss.state, EnemyState::morte);
    EXPECT_EQ(boss.morreu, 1);
    EXPECT_EQ(boss.image_alpha, 1);
    // Taken without its sign, because the sign is the side she faces and either is right. What
    // matters is that the partly grown size of her rise is gone.
    EXPECT_EQ(std::abs(boss.image_xscale), 1);
    EXPECT_EQ(boss.image_yscale, 1);
    EXPECT_EQ(game::global.cutscene, 1);
    EXPECT_EQ(a.count<game::ob_bos_02_planta_veneno>(), 0);
    EXPECT_EQ(a.count<game::ob_bos_02_espinho_giratorio>(), 0);
    EXPECT_EQ(a.count<game::ob_bos_02_cristal_move_left>(), 0);
    // Laid right on her body, where a living boss would hurt him on contact.
    a.hero().x = boss.x;
    a.hero().y = boss.y;
    const double hero_hp = game::global.hero_hp;
    a.frames(30);
    EXPECT_EQ(game::global.hero_hp, hero_hp);
    EXPECT_EQ(boss.state, EnemyState::morte);
}

TEST(Boss02Contact, TouchingHerCostsATenthOfMaxHp) {
    // The hero stands 20 px from her place, so their bodies overlap without either having to move.
    Arena a(tables::left_x + 20);
    a.heal();
    a.boss();
    a.frames(3);
    // The tenth of his greatest HP is the blow before defence: it then passes through the usual
    // damage rule with his own defence, unlike her energy balls, which ignore it.
    EXPECT_EQ(a.hp_lost(), game::enemy_hit_damage(game::por(game::global.hero_hp_max, 10), game::global.hero_def, false));
    EXPECT_EQ(a.hero().state, game::HeroState::levando_dano_forte);
}

TEST(Boss02Pause, HoldsStateCountAndPickTimer) {
    Arena a(560, true);
    ob_bos_02& boss = a.boss();
    a.frame();
    Arena::force(boss, EnemyState::rajada_espinho);
    a.frames(30);
    const double count = boss.state_time;
    game::global.pausa = 1;
    a.frames(50);
    EXPECT_EQ(boss.state, EnemyState::pausa);
    EXPECT_EQ(boss.state_time, count);
    game::global.pausa = 0;
    // This frame just gives her the attack state back. The count moves on with the next one, so
    // the value after both is count + 1 and not count + 2.
    a.frame();
    EXPECT_EQ(boss.state, EnemyState::rajada_espinho);
    a.frame();
    EXPECT_EQ(boss.state_time, count + 1);
}

}  // namespace
