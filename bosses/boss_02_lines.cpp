/*
 * Holds the spoken lines of four talks and shows the one that matches a dialogue counter. A scene
 * passes one of the spans and its counter to say_chapter_line, which finds the entry through
 * chapter_line, takes name and portrait from the voices table and opens the balloon. A false
 * result tells the scene that the step has no words and that it has to act itself.
 */
#include "bosses/boss_02_lines.hpp"

#include <string>

#include "core/effects_support.hpp"
#include "core/translation.hpp"
#include "story/dialogue_balloon.hpp"

namespace game {
namespace {

using T = ChapterTalker;

// Steps 7, 9 and 11 have no entry, so say_chapter_line returns false there.
const ChapterLine intro[] = {
    {1, T::nameless_boss_2, 0, "Quem ousa entrar no coração da minha floresta?"},
    {2, T::companion, 3, "Uma planta gigante falando?! Quem é você?"},
    {3, T::boss_2, 0, "Eu sou Ruzozu, a guardiã desta floresta."},
    {4, T::boss_2, 0, "O portal me deu um poder que eu nunca imaginei ter!"},
    {5, T::companion, 0, "O portal?! Então ele ainda está aberto..."},
    {6, T::boss_2, 0, "Ninguém vai tocar nele. Esta floresta agora é minha!"},
    {8, T::companion, 0, "Eu preciso encontrar o portal antes que seja tarde."},
    {10, T::companion, 1, "Segure ela aqui! Eu volto assim que encontrar o portal!"},
    {12, T::boss_2, 0, "Fuja, pequena ave! Seu amigo vai virar adubo!"},
};

// Steps 5 and 6 are silent.
const ChapterLine defeat[] = {
    {1, T::boss_2, 1, "Impossível... meu poder... está se esvaindo..."},
    {2, T::boss_2, 0, "O portal me prometeu que eu protegeria a floresta para sempre..."},
    {3, T::boss_2, 0, "Mas ele só queria a força dela... e a minha..."},
    {4, T::boss_2, 1, "Fechem o portal... antes que ele consuma tudo..."},
    {7, T::companion, 0, "Consegui passar! O portal está logo ali atrás!"},
    {8, T::companion, 1, "Venha, rápido! Ainda dá tempo de fechá-lo!"},
};

// Steps 5 and 6 are silent, and so is 9 after the last line;
// ob_cena_bos_02_final_parte_2::dialogue_step uses them to turn the camera and to start the boss's
// leap and the companion's flight.
const ChapterLine portal[] = {
    {1, T::nameless_boss_1, 0, "Vocês de novo? Chegaram tarde demais!"},
    {2, T::companion, 3, "É a criatura do primeiro portal!"},
    {3, T::nameless_boss_1, 0, "Este portal já está aberto. Logo meu exército atravessará!"},
    {4, T::nameless_boss_1, 0, "Aproveitem o pouco tempo que resta a este mundo!"},
    {7, T::companion, 0, "O portal está ficando mais forte a cada segundo..."},
    {8, T::companion, 2, "Não há outro jeito. Eu vou absorver a energia dele e selá-lo!"},
};

// At step 5, past the last line, the second ending director removes the balloon and arms the turn
// to stone.
const ChapterLine farewell[] = {
    {1, T::companion, 4, "Consegui... o portal... está selado..."},
    {2, T::companion, 4, "Mas a energia dele... foi demais para mim..."},
    {3, T::companion, 4, "Não fique triste. Foi uma honra voar ao seu lado."},
    {4, T::companion, 4, "Proteja este mundo... por mim..."},
};

// One speaker's name and portrait. The rows must keep the order of the enum, since
// say_chapter_line uses the talker as the index.
struct Voice {
    const char* name;
    bool translated;  // the nameless ones show their marks as they are
    const char* portrait;
};
// By ChapterTalker.
constexpr Voice voices[] = {
    {"??????", false, "sp_bos_02_face"},
    {"Ruzozu", true, "sp_bos_02_face"},
    {"Riza", true, "sp_riza_foto"},
    {"?????", false, "sp_bos_01_face"},
};

}  // namespace

// The spans point at static arrays, so they stay valid for the whole run.
std::span<const ChapterLine> boss_02_intro_lines() { return intro; }
std::span<const ChapterLine> boss_02_defeat_lines() { return defeat; }
std::span<const ChapterLine> ending_portal_lines() { return portal; }
std::span<const ChapterLine> ending_farewell_lines() { return farewell; }

std::optional<ChapterLine> chapter_line(std::span<const ChapterLine> talk, int step) {
    for (const ChapterLine& l : talk)
        if (l.step == step) return l;
    return std::nullopt;
}

bool say_chapter_line(platform::Instance& speaker, std::span<const ChapterLine> talk, int step) {
    const std::optional<ChapterLine> l = chapter_line(talk, step);
    if (!l) return false;
    const Voice& v = voices[static_cast<int>(l->who)];
    sc_balao_fala(speaker, v.translated ? text(v.name) : std::string(v.name), fx::sprite(v.portrait),
                  l->portrait_frame, text(l->line));
    return true;
}

}  // namespace game
