/*
 * Each method writes the value into the system variable of its type, then records that type in the
 * block's resultType. The block itself never carries the value.
 */
#include <algorithm>
#include <cstring>

#include "core/interpreter.h"

namespace linerun {

void Interpreter::ReturnString(ArgBlock* block, const char* text, size_t maxLength) {
  // The whole block, whatever an indexed lookup last narrowed capacity to.
  const size_t room = sysString->count - 1;
  // With maxLength 255 and room 80, a 300-character text is cut to 80.
  const size_t length = std::min({std::strlen(text), maxLength, room});
  // memmove permits text to lie inside sysString itself.
  std::memmove(sysString->base, text, length);
  sysString->base[length] = '\0';
  block->resultType = STRING;
}

void Interpreter::ReturnInt(ArgBlock* block, int32_t value) {
  std::memcpy(sysInt->data, &value, sizeof value);
  block->resultType = INT;
}

void Interpreter::ReturnFloat(ArgBlock* block, float value) {
  std::memcpy(sysFloat->data, &value, sizeof value);
  block->resultType = FLOAT;
}

void Interpreter::ReturnDouble(ArgBlock* block, double value) {
  std::memcpy(sysDouble->data, &value, sizeof value);
  block->resultType = DOUBLE;
}

}  // namespace linerun
