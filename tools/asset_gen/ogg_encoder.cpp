/*
 * Compresses one channel of float samples into a complete Ogg Vorbis stream held in memory.
 * Samples pass through the Vorbis analysis buffer into blocks, then packets, then Ogg pages, whose
 * bytes are appended to one vector. The order is fixed: headers, sample chunks each followed by a
 * drain, a zero-length write that marks the end, and a last flush.
 */
#include "tools/asset_gen/ogg_encoder.hpp"

#include <algorithm>
#include <stdexcept>

#include <vorbis/vorbisenc.h>

namespace asset_gen {
namespace {

// Holds the encoder's state and frees it on every path out.
struct Encoder {
  vorbis_info info{};
  vorbis_comment comment{};
  vorbis_dsp_state dsp{};
  vorbis_block block{};
  ogg_stream_state stream{};
  std::vector<unsigned char> out;

  Encoder(int rate, std::uint32_t serial) {
    vorbis_info_init(&info);
    // One channel at variable bit rate. A throw here skips the destructor, as the object is not
    // yet built, so info is cleared by hand.
    if (vorbis_encode_init_vbr(&info, 1, rate, 0.2f) != 0) {
      vorbis_info_clear(&info);
      throw std::runtime_error("vorbis encoder refused the format");
    }
    vorbis_comment_init(&comment);
    vorbis_analysis_init(&dsp, &info);
    vorbis_block_init(&dsp, &block);
    // Masking the top bit keeps the serial from turning negative as an int; 0x80000001 becomes 1.
    ogg_stream_init(&stream, static_cast<int>(serial & 0x7fffffff));
  }
  // Clears in reverse order of set-up, since the block refers to dsp and dsp to info.
  ~Encoder() {
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
  }
  Encoder(const Encoder&) = delete;
  Encoder& operator=(const Encoder&) = delete;

  // Copies the page at once, because its pointers lead into the stream's own buffers, which later
  // calls may reuse.
  void take(const ogg_page& page) {
    out.insert(out.end(), page.header, page.header + page.header_len);
    out.insert(out.end(), page.body, page.body + page.body_len);
  }

  // Flushing, rather than waiting for a full page, makes the audio start on a fresh page, as the
  // Vorbis format requires.
  void headers() {
    ogg_packet id, comm, code;
    vorbis_analysis_headerout(&dsp, &comment, &id, &comm, &code);
    ogg_stream_packetin(&stream, &id);
    ogg_stream_packetin(&stream, &comm);
    ogg_stream_packetin(&stream, &code);
    ogg_page page;
    while (ogg_stream_flush(&stream, &page) != 0) take(page);
  }

  // Pages leave here only when libogg deems them full; a remainder stays in the stream until
  // encode_ogg flushes it.
  void drain() {
    ogg_packet packet;
    ogg_page page;
    while (vorbis_analysis_blockout(&dsp, &block) == 1) {
      vorbis_analysis(&block, nullptr);
      vorbis_bitrate_addblock(&block);
      while (vorbis_bitrate_flushpacket(&dsp, &packet) != 0) {
        ogg_stream_packetin(&stream, &packet);
        while (ogg_stream_pageout(&stream, &page) != 0) take(page);
      }
    }
  }
};

}  // namespace

std::vector<unsigned char> encode_ogg(const std::vector<float>& samples, int rate, std::uint32_t serial) {
  Encoder e(rate, serial);
  e.headers();
  constexpr std::size_t chunk = 1024;
  for (std::size_t at = 0; at < samples.size(); at += chunk) {
    const std::size_t count = std::min(chunk, samples.size() - at);
    float** buffer = vorbis_analysis_buffer(&e.dsp, static_cast<int>(count));
    std::copy_n(samples.begin() + static_cast<std::ptrdiff_t>(at), count, buffer[0]);
    vorbis_analysis_wrote(&e.dsp, static_cast<int>(count));
    e.drain();
  }
  vorbis_analysis_wrote(&e.dsp, 0);  // end of stream
  e.drain();
  ogg_page page;
  while (ogg_stream_flush(&e.stream, &page) != 0) e.take(page);
  // The move is needed because out is a member, which a plain return would copy.
  return std::move(e.out);
}

}  // namespace asset_gen
