/*
 * Types a speaker's line into a balloon and moves the conversation on at a press. sc_balao_fala
 * puts the line in global.fala and sets up balloon and portrait; each draw then lets global.texto
 * grow to contador characters, and once it is as long as the line the arrow appears. A press on
 * the arrow empties the typed text, raises global.t_cont and starts the speaker's timer. Lines are
 * broken from the whole text, not the typed part, so a word does not jump to the next line while
 * it is being typed.
 */
#include "story/dialogue_balloon.hpp"

#include <algorithm>
#include <cstddef>

#include "core/camera.hpp"
#include "core/draw_text.hpp"
#include "core/effects_support.hpp"
#include "core/globals.hpp"
#include "core/translation.hpp"
#include "core/ui_sound.hpp"
#include "core/view_fill.hpp"
#include "platform/runtime/world.hpp"
#include "story/cutscene_kit.hpp"

namespace game {
namespace {

using platform::Instance;
using platform::World;

constexpr platform::Color ink = platform::make_color_rgb(150, 63, 2);
constexpr platform::Color dim_colour = platform::make_color_rgb(7, 3, 20);

// The lines are counted in characters, not bytes: every language but Portuguese's plain letters takes several
// bytes a character. A byte that does not continue a character starts one, so a broken sequence still counts.
bool starts_character(char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }

std::size_t character_count(std::string_view text) {
    std::size_t n = 0;
    for (const char c : text) n += starts_character(c);
    return n;
}

// The first `count` characters of the text, whole (never half a character).
std::string first_characters(std::string_view text, std::size_t count) {
    std::size_t seen = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!starts_character(text[i])) continue;
        // The cut falls just before the next character's first byte: two characters of "aéb" are
        // the three bytes of "aé". A count beyond the end returns the whole text.
        if (seen == count) return std::string(text.substr(0, i));
        ++seen;
    }
    return std::string(text);
}

ob_balao_fala* balloon() { return World::current().first<ob_balao_fala>(); }

double width_of(platform::FontId font, std::string_view text) { return measure_text(font, text).w; }

// The characters of a text, each whole.
std::vector<std::string_view> characters_of(std::string_view text) {
    // The pieces are views into `text`, so they must not outlive it.
    std::vector<std::string_view> out;
    std::size_t start = 0;
    // Runs one past the last byte so that the final character is pushed as well.
    for (std::size_t i = 1; i <= text.size(); ++i)
        if (i == text.size() || starts_character(text[i])) {
            out.push_back(text.substr(start, i - start));
            start = i;
        }
    return out;
}

// Fills each line with as many words as fit. `characters` counts what a line uses up of the
// source, not what it shows: "ab cd" in a box that holds only "ab" gives "ab" with 3 and "cd" with
// 2. typed_in_box relies on this to match typed characters to lines.
void lay_out_paragraph(platform::FontId font, std::string_view paragraph, double width, std::vector<BoxLine>& out) {
    BoxLine current;
    auto flush = [&](std::size_t dropped_blank) {
        current.characters += dropped_blank;
        out.push_back(std::move(current));
        // A moved-from line has no dependable text and would keep its old count, so the next one
        // starts fresh.
        current = BoxLine{};
    };
    std::size_t start = 0;
    // After a trailing blank `start` equals the size; that last round takes an empty word, which
    // still counts the blank.
    while (start <= paragraph.size()) {
        const std::size_t blank = paragraph.find(' ', start);
        const std::string_view word =
            paragraph.substr(start, blank == std::string_view::npos ? std::string_view::npos : blank - start);
        const std::string joined = current.text.empty() ? std::string(word) : current.text + " " + std::string(word);
        if (width_of(font, joined) <= width) {
            current.characters += character_count(word) + (current.text.empty() ? 0 : 1);
            current.text = joined;
        } else {
            // The blank between the words is not drawn, but it is counted on the line it ends.
            if (!current.text.empty()) flush(1);
            for (const std::string_view c : characters_of(word)) {
                // The check for empty text lets a character wider than the box stand alone instead
                // of pushing an empty line before it.
                if (!current.text.empty() && width_of(font, current.text + std::string(c)) > width) flush(0);
                current.text += c;
                current.characters += 1;
            }
        }
        if (blank == std::string_view::npos) break;
        start = blank + 1;
    }
    // Pushed even when empty, so every paragraph gives at least one line.
    out.push_back(std::move(current));
}

}  // namespace

// Each line break starts a new paragraph, and as a paragraph gives at least one line, out.back()
// is valid. "a\nb" becomes "a" with 2 characters and "b" with 1.
std::vector<BoxLine> dialogue_box_lines(platform::FontId font, std::string_view line, double width) {
    std::vector<BoxLine> out;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = line.find('\n', start);
        lay_out_paragraph(font, line.substr(start, end == std::string_view::npos ? end : end - start), width, out);
        if (end == std::string_view::npos) break;
        out.back().characters += 1;  // the line break itself
        start = end + 1;
    }
    return out;
}

// ---------------------------------------------------------------- presses

// Touch and mouse presses are in view coordinates; the skip button keeps its own press.
bool dialogue_press() {
    World& w = World::current();
    if (global.b_hud_confirm == 1) return true;
    const platform::Input& in = w.input();
    if (!in.touch_pressed(0)) return false;
    // Adding the view's origin brings the touch into room coordinates, where the button's box is
    // compared.
    const double px = w.view().x + in.touch_x(0), py = w.view().y + in.touch_y(0);
    bool on_skip = false;
    w.for_each<ob_cutscene_botao_skip>([&](ob_cutscene_botao_skip& skip) {
        platform::Rect box;
        if (w.bbox(skip, box) && px >= box.x1 && px < box.x2 && py >= box.y1 && py < box.y2) on_skip = true;
    });
    return !on_skip;
}

// ---------------------------------------------------------------- the script

void sc_balao_fala(Instance& speaker, const std::string& name, platform::SpriteId portrait, int frame,
                   const std::string& line) {
    // A balloon already up is reused, with contador and global.texto left as they are; the arrow's
    // press has reset both by the time the next line comes.
    World& w = World::current();
    const platform::View& v = w.view();
    ob_balao_fala* b = balloon();
    if (b == nullptr)
        b = w.create<ob_balao_fala>(v.x + ob_balao_fala::view_x, v.y + ob_balao_fala::view_y, "HUD");
    global.fala = line;
    b->name = name;
    b->npc_select = speaker.id();
    auto* foto = w.first<ob_balao_fala_npc_foto>();
    if (foto == nullptr)
        // Behind the balloon, in front of the world it dims.
        foto = w.create_depth<ob_balao_fala_npc_foto>(v.x + ob_balao_fala_npc_foto::view_x,
                                                      v.y + ob_balao_fala_npc_foto::view_y, b->depth + 1);
    // A portrait already there only changes its picture, so it does not slide in again between
    // lines.
    foto->show(portrait, frame);
}

void remove_dialogue_balloon() {
    World& w = World::current();
    w.destroy_all(platform::kind<ob_balao_fala>());
    w.destroy_all(platform::kind<ob_balao_fala_enter>());
    w.destroy_all(platform::kind<ob_balao_fala_npc_foto>());
    // type_on compares lengths only, so leftover text at least as long as the next line would pass
    // for that line fully typed.
    global.texto = "";
}

void npc_conversa_end() {
    sc_cutscene_end();
    global.t_cont = 1;
    // When a scene still holds the mode, sc_cutscene_end gives nothing back, so the camera is
    // returned to the hero here.
    global.camera_alvo = CameraTarget{platform::noone, global.hero};
}

// ---------------------------------------------------------------- line tables

const DialogueLine* dialogue_line_at(std::span<const DialogueLine> lines, double t_cont) {
    // t_cont counts from 1, so 1 is lines[0]. The negated test also turns away NaN, and a fraction
    // is cut off: 2.5 gives lines[1].
    if (!(t_cont >= 1) || t_cont > static_cast<double>(lines.size())) return nullptr;
    return &lines[static_cast<std::size_t>(t_cont) - 1];
}

// Returns false without touching the balloon when t_cont is outside the table, which tells the
// caller that the lines have run out.
bool say_dialogue_line(Instance& speaker, std::span<const DialogueLine> lines) {
    const DialogueLine* line = dialogue_line_at(lines, global.t_cont);
    if (line == nullptr) return false;
    sc_balao_fala(speaker, text(std::string(line->name)), line->portrait.find(speaker.world().sprites()),
                  line->frame, text(std::string(line->text)));
    return true;
}

// ---------------------------------------------------------------- the balloon

// A press while typing shows 30 more characters; once the arrow is up, the press is the arrow's.
void ob_balao_fala::on_step() {
    // contador may overshoot the line's length, as first_characters then returns the whole line.
    if (!world().exists<ob_balao_fala_enter>() && dialogue_press()) contador += tap_characters;
}

void ob_balao_fala::type_on() {
    const std::size_t whole = character_count(global.fala);
    if (character_count(global.texto) >= whole) return;
    // contador is used before it is raised, so from 0 the first draw shows nothing and the next
    // shows one character. A press at 5 makes the next draw show 35.
    global.texto = first_characters(global.fala, static_cast<std::size_t>(contador));
    contador += 1;
    fx::play_unless_playing(global.sfx_fala);
}

// What is typed so far, on the lines the whole line takes in the box.
std::string ob_balao_fala::typed_in_box() const {
    // With lines "ab" (3) and "cd" (2) and four characters typed, the first line takes 3 and the
    // second shows "c".
    std::size_t left = character_count(global.texto);
    std::string shown;
    for (const BoxLine& line : box_lines_) {
        if (left == 0) break;
        if (!shown.empty()) shown += '\n';
        shown += first_characters(line.text, left);
        // The minimum keeps the unsigned count from wrapping below zero on a line that is only
        // partly typed.
        left -= std::min(left, line.characters);
    }
    return shown;
}

// The arrow is made while drawing, so the press that completed a line never also advances it.
void ob_balao_fala::on_draw() {
    draw_self();
    const auto font = static_cast<platform::FontId>(global.font_large);
    {
        fx::TextStyle style(font, platform::HAlign::center, platform::VAlign::top);
        draw_text_look(x + name_x, y + name_y, name, text_look(ink, 1));
    }
    type_on();
    // Measuring each word is costly, so the layout is redone only when the line changes; the check
    // for no lines forces the first one.
    if (laid_out_for_ != global.fala || box_lines_.empty()) {
        laid_out_for_ = global.fala;
        box_lines_ = dialogue_box_lines(font, global.fala, wrap_width);
    }
    {
        fx::TextStyle style(font, platform::HAlign::left, platform::VAlign::top);
        TextLook look = text_look(ink, 1);
        look.line_sep = line_sep;
        draw_text_look(x + text_x, y + text_y, typed_in_box(), look);
    }
    World& w = world();
    if (character_count(global.texto) >= character_count(global.fala) && !w.exists<ob_balao_fala_enter>()) {
        auto* arrow = w.create_depth<ob_balao_fala_enter>(x + arrow_x, y + arrow_y, depth - 1);
        arrow->npc_select = npc_select;
    }
}

// ---------------------------------------------------------------- the arrow

void ob_balao_fala_enter::on_create() {
    pos_y = y;
    vspeed = world().random().integer(1) == 0 ? bob_start_speed : -bob_start_speed;
}

void ob_balao_fala_enter::on_step() {
    // The starting speed lasts until the first turn; after that the arrow swings at bob_speed
    // around pos_y.
    if (y > pos_y + bob_range) vspeed = -bob_speed;
    if (y < pos_y - bob_range) vspeed = bob_speed;
    y += vspeed;
    if (!dialogue_press()) return;
    World& w = world();
    // Cleared together with global.texto, or the next line would begin with as many characters as
    // this one had reached.
    if (ob_balao_fala* b = balloon()) b->contador = 0;
    global.texto = "";
    global.t_cont += 1;
    // Set after t_cont is raised, so the speaker's timer finds the new line number.
    if (Instance* speaker = w.find(npc_select)) speaker->set_timer(timer_dialogue_step, 1);
    play_ui_sound(ui_sound_tap);
    w.destroy(*this);
}

// ---------------------------------------------------------------- the portrait

void ob_balao_fala_npc_foto::on_create() {
    image_alpha = 0;
    // Keeps the picture on the frame that show picks.
    image_speed = 0;
    hspeed = -slide_speed;
    set_timer(timer_stop, slide_frames);
}

void ob_balao_fala_npc_foto::on_step() {
    x += hspeed;
    if (image_alpha < 1) image_alpha = std::min(1.0, image_alpha + fade_in_per_frame);
}

void ob_balao_fala_npc_foto::on_alarm(int n) {
    if (n == timer_stop) hspeed = 0;
}

void ob_balao_fala_npc_foto::on_draw() {
    // Drawn before the portrait, so the dimming covers the world behind but not the portrait
    // itself.
    fill_view(dim_colour, dim_alpha);
    draw_self();
}

void ob_balao_fala_npc_foto::show(platform::SpriteId portrait, int frame) {
    sprite_index = portrait;
    // Read after sprite_index is set, because it must count the new portrait's frames.
    const int frames = image_number();
    // Wraps any frame into range, negatives too: with 4 frames, 6 becomes 2 and -1 becomes 3. A
    // sprite without frames gives 0 and avoids dividing by zero.
    image_index = frames > 0 ? ((frame % frames) + frames) % frames : 0;
}

// The portrait is registered without a sprite because show sets one for each line.
void register_dialogue_balloon_kinds(platform::KindRegistry& reg) {
    reg.add<ob_balao_fala, ob_render>("ob_balao_fala").sprite("sp_balao_fala");
    reg.add<ob_balao_fala_enter, ob_render>("ob_balao_fala_enter").sprite("sp_balao_fala_enter");
    reg.add<ob_balao_fala_npc_foto, ob_render>("ob_balao_fala_npc_foto");
}

}  // namespace game
