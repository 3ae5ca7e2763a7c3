#include "commands/strings/text_args.h"

#include <algorithm>
#include <cstring>

#include "core/error_codes.h"

namespace linerun {
namespace {

// Bytes from `at` to the end of [block, block + bytes); 0 when `at` lies
// outside it.
size_t RoomInBlock(const void* at, const unsigned char* block, size_t bytes) {
  const auto* byte = static_cast<const unsigned char*>(at);
  if (block == nullptr || byte < block || byte >= block + bytes) return 0;
  return static_cast<size_t>(block + bytes - byte);
}

// A string variable's current text holds at most capacity - 1 characters;
// capacity 1 is one character position of a string, which holds its
// character without a terminator. The block's end bounds it in any case.
size_t StringVariableBound(const Symbol& symbol, const char* text) {
  if (symbol.capacity <= 0) return 0;
  const size_t bound = symbol.capacity == 1 ? 1 : static_cast<size_t>(symbol.capacity) - 1;
  if (symbol.base == nullptr) return bound;
  return std::min(bound, RoomInBlock(text, symbol.base, symbol.count));
}

// How far a text value may be read: only literals (terminated inside their
// argument slot) are read up to their terminator without a further bound.
size_t TextBound(const Interpreter& in, const ArgValue& value) {
  const Symbol* symbol = value.symbol;
  if (symbol != nullptr && symbol->type == STRING) return StringVariableBound(*symbol, value.text);
  if (symbol != nullptr && symbol->type == MEMORY) return static_cast<size_t>(std::max(symbol->blockSize, 0));
  if (InScratchString(in, value.text)) return RoomInBlock(value.text, in.sysString->base, in.sysString->count);
  return SIZE_MAX;
}

}  // namespace

bool ReadText(Interpreter& in, ArgBlock* block, int index, std::string_view& text) {
  BlockArgReader args(in, block);
  return ReadText(in, args, index, text);
}

bool ReadText(Interpreter& in, ArgReader& args, int index, std::string_view& text) {
  ArgValue value;
  if (!args.ReadString(index, value)) return false;
  text = TextOf(in, value);
  return true;
}

std::string_view TextOf(const Interpreter& in, const ArgValue& value) {
  if (value.text == nullptr) return {};
  return std::string_view(value.text, strnlen(value.text, TextBound(in, value)));
}

std::string_view StringVariableText(const Symbol& symbol) {
  const auto* text = reinterpret_cast<const char*>(symbol.data);
  if (text == nullptr) return {};
  return std::string_view(text, strnlen(text, StringVariableBound(symbol, text)));
}

std::string_view StringVariableFirst(const Symbol& symbol) {
  const auto* text = reinterpret_cast<const char*>(symbol.data);
  if (text == nullptr || StringVariableBound(symbol, text) == 0 || text[0] == '\0') return {};
  return std::string_view(text, 1);
}

bool ReadInt(Interpreter& in, ArgBlock* block, int index, int32_t& value) {
  BlockArgReader args(in, block);
  return ReadInt(in, args, index, value);
}

bool ReadInt(Interpreter&, ArgReader& args, int index, int32_t& value) { return args.ReadInt32(index, value); }

bool HeldText::Read(Interpreter& in, ArgBlock* block, int index) {
  BlockArgReader args(in, block);
  return Read(in, args, index);
}

bool HeldText::Read(Interpreter& in, ArgReader& args, int index) {
  if (!ReadText(in, args, index, text_)) return false;
  if (!InScratchString(in, text_.data())) return true;
  copy_.emplace();
  char* copy = copy_->data();
  if (copy == nullptr) {
    in.errorCode = kErrNoMemory;
    return false;
  }
  const size_t length = std::min(text_.size(), kWorkTextBytes);
  if (length > 0) std::memcpy(copy, text_.data(), length);
  text_ = std::string_view(copy, length);
  return true;
}

size_t ReturnText(Interpreter& in, ArgBlock* block, std::string_view text) {
  Symbol* scratch = in.sysString;
  const size_t length = std::min(text.size(), static_cast<size_t>(scratch->count) - 1);
  // An empty view may carry a null pointer, which memmove must not get.
  if (length > 0) std::memmove(scratch->base, text.data(), length);
  scratch->base[length] = '\0';
  block->resultType = STRING;
  return length;
}

}  // namespace linerun
