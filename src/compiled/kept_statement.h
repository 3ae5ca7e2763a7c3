// One statement kept: its decode and, for the commands that have one, a
// handler of its own that reads nothing from the text.
#pragma once
#include <memory>

#include "compiled/kept_decode.h"
#include "core/interpreter.h"
#include "core/line_cache.h"
#include "core/verify_mismatch.h"

namespace linerun {
class Interpreter;
}

namespace linerun::compiled {

class EvalFrames;

// What making kept forms needs: the interpreter they run in, the frames
// of their compiled expressions, and a block of their own to decode into.
struct KeptContext {
  Interpreter& in;
  EvalFrames& frames;
  ArgBlock* scratch;
  // A second block of their own, for the verify build's checks.
  ArgBlock* check;
  // The program line whose form is being made (-1 when none is): a
  // statement of a single-line IF is made from a copy of its text.
  int64_t line = -1;
};

class KeptStatement {
 public:
  // From a statement's text (a program line, or a copy the caller keeps),
  // which decoding may rewrite as it does every time the line is decoded.
  // Null when the statement is not kept (an implicit call, a line that
  // does not decode): it then runs from its text.
  static std::unique_ptr<KeptStatement> Make(KeptContext& context, char* text);

  // Writes the decode into block as decoding `text` would, then dispatches
  // it; with dropOwnHolds, the running command's holds go first, as a
  // single-line IF's statement run from text drops them.
  ArgBlock* Run(Interpreter& in, ArgBlock* block, char* text, bool dropOwnHolds) const {
    if constexpr (kVerifyKeptForms) Check(in, text);
    if (handler_ != nullptr) {
      decode_.WriteHead(block, text);
      if constexpr (kVerifyKeptForms) MarkUnwritten(block);
      if (dropOwnHolds) in.DropOwnHolds();
      return closed_ ? in.DispatchClosed(block, *handler_, text) : in.DispatchKept(block, *handler_, text);
    }
    decode_.WriteInto(block, text);
    if (dropOwnHolds) in.DropOwnHolds();
    return in.Dispatch(block);
  }

  // Whether its handler takes no holds (see KeptHandler::closed).
  bool closed() const { return closed_; }

 private:
  // The verify build's check of the decode against the text's.
  void Check(Interpreter& in, char* text) const;
  // In the verify build the slots a kept handler gets are filled with text
  // no line holds, so that a handler that read them would show.
  static void MarkUnwritten(ArgBlock* block);
  explicit KeptStatement(KeptContext& context) : context_(context) {}
  KeptContext& context_;
  KeptDecode decode_;
  std::unique_ptr<KeptHandler> handler_;
  bool closed_ = false;
};

// The kept handlers of the commands that have one: null when the line is
// better left to the table's handler. A kept handler that hands its block
// on writes the decode into it first (KeptDecode::WriteInto).
using KeptHandlerMaker = std::unique_ptr<KeptHandler> (*)(KeptContext&, const KeptDecode&, char*);
std::unique_ptr<KeptHandler> MakeKeptIf(KeptContext& context, const KeptDecode& decode, char* text);
std::unique_ptr<KeptHandler> MakeKeptSelect(KeptContext& context, const KeptDecode& decode, char* text);
std::unique_ptr<KeptHandler> MakeKeptAssign(KeptContext& context, const KeptDecode& decode, char* text);
std::unique_ptr<KeptHandler> MakeKeptNext(KeptContext& context, const KeptDecode& decode, char* text);
std::unique_ptr<KeptHandler> MakeKeptReturn(KeptContext& context, const KeptDecode& decode, char* text);
std::unique_ptr<KeptHandler> MakeKeptWhile(KeptContext& context, const KeptDecode& decode, char* text);
std::unique_ptr<KeptHandler> MakeKeptBare(KeptContext& context, const KeptDecode& decode, char* text);

}  // namespace linerun::compiled
