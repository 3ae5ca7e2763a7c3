/*
 * Keeps a line that calls a routine by its bare name in two ready forms, one for a SUB and one for
 * a library function. Make prepares the name's lookup and both call lines; Run looks the name up
 * again each time and runs the form that fits the symbol found then.
 */
#include "compiled/kept_call.h"

#include <cstring>

#include "core/decoder.h"
#include "core/error_codes.h"
#include "core/interpreter.h"
#include "core/opcodes.h"

namespace linerun::compiled {
namespace {

// The call line the line in `work` is rewritten as for the call command
// `opcode`, kept in `kept`; null when it does not fit or is not kept.
std::unique_ptr<KeptStatement> MakeCallLine(KeptContext& context, std::string work, size_t wordLength, int opcode,
                                            std::string& kept) {
  char callLine[kCallLineSize];
  if (!WriteCallLine(work.data(), work.data() + wordLength, opcode, callLine)) return nullptr;
  // Stored before it is decoded, because decoding may write into the text: the buffer prepared
  // here is the same one Run later passes on.
  kept = callLine;
  return KeptStatement::Make(context, kept.data());
}

}  // namespace

std::unique_ptr<KeptImplicitCall> KeptImplicitCall::Make(KeptContext& context, const char* line) {
  // An equals sign anywhere refuses the line, even one inside a quoted argument.
  if (static_cast<unsigned char>(line[0]) == kTokenByte || std::strchr(line, '=') != nullptr) return nullptr;
  std::string work(line);
  const size_t wordLength = static_cast<size_t>(FirstWordEnd(work.data()) - work.data());
  std::unique_ptr<KeptImplicitCall> call(new KeptImplicitCall);
  call->routine_ = NameRef::Prepare(context.in, context.frames, work.substr(0, wordLength).c_str());
  if (call->routine_ == nullptr) return nullptr;
  call->sub_ = MakeCallLine(context, work, wordLength, Opcode::OP_CALL_SUB, call->subLine_);
  call->library_ = MakeCallLine(context, work, wordLength, Opcode::OP_CALL_LIBRARY_FUNCTION, call->libraryLine_);
  // Both forms are required, since which one is needed is known only at run time.
  if (call->sub_ == nullptr || call->library_ == nullptr) return nullptr;
  return call;
}

ArgBlock* KeptImplicitCall::Run(Interpreter& in, ArgBlock* block) const {
  const Symbol* routine = routine_->Find(in, false);
  if (routine == nullptr || routine->type != LABEL_0) {
    in.errorCode = kErrGeneral;
    return nullptr;
  }
  if (routine->isLibraryFunction) return library_->Run(in, block, libraryLine_.data(), false);
  return sub_->Run(in, block, subLine_.data(), false);
}

}  // namespace linerun::compiled
