/*
 * Synthesises sounds as mono float samples from a short description. Ordinary sounds go by kind to
 * music, voice or effect, whose random choices are seeded from the stem, so the same stem and
 * length give the same samples. Interface sounds come from a fixed table by index and use no
 * randomness. Both paths end by scaling the result to a set peak, so the generators need not keep
 * their own levels within 1.
 */
#include "tools/asset_gen/sound_synth.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "tools/asset_gen/stable_hash.hpp"

namespace asset_gen {
namespace {

constexpr double two_pi = 6.283185307179586;

enum class Wave { sine, triangle, square, saw };

double oscillator(Wave w, double phase) {  // phase in cycles
  // Only the fraction of the phase counts, so callers may let it grow without wrapping it; -0.25
  // reads as 0.75.
  const double t = phase - std::floor(phase);
  switch (w) {
    case Wave::sine: return std::sin(two_pi * t);
    case Wave::triangle: return 4 * std::fabs(t - 0.5) - 1;
    case Wave::square: return t < 0.5 ? 0.6 : -0.6;
    case Wave::saw: return 2 * t - 1;
  }
  return 0;
}

// A one-pole low-pass, enough to turn white noise into a wash or a rumble.
struct LowPass {
  double k, y = 0;
  // k is the share of the gap to the input closed per sample, and a higher cutoff brings it nearer
  // 1. The filter remembers y, so each noise stream needs its own instance.
  explicit LowPass(double cutoff) : k(1 - std::exp(-two_pi * cutoff / sample_rate)) {}
  double operator()(double x) { return y += k * (x - y); }
};

// A two-pole resonator, for the formants of voices.
struct Resonator {
  double a1, a2, gain, y1 = 0, y2 = 0;
  Resonator(double freq, double bandwidth) {
    // r is the radius of the poles and stays below 1 for a positive bandwidth, which makes the
    // ringing die away; a wider band dies sooner.
    const double r = std::exp(-3.141592653589793 * bandwidth / sample_rate);
    a1 = 2 * r * std::cos(two_pi * freq / sample_rate);
    a2 = -r * r;
    gain = 1 - r;
  }
  double operator()(double x) {
    const double y = gain * x + a1 * y1 + a2 * y2;
    y2 = y1;
    y1 = y;
    return y;
  }
};

std::size_t length_of(const Sound& s) { return static_cast<std::size_t>(std::lround(s.seconds * sample_rate)); }

void normalise(std::vector<float>& v, double peak) {
  // The tiny starting peak avoids a division by zero, so silence stays silence.
  double m = 1e-9;
  for (float x : v) m = std::max(m, static_cast<double>(std::fabs(x)));
  for (float& x : v) x = static_cast<float>(x * peak / m);
}

// Fades the tail over the head so that the last sample leads into the first.
void close_loop(std::vector<float>& v, std::size_t overlap) {
  // Input shorter than two overlaps is returned at full length and without a crossfade.
  if (v.size() < 2 * overlap) return;
  const std::size_t n = v.size() - overlap;
  for (std::size_t i = 0; i < overlap; ++i) {
    const double t = static_cast<double>(i) / overlap;
    // At i = 0 the head is wholly v[n], the sample that followed v[n - 1], which becomes the last
    // one; the join is therefore continuous. With 900 samples and an overlap of 100, 800 remain.
    v[i] = static_cast<float>(v[i] * t + v[n + i] * (1 - t));
  }
  v.resize(n);
}

// Rises linearly during the attack, then falls along a curve to 0 at length. The two max calls
// guard against a length no longer than the attack and against raising a negative number to a
// fraction, which would give NaN.
double envelope(double t, double attack, double length) {
  if (t < attack) return t / attack;
  const double d = (t - attack) / std::max(1e-3, length - attack);
  return std::pow(std::max(0.0, 1 - d), 2.2);
}

// Effect recipes, chosen by a word in the stem; the hash varies pitch, sweep, tone and noise within each.
enum class Recipe { tone, hit, chime, arpeggio, rumble, wash, click };

struct Keyword {
  std::string_view word;
  Recipe recipe;
};
// Order matters, since the first word found anywhere in the stem wins: "water_hit" is a wash, not
// a hit. Matches inside longer words count too, so "white" would be a hit.
constexpr std::array<Keyword, 24> keywords{{
    {"chuva", Recipe::wash},       {"water", Recipe::wash},      {"vento", Recipe::wash},
    {"nevoa", Recipe::wash},       {"trovao", Recipe::rumble},   {"tremor", Recipe::rumble},
    {"explosao", Recipe::rumble},  {"quebra", Recipe::rumble},   {"cristal", Recipe::chime},
    {"brilho", Recipe::chime},     {"secret", Recipe::chime},    {"lvup", Recipe::arpeggio},
    {"complete", Recipe::arpeggio}, {"status_up", Recipe::arpeggio}, {"skill_up", Recipe::arpeggio},
    {"recompensa", Recipe::arpeggio}, {"presente", Recipe::arpeggio}, {"hit", Recipe::hit},
    {"golpe", Recipe::hit},        {"dano", Recipe::hit},        {"block", Recipe::hit},
    {"step", Recipe::click},       {"gota", Recipe::click},      {"card", Recipe::click},
}};

Recipe recipe_of(std::string_view stem) {
  for (const Keyword& k : keywords)
    if (stem.find(k.word) != std::string_view::npos) return k.recipe;
  return Recipe::tone;
}

std::vector<float> effect(const Sound& s) {
  const std::size_t n = length_of(s);
  // The draws below are made in a fixed order, even those a recipe does not use. Adding or moving
  // one changes the sound of existing stems.
  StableRandom rnd(stable_hash(s.stem));
  // Spreads the pitch evenly over three octaves, from 160 to 1280 Hz.
  const double f0 = 160 * std::pow(2.0, rnd.uniform(0, 3));
  const double sweep = std::pow(2.0, rnd.uniform(-1.2, 1.2));
  const double noise_mix = rnd.uniform(0, 0.5);
  const Wave wave = static_cast<Wave>(rnd.next() % 4);
  const double vibrato = rnd.uniform(0, 0.03);
  const Recipe recipe = recipe_of(s.stem);
  LowPass lp(recipe == Recipe::rumble ? 180 : recipe == Recipe::wash ? 1400 : 5000);
  std::vector<float> v(n);
  double phase = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / sample_rate, u = static_cast<double>(i) / n;
    const double noise = lp(rnd.uniform(-1, 1));
    double x = 0;
    switch (recipe) {
      case Recipe::tone: {
        const double f = f0 * std::pow(sweep, u) * (1 + vibrato * std::sin(two_pi * 6 * t));
        // Adding up the phase step by step keeps the wave unbroken while the frequency changes;
        // computing f * t would make it jump.
        phase += f / sample_rate;
        x = (1 - noise_mix) * oscillator(wave, phase) + noise_mix * noise;
        x *= envelope(t, 0.008, s.seconds);
        break;
      }
      case Recipe::hit: {
        // The pitch drops from 0.4 to 0.16 of f0 over the sound.
        phase += f0 * 0.4 * std::pow(0.4, u) / sample_rate;
        x = (0.5 * oscillator(Wave::sine, phase) + 0.8 * noise) * std::exp(-t * 18);
        break;
      }
      case Recipe::chime: {
        phase += f0 * 2 / sample_rate;
        // The second partial at 2.76 times the pitch is not a harmonic, which gives a bell-like
        // ring. It relies on phase never being wrapped to 0..1.
        x = (oscillator(Wave::sine, phase) + 0.4 * oscillator(Wave::sine, phase * 2.76)) * std::exp(-t * 6);
        break;
      }
      case Recipe::arpeggio: {
        // Root, major third, fifth and octave, each held for a quarter of the sound; fmod restarts
        // the envelope for each note.
        constexpr std::array<double, 4> steps{1.0, 1.26, 1.5, 2.0};
        const std::size_t k = std::min<std::size_t>(3, static_cast<std::size_t>(u * 4));
        phase += f0 * steps.at(k) / sample_rate;
        x = oscillator(Wave::triangle, phase) * envelope(std::fmod(t, s.seconds / 4), 0.005, s.seconds / 4);
        break;
      }
      case Recipe::rumble: x = 3 * noise * envelope(t, 0.02, s.seconds); break;
      // The level swells once between 0.4 and 1.0 over the whole length.
      case Recipe::wash: x = noise * (0.7 + 0.3 * std::sin(two_pi * t / s.seconds)); break;
      case Recipe::click: {
        phase += f0 * 1.5 / sample_rate;
        x = (oscillator(Wave::sine, phase) * 0.6 + noise * 0.6) * std::exp(-t * 40);
        break;
      }
    }
    v[i] = static_cast<float>(x);
  }
  return v;
}

// A vowel or two on a buzzing source whose pitch rises or falls.
std::vector<float> voice(const Sound& s) {
  // First and second formant of each vowel in Hz.
  constexpr std::array<std::array<double, 2>, 5> vowels{{{730, 1090}, {530, 1840}, {270, 2290}, {570, 840}, {300, 870}}};
  const std::size_t n = length_of(s);
  StableRandom rnd(stable_hash(s.stem));
  const double f0 = rnd.uniform(110, 320), bend = rnd.uniform(-0.4, 0.5);
  const std::size_t syllables = 1 + rnd.next() % 3;
  std::vector<float> v(n);
  double phase = 0;
  for (std::size_t syl = 0; syl < syllables; ++syl) {
    const auto& vowel = vowels.at(rnd.next() % vowels.size());
    // Fresh resonators start each syllable without ringing from the last one, while the phase of
    // the source runs on.
    Resonator f1(vowel[0], 90), f2(vowel[1], 120);
    // Multiplying before dividing leaves no gaps: 1000 samples in three syllables split at 333 and
    // 666.
    const std::size_t from = n * syl / syllables, to = n * (syl + 1) / syllables;
    for (std::size_t i = from; i < to; ++i) {
      const double u = static_cast<double>(i) / n, local = static_cast<double>(i - from) / (to - from);
      phase += f0 * (1 + bend * u) / sample_rate;
      const double source = oscillator(Wave::saw, phase);
      // The half sine is 0 at the syllable's start and close to 0 at its end, which hides the
      // change of vowel.
      const double env = std::sin(3.141592653589793 * local);
      v[i] = static_cast<float>((f1(source) + 0.6 * f2(source)) * env);
    }
  }
  return v;
}

// Music: four chords, one per bar, each faded into the next round a circle, so the loop has no seam.
std::vector<float> music(const Sound& s) {
  constexpr std::array<std::array<int, 4>, 4> progressions{{{0, 5, 3, 4}, {0, 3, 4, 0}, {0, 4, 5, 3}, {5, 3, 0, 4}}};
  constexpr std::array<int, 7> scale{0, 2, 4, 5, 7, 9, 11};
  const std::size_t n = length_of(s);
  StableRandom rnd(stable_hash(s.stem));
  const double root = 110 * std::pow(2.0, static_cast<double>(rnd.next() % 12) / 12);
  const auto& prog = progressions.at(rnd.next() % progressions.size());
  const bool ambience = s.stem.size() > 4 && s.stem.substr(s.stem.size() - 4) == "_amb";
  const double bar = static_cast<double>(n) / 4;
  auto note = [&](int degree, int octave) {
    // Degrees past 6 carry into the next octave: degree 9 in octave 1 is scale step 2, so 4 + 24 =
    // 28 semitones above the root.
    const int semis = scale.at(static_cast<std::size_t>(degree % 7)) + 12 * (octave + degree / 7);
    return root * std::pow(2.0, semis / 12.0);
  };
  std::vector<float> v(n, 0.0f);
  for (std::size_t b = 0; b < 4; ++b) {
    const int d = prog.at(b);
    const std::array<double, 3> chord{note(d, 1), note(d + 2, 1), note(d + 4, 1)};
    const double centre = (b + 0.5) * bar;
    for (std::size_t i = 0; i < n; ++i) {
      double dt = static_cast<double>(i) - centre;  // distance round the loop
      // Takes the shorter way round the loop. With n = 800 the last chord is centred on 700, so
      // sample 0 is 100 after it, not 700 before it, and the chord's tail sounds over the start.
      if (dt > n / 2.0) dt -= n;
      if (dt < -(n / 2.0)) dt += n;
      // A raised cosine two bars wide. Halfway between two chords each weighs 0.5, and
      // neighbouring weights add up to 1, so the level holds. The weight is 0 where dt jumps,
      // which keeps that jump unheard.
      const double w = std::fabs(dt) < bar ? 0.5 + 0.5 * std::cos(3.141592653589793 * dt / bar) : 0;
      if (w == 0) continue;
      const double t = dt / sample_rate;
      double x = 0;
      for (double f : chord) x += std::sin(two_pi * f * t) + 0.2 * std::sin(two_pi * 2 * f * t);
      if (!ambience) {  // a bass note on each beat and a plucked arpeggio
        // Adding four bars makes the argument of fmod positive, as dt can be as low as minus two
        // bars. beat is in samples, in_beat in seconds.
        const double beat = bar / 4, in_beat = std::fmod(dt + 4 * bar, beat) / sample_rate;
        x += 1.2 * std::sin(two_pi * note(d, 0) * t) * std::exp(-in_beat * 5);
        // Eight half-beats per bar step through the three chord notes as 0, 1, 2, 0, 1, 2, 0, 1,
        // played an octave up.
        const double arp = chord.at(static_cast<std::size_t>(std::fmod(dt + 4 * bar, bar) / (beat / 2)) % 3);
        x += 0.5 * std::sin(two_pi * arp * 2 * t) * std::exp(-std::fmod(in_beat, beat / 2 / sample_rate) * 9);
      }
      v[i] += static_cast<float>(w * x);
    }
  }
  if (ambience) {  // a soft wash over the drone, closed into a loop
    LowPass lp(900);
    // The extra eighth is what close_loop takes off again, so the wash ends with exactly n
    // samples.
    std::vector<float> wash(n + n / 8);
    for (float& x : wash) x = static_cast<float>(lp(rnd.uniform(-1, 1)) * 6);
    close_loop(wash, n / 8);
    for (std::size_t i = 0; i < n; ++i) v[i] = 0.35f * v[i] + wash[i];
  }
  return v;
}

struct Interface {
  double from, to;  // pitch glide in Hz
  Wave wave;
  double decay;     // per second
};
constexpr std::array<Interface, 7> interface_sounds{{
    {440, 880, Wave::triangle, 4},   // start
    {520, 780, Wave::sine, 8},       // window opening
    {660, 990, Wave::square, 14},    // confirm
    {700, 420, Wave::sine, 14},      // close
    {220, 160, Wave::square, 9},     // refusal
    {587, 587, Wave::triangle, 7},   // notice
    {1320, 1320, Wave::sine, 60},    // tap
}};

}  // namespace

std::vector<float> synthesise(const Sound& sound) {
  std::vector<float> v;
  if (sound.kind == "bgm") {
    v = music(sound);
  } else if (sound.kind == "voice") {
    v = voice(sound);
  } else {
    Sound longer = sound;
    // A looped effect is made an eighth longer and the surplus is faded over its head: 8 seconds
    // are made as 9 and come out as 8. Music needs no such step, as it already wraps round.
    if (sound.loop) longer.seconds *= 1.125;
    v = effect(longer);
    if (sound.loop) close_loop(v, v.size() - length_of(sound));
  }
  normalise(v, 0.7);
  return v;
}

std::vector<float> synthesise_interface(int index, const Sound& sound) {
  // An index outside the table throws, and so does a negative one, which the cast turns into a
  // huge number.
  const Interface& s = interface_sounds.at(static_cast<std::size_t>(index));
  const std::size_t n = length_of(sound);
  std::vector<float> v(n);
  double phase = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / sample_rate, u = static_cast<double>(i) / n;
    phase += (s.from + (s.to - s.from) * u) / sample_rate;
    // The last factor fades the sound in over 4 ms, so that it does not start with a click.
    v[i] = static_cast<float>(oscillator(s.wave, phase) * std::exp(-t * s.decay) * std::min(1.0, t / 0.004));
  }
  normalise(v, 0.6);
  return v;
}

}  // namespace asset_gen
