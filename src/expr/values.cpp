// The values of names and of command results.
#include <algorithm>
#include <cstring>

#include "core/error_codes.h"
#include "expr/evaluator.h"
#include "expr/operand_values.h"

namespace linerun::expr {
namespace {

using CellReader = double (*)(const unsigned char*);

template <typename T>
double ReadCell(const unsigned char* data) {
  T value;
  std::memcpy(&value, data, sizeof value);
  return static_cast<double>(value);
}

// How a command's result reads, by the block's result type: unsigned
// results come back signed, as the commands store them. Null: no value.
CellReader ReaderForResult(int32_t resultType) {
  switch (resultType) {
    case DOUBLE: return ReadCell<double>;
    case INT:
    case UINT:
    case POINTER: return ReadCell<int32_t>;
    case FLOAT: return ReadCell<float>;
    case INT64:
    case UINT64: return ReadCell<int64_t>;
    default: return nullptr;
  }
}

// The most characters a string symbol's text may have: its capacity less
// the terminator, except that capacity 1 is one character position of a
// string, which holds its character without a terminator.
size_t StringBound(const Symbol& symbol) {
  if (symbol.capacity <= 0) return 0;
  const size_t bound = symbol.capacity == 1 ? 1 : static_cast<size_t>(symbol.capacity) - 1;
  return std::min(bound, kMaxTextLength);
}

void SetNoValue(Operand& out) {
  out.kind = OperandKind::kNumber;
  out.value = 0;
  out.text.Assign(nullptr);
}

}  // namespace

TextArea ScratchStringArea(const Interpreter& interpreter) {
  const Symbol* scratch = interpreter.sysString;
  if (scratch == nullptr || scratch->data == nullptr) return {};
  const unsigned char* block = scratch->base != nullptr ? scratch->base : scratch->data;
  const unsigned char* blockEnd = block + scratch->count;
  if (scratch->data < block || scratch->data >= blockEnd) return {};
  return {reinterpret_cast<char*>(scratch->data), static_cast<size_t>(blockEnd - scratch->data)};
}

bool CopyToScratchString(Interpreter& interpreter, const char* text, size_t length) {
  const TextArea area = ScratchStringArea(interpreter);
  if (area.at == nullptr) return false;
  length = std::min({length, area.room - 1, kMaxTextLength});
  std::memmove(area.at, text, length);
  area.at[length] = '\0';
  return true;
}

std::string_view VariableText(const Symbol& symbol) {
  const auto* text = reinterpret_cast<const char*>(symbol.data);
  if (text == nullptr) return {};
  return std::string_view(text, strnlen(text, StringBound(symbol)));
}

bool ReadVariable(const Symbol& symbol, Operand& out) {
  const auto* data = symbol.data;
  if (symbol.type == STRING) {
    const std::string_view text = VariableText(symbol);
    out.kind = OperandKind::kString;
    return AssignText(out.text, text.empty() ? "" : text.data(), text.size());
  }
  out.kind = OperandKind::kNumber;
  out.value = NumberOf(symbol);
  if (symbol.type != CHAR) {
    out.text.Assign(nullptr);
    return true;
  }
  const char character = data != nullptr ? static_cast<char>(data[0]) : '\0';
  return AssignText(out.text, &character, character != '\0' ? 1 : 0);
}

bool ReadCommandResult(const Interpreter& interpreter, int32_t resultType, Operand& out) {
  if (resultType == STRING) {
    const TextArea area = ScratchStringArea(interpreter);
    const size_t length = area.at != nullptr ? strnlen(area.at, std::min(area.room, kMaxTextLength)) : 0;
    out.kind = OperandKind::kString;
    return AssignText(out.text, area.at != nullptr ? area.at : "", length);
  }
  const CellReader reader = ReaderForResult(resultType);
  const Symbol* scratch = interpreter.ScratchSymbolFor(resultType);
  SetNoValue(out);
  if (reader != nullptr && scratch != nullptr && scratch->data != nullptr) out.value = reader(scratch->data);
  return true;
}

bool FinalValueOf(Interpreter& interpreter, const GroupResults& results, double& value) {
  value = 0;
  const Operand* lastString = nullptr;
  for (int i = 0; i < results.count; ++i) {
    const Operand& result = results.items[i];
    if (result.kind == OperandKind::kNumber) value = result.value;
    if (result.kind == OperandKind::kString) lastString = &result;
  }
  if (!interpreter.stringResult) return true;
  // With the flag on, the first result began as a string: after a
  // comparison it is a number that still carries the text it built.
  const char* text = lastString != nullptr ? lastString->text.text()
                     : results.count > 0   ? results.items[0].text.text()
                                           : "";
  return CopyToScratchString(interpreter, text, std::strlen(text));
}

bool Evaluator::CopyToScratchString(const char* text, size_t length) {
  return expr::CopyToScratchString(interpreter_, text, length) || Fail(kErrGeneral);
}

bool Evaluator::ReadSymbolValue(const Symbol& symbol, Operand& out) {
  return ReadVariable(symbol, out) || Fail(kErrNoMemory);
}

bool Evaluator::ReadCallResult(int32_t resultType, Operand& out) {
  return ReadCommandResult(interpreter_, resultType, out) || Fail(kErrNoMemory);
}

bool Evaluator::ResolveName(Operand& operand) {
  char* name = operand.text.data();
  if (name == nullptr) return Fail(kErrGeneral);
  const Symbol* symbol = interpreter_.FindSymbol(name, nullptr, true);
  if (symbol != nullptr) return ReadSymbolValue(*symbol, operand);
  if (interpreter_.errorCode != 0) return false;
  // A command run for the name that left no result.
  SetNoValue(operand);
  return true;
}

bool Evaluator::ResolveSingleName(Operand& name, double& value) {
  value = 0;
  char* text = name.text.data();
  if (text == nullptr) return Fail(kErrGeneral);
  const Symbol* symbol = interpreter_.FindSymbol(text, nullptr, true);
  if (symbol == nullptr) {
    interpreter_.stringResult = 0;
    return interpreter_.errorCode == 0;
  }
  const bool read = symbol->type == LABEL_0 ? CallLabel(text, name) : ReadSymbolValue(*symbol, name);
  if (!read) return false;
  // Lookups and calls may have evaluated other expressions meanwhile.
  interpreter_.stringResult = name.kind == OperandKind::kString ? 1 : 0;
  if (name.kind == OperandKind::kString) return CopyToScratchString(name.text.text(), std::strlen(name.text.text()));
  value = name.negated ? -name.value : name.value;
  return true;
}

}  // namespace linerun::expr
