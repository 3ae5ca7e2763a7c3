#include "commands/external/library_arguments.h"

#include <cstring>

#include "core/error_codes.h"
#include "core/interpreter.h"

namespace linerun {
namespace {

using platform::CallSlot;
using platform::SlotType;

void SetPointer(CallSlot& slot, const void* address) {
  slot.type = SlotType::Pointer;
  slot.pointer = const_cast<void*>(address);
}

bool IsPassableNumber(int type) {
  switch (type) {
    case INT: case FLOAT: case WORD: case DOUBLE: case INT64: case UINT64: case UINT:
      return true;
    default:
      return false;
  }
}

// Types whose array storage a function may take as a C array.
bool IsArrayElementType(int type) {
  return type == INT || type == FLOAT || type == WORD || type == DOUBLE || type == UINT;
}

// A host address behind a 32-bit cell: 0 is null, a cell that names nothing
// live is refused rather than turned into an address.
uint8_t ResolveCell(Interpreter& in, uint32_t cell, HandleKind kind, CallSlot& slot) {
  void* address = cell != 0 ? in.handles().Resolve(cell, kind) : nullptr;
  SetPointer(slot, address);
  return cell != 0 && address == nullptr ? kErrCannotPass : 0;
}

uint8_t StructSlot(Interpreter& in, const ArgValue& value, LibraryCallFrame& frame, CallSlot& slot) {
  Symbol* head = in.InstanceAt(value.dataPtr);
  if (head == nullptr || value.symbol == nullptr) return kErrCannotPass;
  frame.structs.emplace_back();
  StructBlock& structure = frame.structs.back();
  const uint8_t code = structure.Build(head, value.symbol->packing, in.handles());
  SetPointer(slot, structure.address());
  return code;
}

// The function may write into a STRING variable's own buffer; a text that
// lives in the scratch string goes as a copy, since a later argument could
// overwrite it before the call.
uint8_t TextSlot(Interpreter& in, const ArgValue& value, bool isTemporaryText, LibraryCallFrame& frame,
                 CallSlot& slot) {
  const char* text = value.text != nullptr ? value.text : "";
  if (isTemporaryText || value.symbol == in.sysString) {
    const size_t bytes = std::strlen(text) + 1;
    auto copy = std::make_unique<char[]>(bytes);
    std::memcpy(copy.get(), text, bytes);
    text = copy.get();
    frame.texts.push_back(std::move(copy));
  }
  SetPointer(slot, text);
  return 0;
}

uint8_t NumberSlot(const ArgValue& value, const Symbol& parameter, CallSlot& slot) {
  const bool isArrayParameter = parameter.hasBlock && parameter.type != STRING;
  if (isArrayParameter) {
    if (!IsArrayElementType(parameter.type)) return kErrCannotPass;
    if (value.symbol == nullptr || !value.symbol->hasBlock) return kErrWrongType;
    SetPointer(slot, value.symbol->base);
    return 0;
  }
  switch (parameter.type) {
    case INT: case WORD: case UINT:
      slot.type = SlotType::Int32;
      slot.int32 = value.intValue;
      return 0;
    case FLOAT:
      // A float travels in a floating-point register here, so an integer
      // goes as its value, not as its bits.
      slot.type = SlotType::Float;
      slot.single = value.floatValue;
      return 0;
    case DOUBLE:
      slot.type = SlotType::Double;
      slot.number = value.doubleValue;
      return 0;
    case POINTER:
      if (value.symbol == nullptr || value.dataPtr == nullptr) return kErrCannotPass;
      SetPointer(slot, value.dataPtr);
      return 0;
    default:
      return kErrCannotPass;
  }
}

uint8_t SlotForValue(Interpreter& in, const ArgValue& value, bool isTemporaryText, const Symbol* parameter,
                     LibraryCallFrame& frame, CallSlot& slot) {
  SetPointer(slot, nullptr);
  if (value.type == USER_0) return StructSlot(in, value, frame, slot);
  if (parameter == nullptr) return kErrCannotPass;
  if (IsPassableNumber(value.type)) return NumberSlot(value, *parameter, slot);
  const bool templateFits = parameter->type == value.type;
  switch (value.type) {
    case STRING:
      if (!templateFits) return kErrCannotPass;
      return TextSlot(in, value, isTemporaryText, frame, slot);
    case POINTER:
      if (!templateFits) return kErrCannotPass;
      return ResolveCell(in, value.raw, HandleKind::Address, slot);
    case MEMORY:
      if (!templateFits) return kErrCannotPass;
      return ResolveCell(in, value.raw, HandleKind::MemoryBlock, slot);
    default:
      return kErrCannotPass;
  }
}

}  // namespace

uint8_t PrepareLibraryArguments(Interpreter& in, ArgBlock* block, const Symbol* templates, LibraryCallFrame& frame) {
  uint8_t refused = 0;
  const Symbol* parameter = templates;
  frame.count = 0;
  for (int i = 1; i < block->argCount && frame.count < platform::kMaxCallSlots; ++i) {
    ArgValue value;
    // A refused argument must not make the next one's reading fail.
    in.errorCode = 0;
    if (!in.GetArgValue(value, block, i, WANT_ANY)) return in.errorCode;
    const bool isTemporaryText = block->kinds[i] == ARG_EXPRESSION;
    const uint8_t code = SlotForValue(in, value, isTemporaryText, parameter, frame, frame.slots[frame.count++]);
    if (code != 0) refused = code;
    if (parameter != nullptr) parameter = parameter->next;
  }
  in.errorCode = refused;
  return refused;
}

}  // namespace linerun
