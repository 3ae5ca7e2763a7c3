/*
 * Packs a set of resources into one run of bytes that can sit at the end of a file, and reads it
 * back. The data of the resources comes first, then a directory with the ids, offset and size of
 * each, then a trailer that gives the lengths and a checksum. LoadBundle starts from the last
 * bytes of the file, learns from the trailer how far back the bundle reaches, and hands that range
 * to DecodeBundle. Offsets count from the start of the bundle, so whatever precedes it in the file
 * does not matter. The encoder and the decoder must agree on each field's order and width.
 */
#include "startup/bundle.h"

#include <strings.h>

#include <algorithm>
#include <cstring>

#include "platform/platform.h"

namespace linerun {
namespace {

constexpr char kMagic[8] = {'L', 'R', 'B', 'U', 'N', 'D', 'L', 'E'};
constexpr uint32_t kVersion = 1;
constexpr uint8_t kIdNumber = 0;
constexpr uint8_t kIdText = 1;

// Shifting instead of copying memory fixes the byte order on any machine: 0x1234 is stored as
// 0x34, 0x12.
void PutU16(std::vector<uint8_t>& out, uint16_t v) {
  for (int i = 0; i < 2; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
void PutU32(std::vector<uint8_t>& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
void PutU64(std::vector<uint8_t>& out, uint64_t v) {
  for (int i = 0; i < 8; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

void PutId(std::vector<uint8_t>& out, const ResourceId& id) {
  if (id.isNumber) {
    out.push_back(kIdNumber);
    PutU16(out, id.number);
    return;
  }
  out.push_back(kIdText);
  // The length field has 16 bits, so a longer text is cut to 65535 bytes; EncodedBundleSize
  // applies the same limit.
  const size_t length = id.text.size() > 0xFFFF ? 0xFFFF : id.text.size();
  PutU16(out, static_cast<uint16_t>(length));
  out.insert(out.end(), id.text.begin(), id.text.begin() + static_cast<std::ptrdiff_t>(length));
}

// Reads little-endian fields from a span, failing (never overrunning) at its end.
class Reader {
 public:
  explicit Reader(std::span<const uint8_t> bytes) : bytes_(bytes) {}
  bool U8(uint8_t& v) { return Take(1, &v); }
  bool U16(uint16_t& v) { return Unsigned(2, v); }
  bool U32(uint32_t& v) { return Unsigned(4, v); }
  bool U64(uint64_t& v) { return Unsigned(8, v); }
  bool Bytes(size_t n, std::string& out) {
    if (n > bytes_.size() - at_) return false;
    out.assign(reinterpret_cast<const char*>(bytes_.data() + at_), n);
    at_ += n;
    return true;
  }
  bool Id(ResourceId& id) {
    uint8_t kind = 0;
    if (!U8(kind)) return false;
    if (kind == kIdNumber) {
      id.isNumber = true;
      return U16(id.number);
    }
    uint16_t length = 0;
    if (kind != kIdText || !U16(length)) return false;
    id.isNumber = false;
    return Bytes(length, id.text);
  }
  bool AtEnd() const { return at_ == bytes_.size(); }

 private:
  // at_ never passes the end, so the subtraction cannot wrap, whereas at_ + n could for a huge n.
  // A failed read leaves the position unchanged.
  bool Take(size_t n, uint8_t* out) {
    if (n > bytes_.size() - at_) return false;
    std::memcpy(out, bytes_.data() + at_, n);
    at_ += n;
    return true;
  }
  template <typename T>
  bool Unsigned(size_t n, T& v) {
    uint8_t raw[8];
    if (!Take(n, raw)) return false;
    v = 0;
    for (size_t i = 0; i < n; ++i) v = static_cast<T>(v | (static_cast<T>(raw[i]) << (8 * i)));
    return true;
  }

  std::span<const uint8_t> bytes_;
  size_t at_ = 0;
};

// The trailer's fields after the magic and the version, which ParseTrailer checks but does not
// keep.
struct Trailer {
  uint32_t entryCount;
  uint64_t bundleSize;
  uint32_t directorySize;
  uint32_t checksum;
};

bool ParseTrailer(std::span<const uint8_t> bytes, Trailer& trailer) {
  if (bytes.size() != kBundleTrailerSize) return false;
  if (std::memcmp(bytes.data(), kMagic, sizeof kMagic) != 0) return false;
  Reader reader(bytes.subspan(sizeof kMagic));
  uint32_t version = 0;
  // The reads run left to right in the order EncodeBundle writes them. The last test lets
  // DecodeBundle subtract the directory size from the body size without wrapping.
  return reader.U32(version) && version == kVersion && reader.U32(trailer.entryCount) &&
         reader.U64(trailer.bundleSize) && reader.U32(trailer.directorySize) &&
         reader.U32(trailer.checksum) && trailer.directorySize <= trailer.bundleSize;
}

}  // namespace

ResourceId ResourceId::Number(uint16_t value) {
  ResourceId id;
  id.isNumber = true;
  id.number = value;
  return id;
}

ResourceId ResourceId::Text(std::string_view value) {
  ResourceId id;
  id.isNumber = false;
  id.text = std::string(value);
  return id;
}

ResourceId ResourceId::Parse(std::string_view written) {
  // Five digits reach 99999 at most, so value cannot overflow below. "65535" becomes a number,
  // "65536" stays text, and "007" becomes the number 7.
  if (written.empty() || written.size() > 5) return Text(written);
  uint32_t value = 0;
  for (char c : written) {
    if (c < '0' || c > '9') return Text(written);
    value = value * 10 + static_cast<uint32_t>(c - '0');
  }
  return value <= 0xFFFF ? Number(static_cast<uint16_t>(value)) : Text(written);
}

bool ResourceId::Matches(const ResourceId& other) const {
  if (isNumber != other.isNumber) return false;
  if (isNumber) return number == other.number;
  // The sizes are compared first because strncasecmp looks at no more than the given length and
  // would accept a mere prefix.
  return text.size() == other.text.size() && strncasecmp(text.data(), other.text.data(), text.size()) == 0;
}

// The first match wins when ids repeat. The result points into this directory, so it must not
// outlive it.
const Resource* ResourceDirectory::Find(const ResourceId& type, const ResourceId& name) const {
  for (const Resource& resource : resources_) {
    if (resource.type.Matches(type) && resource.name.Matches(name)) return &resource;
  }
  return nullptr;
}

ResourceId ProgramResourceType() { return ResourceId::Number(10); }
ResourceId ProgramResourceName() { return ResourceId::Text("A6F2D1FB"); }

uint32_t Crc32(std::span<const uint8_t> bytes) {
  uint32_t crc = 0xFFFFFFFFu;
  for (uint8_t byte : bytes) {
    crc ^= byte;
    // Subtracting the low bit from 0 gives a mask of all ones or all zeros, which applies the
    // polynomial only when the bit shifted out is 1.
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

// Must mirror EncodeBundle. A resource of 100 bytes with a number as type and an 8-character name
// adds 100 + 12 + 3 + (3 + 8) = 126.
uint64_t EncodedBundleSize(const ResourceDirectory& directory) {
  constexpr uint64_t kIdSize = 3;      // kind and number, or kind and text length
  constexpr uint64_t kPlaceSize = 12;  // offset and size
  uint64_t total = kBundleTrailerSize;
  for (const Resource& resource : directory.resources()) {
    total += resource.bytes.size() + kPlaceSize;
    for (const ResourceId* id : {&resource.type, &resource.name}) {
      total += kIdSize + (id->isNumber ? 0 : std::min<uint64_t>(id->text.size(), 0xFFFF));
    }
  }
  return total;
}

bool BundleFits(const ResourceDirectory& directory) {
  for (const Resource& resource : directory.resources()) {
    if (resource.bytes.size() > kMaxResourceSize) return false;
  }
  // The cap applies to the bundle without its trailer, as in LoadBundle.
  return EncodedBundleSize(directory) - kBundleTrailerSize <= kMaxBundleSize;
}

std::vector<uint8_t> EncodeBundle(const ResourceDirectory& directory) {
  std::vector<uint8_t> out;
  std::vector<uint8_t> entries;
  for (const Resource& resource : directory.resources()) {
    PutId(entries, resource.type);
    PutId(entries, resource.name);
    // Taken before the data is appended, so it is the offset where this resource starts.
    PutU64(entries, out.size());
    PutU32(entries, static_cast<uint32_t>(resource.bytes.size()));
    out.insert(out.end(), resource.bytes.begin(), resource.bytes.end());
  }
  out.insert(out.end(), entries.begin(), entries.end());
  const uint64_t bundleSize = out.size();
  // Covers data and directory but not the trailer, which holds the checksum itself.
  const uint32_t checksum = Crc32(out);
  out.insert(out.end(), kMagic, kMagic + sizeof kMagic);
  PutU32(out, kVersion);
  PutU32(out, static_cast<uint32_t>(directory.resources().size()));
  PutU64(out, bundleSize);
  PutU32(out, static_cast<uint32_t>(entries.size()));
  PutU32(out, checksum);
  return out;
}

bool ReadBundleTrailer(std::span<const uint8_t> trailer, uint64_t& bundleSize) {
  Trailer parsed;
  if (!ParseTrailer(trailer, parsed)) return false;
  bundleSize = parsed.bundleSize;
  return true;
}

bool DecodeBundle(std::span<const uint8_t> bundleAndTrailer, ResourceDirectory& directory) {
  if (bundleAndTrailer.size() < kBundleTrailerSize) return false;
  const size_t bodySize = bundleAndTrailer.size() - kBundleTrailerSize;
  Trailer trailer;
  if (!ParseTrailer(bundleAndTrailer.subspan(bodySize), trailer) || trailer.bundleSize != bodySize) {
    return false;
  }
  const auto body = bundleAndTrailer.first(bodySize);
  if (Crc32(body) != trailer.checksum) return false;
  const size_t dataSize = bodySize - trailer.directorySize;
  Reader reader(body.subspan(dataSize));
  ResourceDirectory decoded;
  for (uint32_t i = 0; i < trailer.entryCount; ++i) {
    Resource resource;
    uint64_t offset = 0;
    uint32_t size = 0;
    // Testing the offset first keeps dataSize - offset from wrapping. With 100 data bytes, offset
    // 90 and size 20 fail, since only 10 bytes remain.
    if (!reader.Id(resource.type) || !reader.Id(resource.name) || !reader.U64(offset) ||
        !reader.U32(size) || offset > dataSize || size > dataSize - offset) {
      return false;
    }
    const auto* start = body.data() + offset;
    resource.bytes.assign(start, start + size);
    decoded.Add(std::move(resource));
  }
  // Bytes left over mean that the entry count and the directory size disagree.
  if (!reader.AtEnd()) return false;
  // The caller's directory is replaced only here, so a failed decode leaves it as it was.
  directory = std::move(decoded);
  return true;
}

bool LoadBundle(const std::string& path, ResourceDirectory& directory) {
  uint64_t fileSize = 0;
  if (!platform::FileSize(path, fileSize) || fileSize < kBundleTrailerSize) return false;
  std::vector<uint8_t> trailer;
  if (!platform::ReadFileRange(path, fileSize - kBundleTrailerSize, kBundleTrailerSize, trailer)) {
    return false;
  }
  uint64_t bundleSize = 0;
  // The trailer is only believed as far as the file and the cap allow.
  if (!ReadBundleTrailer(trailer, bundleSize) || bundleSize > fileSize - kBundleTrailerSize ||
      bundleSize > kMaxBundleSize) {
    return false;
  }
  std::vector<uint8_t> bytes;
  // Cannot wrap, as bundleSize was checked against the file size. With a 32-byte trailer, a bundle
  // of 200 bytes in a file of 1000 is read from offset 768.
  const uint64_t total = bundleSize + kBundleTrailerSize;
  return platform::ReadFileRange(path, fileSize - total, static_cast<size_t>(total), bytes) &&
         DecodeBundle(bytes, directory);
}

}  // namespace linerun
