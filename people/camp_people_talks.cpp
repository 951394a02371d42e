// What the camp's people say and give. Lines are Portuguese source texts; the translation tables carry the rest.
#include <array>

#include "people/camp_people.hpp"

namespace game {
namespace {

using enum StepKind;
using enum Speaker;

// A step gives its kind, who speaks, the portrait frame and the source text, in that order. The
// array size must match the list: a larger number still compiles and leaves default steps at the
// end, which count in size().
constexpr std::array<TalkStep, 3> dadu_meeting{{
    {line, person, 2, "Olá, viajante! Eu sou Dadu, o vendedor de poções deste acampamento."},
    {line, person, 0, "As estradas estão cheias de monstros. Uma boa poção pode salvar a sua vida."},
    {line, person, 1, "Tome, um presente de boas-vindas. Volte sempre que precisar de mais!"},
}};
// The braces from outside in are the std::array, its inner array and the single GiftEntry, so a
// second gift goes beside the innermost pair and the size becomes 2.
constexpr std::array<GiftEntry, 1> dadu_gift{{{"ob_item_use_01_icon", 10, "use"}}};
constexpr std::array<std::string_view, 4> dadu_lines{
    "Minhas poções são as melhores da região!",
    "Precisa de poções? Tenho de todos os tipos.",
    "Não saia para a estrada sem poções na bolsa.",
    "Cuide-se lá fora, os monstros estão cada vez mais agressivos.",
};
// Portrait frames for the later lines, not matched to them by position: random_line draws line and
// frame separately, so 4 lines and 2 frames give 8 pairs. Neither list may be empty.
constexpr std::array<int, 2> dadu_frames{0, 2};

constexpr std::array<TalkStep, 5> rovor_meeting{{
    {line, person, 3, "Ei, você deve ser o novo recruta! Eu sou Rovor, a ferreira do acampamento."},
    {line, person, 0, "Eu forjo armas, armaduras e acessórios de combate para a companhia."},
    {line, person, 2, "Com esse equipamento, você não duraria um dia lá fora."},
    {line, person, 0, "Traga-me materiais dos monstros e eu fabrico peças melhores para você."},
    {line, person, 1, "Por enquanto, leve estas. Todo recruta merece um começo decente."},
}};
// The fifth step of rovor_meeting announces these. An entry's tipo has to agree with its item,
// since both are plain texts and the compiler cannot notice a mismatch.
constexpr std::array<GiftEntry, 4> rovor_gift{{
    {"ob_item_arma_01_icon", 1, "arma"},
    {"ob_item_luva_04_icon", 1, "luva"},
    {"ob_item_mate_37_icon", 5, "mate"},
    {"ob_item_mate_38_icon", 5, "mate"},
}};
constexpr std::array<std::string_view, 4> rovor_lines{
    "O fogo da forja nunca se apaga.",
    "Traga materiais e eu faço maravilhas.",
    "Um bom equipamento vale mais que mil poções.",
    "Quer ver o que eu tenho hoje?",
};
constexpr std::array<int, 2> rovor_frames{0, 2};

// The first step uses stranger because he gives his name in the third; until then the balloon
// shows the placeholder name with his own portrait. Steps 13 and 17 are the two that are not
// lines. Steps 14 to 16 are spoken between them, so moving either one changes which words fall
// within the look at the dummy.
constexpr std::array<TalkStep, 18> radiru_meeting{{
    {line, stranger, 3, "Hm? Então é você que chegou com a fada..."},
    {line, companion, 2, "Fada não! Eu sou a Riza. E você, quem é?"},
    {line, person, 2, "Perdão, perdão. Eu sou Radiru, o treinador de combate deste acampamento."},
    {line, person, 0, "Eu ensino aos soldados as habilidades que a força sozinha não dá."},
    {line, person, 1, "Cada habilidade custa cristais, e você pode levar três delas para a luta."},
    {line, person, 3, "Com livros de habilidades, as que você já domina ficam ainda mais fortes."},
    {line, person, 0, "Mas não basta aprender: é preciso praticar."},
    {line, companion, 0, "Ele aprende rápido, pode confiar!"},
    {line, person, 3, "Veremos. Aqui no acampamento existe um boneco de treino."},
    {line, person, 1, "Nele você pode testar seus golpes sem correr perigo."},
    {line, person, 0, "Alguns bonecos guardam cristais e quebram depois de alguns golpes."},
    {line, person, 3, "Olhe, é aquele ali."},
    {look_at_dummy, person, 0, ""},
    {line, person, 1, "Bata nele quanto quiser, ele aguenta."},
    {line, person, 0, "Quando quiser aprender algo novo, venha falar comigo."},
    {line, person, 3, "E leve estes livros. Vão ajudar no começo."},
    {look_at_person, person, 0, ""},
    {line, companion, 1, "Obrigada, Radiru! Vamos treinar bastante!"},
}};
constexpr std::array<GiftEntry, 1> radiru_gift{{{"ob_item_mate_67_icon", 5, "mate"}}};
constexpr std::array<std::string_view, 5> radiru_lines{
    "Treino nunca é demais.",
    "Uma habilidade bem usada vale mais que força bruta.",
    "Já testou seus golpes no boneco hoje?",
    "Os livros de habilidades deixam suas técnicas mais fortes.",
    "Mostre-me o que aprendeu.",
};
constexpr std::array<int, 4> radiru_frames{0, 1, 2, 3};

// The fields are filled by position. Name and portrait are both string views, so swapping them
// would still compile. The member pointer selects the person's own progress value in Globals,
// which keeps the three first meetings independent. The spans point into the arrays above, which
// live as long as the program.
const CampPersonTalk dadu{"Dadu",      "sp_npc_00_foto", NpcIcon::dadu, &Globals::npc_00_cena,
                          dadu_meeting, dadu_gift,        dadu_lines,    dadu_frames,
                          AfterLine::potion_shop};
const CampPersonTalk rovor{"Rovor",       "sp_npc_01_foto", NpcIcon::rovor, &Globals::npc_01_cena,
                           rovor_meeting, rovor_gift,       rovor_lines,    rovor_frames,
                           AfterLine::smith_shop};
const CampPersonTalk radiru{"Radiru",       "sp_npc_02_foto", NpcIcon::radiru, &Globals::npc_02_cena,
                            radiru_meeting, radiru_gift,      radiru_lines,    radiru_frames,
                            AfterLine::skill_menu};

}  // namespace

// The constructors of ob_npc_00, ob_npc_01 and ob_npc_02 pass these on to camp_person, which keeps
// the reference instead of a copy. They must therefore return the static tables and not a
// temporary.
const CampPersonTalk& dadu_talk() { return dadu; }
const CampPersonTalk& rovor_talk() { return rovor; }
const CampPersonTalk& radiru_talk() { return radiru; }

}  // namespace game
