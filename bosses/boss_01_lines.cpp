/*
 * Holds the words of the first boss's talks, before the fight and after the defeat, and finds one
 * by its step number. The director asks for a line at each step and treats an empty answer as a
 * silent step, where it moves people or arms timers.
 */
#include "bosses/boss_01_lines.hpp"

namespace game {
namespace {

using T = BossTalker;

struct Row {
    int step;
    BossLine line;
};

// Steps 5, 8, 13, 16 and 20 are left out on purpose, since the director acts on them; a row added
// there would be spoken and its action skipped. Lines from 17 on belong to the defeat.
const Row rows[] = {
    {1, {T::captain, 0, "Com os sete cristais quebrados, a energia deles enfim está livre por toda a região."}},
    {2, {T::captain, 3, "Reunida, essa energia é forte o bastante para selar o portal de uma vez por todas."}},
    {3, {T::captain, 1, "Riza, você consegue absorver a energia dos cristais e levá-la até o portal?"}},
    {4, {T::companion, 2, "Deixa comigo! Vou absorver tudo e fechar esse portal agora mesmo."}},
    {6, {T::boss, 0, "Finalmente... livre! Depois de tanto tempo preso do outro lado!"}},
    {7, {T::boss, 0, "Este mundo será meu! Ninguém vai me mandar de volta!"}},
    {9, {T::captain, 2, "O que é aquilo?! Uma criatura saiu do portal!"}},
    {10, {T::captain, 3, "Não tenha medo! Nós já vencemos cada cristal desta região."}},
    {11, {T::captain, 0, "Você ficou forte. Eu vi isso em cada batalha."}},
    {12, {T::captain, 1, "Eu vou chamar a atenção dela. Prepare-se para atacar!"}},
    {14, {T::captain, 0, "Ei, monstro! Aqui! Venha me pegar se for capaz!"}},
    {15, {T::captain, 3, "Você não vai dar nem mais um passo neste reino!"}},
    {17, {T::boss, 0, "Grrr... Como um simples humano pode ter tanta força...?"}},
    {18, {T::boss, 0, "Isto ainda não acabou... Eu vou voltar, e mais forte!"}},
    {19, {T::boss, 0, "Lembre-se de mim... A escuridão do outro lado não tem fim!"}},
    {21, {T::companion, 2, "Ai, ai... minha cabeça... O que aconteceu?"}},
    {22, {T::companion, 0, "A criatura fugiu! E o portal... se fechou!"}},
    {23, {T::companion, 3, "A energia dos cristais se foi, mas o portal está selado, pelo menos por enquanto."}},
    {24, {T::companion, 0, "Precisamos voltar ao acampamento e ver como o Capitão está."}},
    {25, {T::companion, 3, "Vamos! Ele vai saber o que fazer agora."}},
};

}  // namespace

// Searches from the top, so the first row wins if a step appears twice.
std::optional<BossLine> boss_01_line(int step) {
    for (const Row& r : rows)
        if (r.step == step) return r.line;
    return std::nullopt;
}

}  // namespace game
