#include "tools/asset_gen/jpeg_writer.hpp"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>

namespace asset_gen {
namespace {

// A flat 8x8 block has only its DC coefficient: 8 x (level - 128) with a quantiser of 1, and every AC
// coefficient zero. So one DC table (the usual luminance DC lengths) and an AC table holding only
// end-of-block are all the entropy coding needs.
constexpr std::array<std::uint8_t, 16> dc_counts{0, 1, 5, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0};
constexpr std::array<std::uint8_t, 12> dc_symbols{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
constexpr std::array<std::uint8_t, 16> ac_counts{1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};

struct Code {
  std::uint16_t bits;
  int length;
};

// Canonical Huffman codes of the DC table, by symbol.
std::array<Code, 12> dc_codes() {
  std::array<Code, 12> codes{};
  std::uint16_t code = 0;
  std::size_t k = 0;
  for (int length = 1; length <= 16; ++length) {
    for (int i = 0; i < dc_counts[static_cast<std::size_t>(length - 1)]; ++i)
      codes[dc_symbols[k++]] = {code++, length};
    code = static_cast<std::uint16_t>(code << 1);
  }
  return codes;
}

class BitWriter {
 public:
  explicit BitWriter(std::vector<unsigned char>& out) : out_(out) {}
  void put(std::uint32_t bits, int length) {
    for (int i = length - 1; i >= 0; --i) {
      acc_ = static_cast<std::uint8_t>((acc_ << 1) | ((bits >> i) & 1u));
      if (++count_ == 8) flush_byte();
    }
  }
  void finish() {  // pad the last byte with ones
    while (count_ != 0) put(1, 1);
  }

 private:
  void flush_byte() {
    out_.push_back(acc_);
    if (acc_ == 0xFF) out_.push_back(0x00);  // stuffing
    acc_ = 0;
    count_ = 0;
  }
  std::vector<unsigned char>& out_;
  std::uint8_t acc_ = 0;
  int count_ = 0;
};

void put16(std::vector<unsigned char>& out, int v) {
  out.push_back(static_cast<unsigned char>(v >> 8));
  out.push_back(static_cast<unsigned char>(v & 0xFF));
}

void marker(std::vector<unsigned char>& out, unsigned char m) {
  out.push_back(0xFF);
  out.push_back(m);
}

int level(double v) { return static_cast<int>(std::lround(std::fmin(255.0, std::fmax(0.0, v)))); }

}  // namespace

std::vector<unsigned char> flat_jpeg(int width, int height, unsigned char red, unsigned char green, unsigned char blue) {
  if (width < 8 || height < 8 || width > 64 || height > 64 || width % 8 != 0 || height % 8 != 0)
    throw std::runtime_error("placeholder size must be a multiple of 8 up to 64");
  const double r = red, g = green, b = blue;
  const std::array<int, 3> ycc{level(0.299 * r + 0.587 * g + 0.114 * b),
                               level(128 - 0.168736 * r - 0.331264 * g + 0.5 * b),
                               level(128 + 0.5 * r - 0.418688 * g - 0.081312 * b)};

  std::vector<unsigned char> out;
  marker(out, 0xD8);  // start of image
  marker(out, 0xE0);  // JFIF header
  put16(out, 16);
  for (unsigned char c : {'J', 'F', 'I', 'F', '\0'}) out.push_back(static_cast<unsigned char>(c));
  for (unsigned char c : {1, 1, 0}) out.push_back(c);
  put16(out, 1);
  put16(out, 1);
  out.push_back(0);
  out.push_back(0);

  marker(out, 0xDB);  // one quantisation table of ones
  put16(out, 67);
  out.push_back(0);
  out.insert(out.end(), 64, 1);

  marker(out, 0xC0);  // baseline frame, three components, no subsampling
  put16(out, 17);
  out.push_back(8);
  put16(out, height);
  put16(out, width);
  out.push_back(3);
  for (unsigned char id = 1; id <= 3; ++id) {
    out.push_back(id);
    out.push_back(0x11);
    out.push_back(0);
  }

  marker(out, 0xC4);  // Huffman tables: DC 0 and AC 0
  put16(out, 2 + 17 + 12 + 17 + 1);
  out.push_back(0x00);
  out.insert(out.end(), dc_counts.begin(), dc_counts.end());
  out.insert(out.end(), dc_symbols.begin(), dc_symbols.end());
  out.push_back(0x10);
  out.insert(out.end(), ac_counts.begin(), ac_counts.end());
  out.push_back(0x00);  // end of block

  marker(out, 0xDA);  // start of scan
  put16(out, 12);
  out.push_back(3);
  for (unsigned char id = 1; id <= 3; ++id) {
    out.push_back(id);
    out.push_back(0x00);
  }
  out.push_back(0);
  out.push_back(63);
  out.push_back(0);

  const std::array<Code, 12> dc = dc_codes();
  BitWriter bits(out);
  std::array<int, 3> previous{0, 0, 0};
  const int blocks = (width / 8) * (height / 8);
  for (int block = 0; block < blocks; ++block) {
    for (std::size_t c = 0; c < 3; ++c) {
      const int coefficient = 8 * (ycc[c] - 128);
      const int diff = coefficient - previous[c];
      previous[c] = coefficient;
      int size = 0;
      for (int magnitude = std::abs(diff); magnitude != 0; magnitude >>= 1) ++size;
      bits.put(dc[static_cast<std::size_t>(size)].bits, dc[static_cast<std::size_t>(size)].length);
      if (size > 0) {
        const int value = diff < 0 ? diff + (1 << size) - 1 : diff;
        bits.put(static_cast<std::uint32_t>(value), size);
      }
      bits.put(0, 1);  // end of block: the AC table's one code, "0"
    }
  }
  bits.finish();
  marker(out, 0xD9);  // end of image
  return out;
}

}  // namespace asset_gen
