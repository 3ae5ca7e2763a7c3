// PLAYSOUND: WAV files and WAV images in memory blocks.
#include <string>
#include <vector>

#include "commands/system/wav_image.h"
#include "core/command_handlers.h"
#include "core/error_codes.h"
#include "core/interpreter.h"
#include "platform/platform.h"
#include "platform/sound.h"
#include "symbols/arg_value.h"
#include "symbols/memory_block.h"

namespace linerun {
namespace {

constexpr int32_t kSoundAsync = 0x0001;
constexpr int32_t kSoundLoop = 0x0008;
constexpr int32_t kSoundNoStop = 0x0010;

// The WAV image the argument names: a file's bytes or a copy of a block's,
// so the block may be released while the sound plays. Empty when there is
// none.
std::vector<uint8_t> SoundImage(Interpreter& in, bool isFile, const std::string& name, uint32_t cell) {
  std::vector<uint8_t> image;
  if (isFile) {
    std::vector<unsigned char> bytes;
    if (platform::ReadFile(name, bytes)) image.assign(bytes.begin(), bytes.end());
  } else if (const auto* block = static_cast<const unsigned char*>(in.handles().Resolve(cell, HandleKind::MemoryBlock))) {
    image.assign(block, block + BlockSize(block));
  }
  return image;
}

// The sound area's state: a sound the program started stops, and its
// player thread is waited for, when the run is reset, so none outlives it.
class SoundState : public AreaState {
 public:
  static constexpr AreaSlot kSlot = AreaSlot::Sound;
  void OnReset() override { platform::StopSound(); }
};

}  // namespace

ArgBlock* commands::PlaySound(Interpreter& in, ArgBlock* block) {
  ArgValue value;
  if (!in.GetArgValue(value, block, 0, WANT_ANY)) return nullptr;
  if (value.type != STRING && value.type != MEMORY) {
    in.errorCode = kErrWrongType;
    return nullptr;
  }
  // The file name must outlive the reading of the flags.
  const bool isFile = value.type == STRING;
  const std::string name = isFile && value.text != nullptr ? value.text : "";
  const uint32_t cell = value.raw;
  ArgValue flagValue;
  if (!in.GetArgValue(flagValue, block, 1, WANT_NUMBER)) return nullptr;
  const int32_t flags = flagValue.intValue;
  block->resultType = kNoResult;
  if (isFile && name.empty()) {
    platform::StopSound();
    return block;
  }
  if ((flags & kSoundNoStop) != 0 && platform::SoundPlaying()) return block;
  const std::vector<uint8_t> image = SoundImage(in, isFile, name, cell);
  platform::PcmSound sound;
  // No default sound stands in for one that cannot be played.
  if (!ParseWavImage(image.data(), image.size(), sound)) return block;
  in.Area<SoundState>();  // so that the reset of the run stops this sound
  platform::PlaySound(std::move(sound), (flags & kSoundAsync) == 0, (flags & kSoundLoop) != 0);
  return block;
}

}  // namespace linerun
