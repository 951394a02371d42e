/*
 * Writes a list of named byte buffers as a zip archive and computes the SHA-1 of a file on disk.
 * Failures of libzip, of opening the file and of the digest come out as std::runtime_error with
 * the path in the message.
 */
#include "tools/asset_gen/pak_writer.hpp"

#include <array>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include <openssl/evp.h>
#include <zip.h>

namespace asset_gen {
namespace {

// DOS dates pack the year since 1980 above four bits of month and five of day: 20, 1 and 1 give
// 10273.
constexpr zip_uint16_t dos_date_2000_01_01 = ((2000 - 1980) << 9) | (1 << 5) | 1;

// The message is copied first because its text belongs to the archive that zip_discard frees.
[[noreturn]] void zip_fault(zip_t* archive, const std::filesystem::path& path) {
  const std::string why = zip_strerror(archive);
  zip_discard(archive);
  throw std::runtime_error(path.string() + ": " + why);
}

}  // namespace

void write_pak(const std::filesystem::path& path, const std::vector<Entry>& entries) {
  int error = 0;
  zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  if (archive == nullptr) throw std::runtime_error(path.string() + ": cannot create archive");
  for (const Entry& e : entries) {
    // The final 0 leaves ownership of the bytes with the caller; libzip reads them only in
    // zip_close.
    zip_source_t* source = zip_source_buffer(archive, e.data.data(), e.data.size(), 0);
    if (source == nullptr) zip_fault(archive, path);
    // Without ZIP_FL_OVERWRITE a repeated name fails here.
    const zip_int64_t index = zip_file_add(archive, e.name.c_str(), source, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
      // The archive owns the source only after a successful add, so a failed one must free it.
      zip_source_free(source);
      zip_fault(archive, path);
    }
    const auto i = static_cast<zip_uint64_t>(index);
    if (zip_set_file_compression(archive, i, ZIP_CM_STORE, 0) != 0 ||
        zip_file_set_dostime(archive, i, 0, dos_date_2000_01_01, 0) != 0)
      zip_fault(archive, path);
  }
  if (zip_close(archive) != 0) zip_fault(archive, path);  // the buffers must live until here
}

std::string sha1_hex(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path.string());
  const std::vector<char> data{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
  unsigned int length = 0;
  if (EVP_Digest(data.data(), data.size(), digest.data(), &length, EVP_sha1(), nullptr) != 1)
    throw std::runtime_error("SHA-1 failed for " + path.string());
  static constexpr char hex[] = "0123456789abcdef";
  std::string text;
  for (unsigned int i = 0; i < length; ++i) {
    // High half first, so byte 0x0a becomes "0a" and keeps its zero.
    text += hex[digest[i] >> 4];
    text += hex[digest[i] & 15];
  }
  return text;
}

}  // namespace asset_gen
