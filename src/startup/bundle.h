#pragma once
// The bundle: the resources a bound executable carries after the engine's
// own bytes. Layout (all numbers little-endian):
//
//   [engine executable][resource data ...][directory][trailer]
//
//   trailer, 32 bytes, at the very end of the file:
//     "LRBUNDLE"     8 bytes, magic
//     version        u32, 1
//     entryCount     u32
//     bundleSize     u64, bytes of resource data plus directory
//     directorySize  u32
//     checksum       u32, CRC-32 of the bundleSize bytes before the trailer
//   directory, entryCount entries, each:
//     type, name     resource ids: u8 kind (0 number, 1 text), then a u16
//                    number, or a u16 length and that many bytes of text
//     offset         u64, from the start of the resource data
//     size           u32
//
// Anything that does not fit this layout exactly counts as no bundle.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace linerun {

// A resource type or name: a 16-bit number or a text (texts match without
// regard to case).
struct ResourceId {
  bool isNumber = true;
  uint16_t number = 0;
  std::string text;

  static ResourceId Number(uint16_t value);
  static ResourceId Text(std::string_view value);
  // All digits (fitting 16 bits) make a number, anything else a text.
  static ResourceId Parse(std::string_view written);
  bool Matches(const ResourceId& other) const;
};

struct Resource {
  ResourceId type;
  ResourceId name;
  std::vector<uint8_t> bytes;
};

class ResourceDirectory {
 public:
  void Add(Resource resource) { resources_.push_back(std::move(resource)); }
  // The first resource of that type and name, or null.
  const Resource* Find(const ResourceId& type, const ResourceId& name) const;
  const std::vector<Resource>& resources() const { return resources_; }

 private:
  std::vector<Resource> resources_;
};

inline constexpr size_t kBundleTrailerSize = 32;
// A resource's size is stored in 32 bits.
inline constexpr uint64_t kMaxResourceSize = 0xFFFFFFFFu;
// A bound executable reads its whole bundle into memory as it starts: the
// tool builds none larger and the engine reads none larger.
inline constexpr uint64_t kMaxBundleSize = uint64_t{1} << 30;

// Where the program is stored: type 10 (raw data), this name.
ResourceId ProgramResourceType();
ResourceId ProgramResourceName();

// Bytes the bundle of `directory` takes (data, directory and trailer).
uint64_t EncodedBundleSize(const ResourceDirectory& directory);
// Whether the directory can be bundled: each resource within
// kMaxResourceSize and the bundle body within kMaxBundleSize.
bool BundleFits(const ResourceDirectory& directory);

// The bytes to append to an engine executable; the directory must fit.
std::vector<uint8_t> EncodeBundle(const ResourceDirectory& directory);

// The size of the bundle body (data and directory) that a file's last 32
// bytes announce; false when they are no valid trailer.
bool ReadBundleTrailer(std::span<const uint8_t> trailer, uint64_t& bundleSize);
// Decodes a bundle body followed by its trailer (the file's last
// bundleSize + 32 bytes); false when anything is malformed.
bool DecodeBundle(std::span<const uint8_t> bundleAndTrailer, ResourceDirectory& directory);
// Reads the bundle at the end of a file; false when there is none (or one
// announcing more than the file holds or more than kMaxBundleSize).
bool LoadBundle(const std::string& path, ResourceDirectory& directory);

uint32_t Crc32(std::span<const uint8_t> bytes);

}  // namespace linerun
