// The bundle reader. The first byte of an input picks what the rest is:
//   0: bytes following a fake engine in a memory file, read as a starting
//      bound executable reads its own file;
//   1: a bundle body given a valid trailer and checksum (entry count and
//      directory size from its first bytes), so that mutations reach the
//      directory parser;
//   2: a bundle body with its trailer, decoded as it is.
// Every bundle that decodes must re-encode to the same resources.
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <vector>

#include "startup/bundle.h"

namespace {

using linerun::ResourceDirectory;

void Check(bool holds) {
  if (!holds) std::abort();
}

bool SameId(const linerun::ResourceId& a, const linerun::ResourceId& b) {
  return a.isNumber == b.isNumber && (a.isNumber ? a.number == b.number : a.text == b.text);
}

bool SameResources(const ResourceDirectory& a, const ResourceDirectory& b) {
  if (a.resources().size() != b.resources().size()) return false;
  for (size_t i = 0; i < a.resources().size(); ++i) {
    const auto& x = a.resources()[i];
    const auto& y = b.resources()[i];
    if (!SameId(x.type, y.type) || !SameId(x.name, y.name) || x.bytes != y.bytes) return false;
  }
  return true;
}

void CheckReencodes(const ResourceDirectory& decoded) {
  Check(linerun::BundleFits(decoded));
  const std::vector<uint8_t> encoded = linerun::EncodeBundle(decoded);
  Check(encoded.size() == linerun::EncodedBundleSize(decoded));
  ResourceDirectory again;
  Check(linerun::DecodeBundle(encoded, again));
  Check(SameResources(decoded, again));
}

void PutLittleEndian(std::vector<uint8_t>& out, uint64_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

uint32_t TakeU32(std::span<const uint8_t>& bytes) {
  uint32_t value = 0;
  for (int i = 0; i < 4 && !bytes.empty(); ++i) {
    value |= static_cast<uint32_t>(bytes[0]) << (8 * i);
    bytes = bytes.subspan(1);
  }
  return value;
}

void ReadAsStub(std::span<const uint8_t> tail) {
  static const std::string kFakeEngine = "\x7f" "ELF fake engine\n";
  const int fd = memfd_create("bound", MFD_CLOEXEC);
  if (fd < 0) return;
  std::vector<uint8_t> file(kFakeEngine.begin(), kFakeEngine.end());
  file.insert(file.end(), tail.begin(), tail.end());
  const bool written = write(fd, file.data(), file.size()) == static_cast<ssize_t>(file.size());
  ResourceDirectory decoded;
  if (written && linerun::LoadBundle("/proc/self/fd/" + std::to_string(fd), decoded)) {
    CheckReencodes(decoded);
  }
  close(fd);
}

void DecodeWithTrailer(std::span<const uint8_t> rest) {
  const uint32_t entryCount = TakeU32(rest) % 64;
  const uint32_t directoryChoice = TakeU32(rest);
  const std::vector<uint8_t> body(rest.begin(), rest.end());
  const uint32_t directorySize = directoryChoice % static_cast<uint32_t>(body.size() + 1);
  std::vector<uint8_t> bundle = body;
  for (char c : std::string("LRBUNDLE")) bundle.push_back(static_cast<uint8_t>(c));
  PutLittleEndian(bundle, 1, 4);
  PutLittleEndian(bundle, entryCount, 4);
  PutLittleEndian(bundle, body.size(), 8);
  PutLittleEndian(bundle, directorySize, 4);
  PutLittleEndian(bundle, linerun::Crc32(body), 4);
  ResourceDirectory decoded;
  if (linerun::DecodeBundle(bundle, decoded)) CheckReencodes(decoded);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const std::span<const uint8_t> rest(data + 1, size - 1);
  switch (data[0] % 3) {
    case 0:
      ReadAsStub(rest);
      break;
    case 1:
      DecodeWithTrailer(rest);
      break;
    default: {
      ResourceDirectory decoded;
      if (linerun::DecodeBundle(rest, decoded)) CheckReencodes(decoded);
      break;
    }
  }
  return 0;
}
