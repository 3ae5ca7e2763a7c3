#pragma once
#include <cstdint>

namespace linerun {

struct ArgBlock;
class Interpreter;

// A kept form's own way of doing its line's command: what the command's
// handler does, with what the handler reads from the line's text already
// read. The block it gets holds the line's opcode, argument count and
// argument text, but not its slots: a kept handler that hands the block to
// code reading the arguments first writes the whole decode of `text` (the
// line as run) into it.
class KeptHandler {
 public:
  virtual ~KeptHandler() = default;
  virtual ArgBlock* Run(Interpreter& in, ArgBlock* block, char* text) const = 0;
  // Whether the command surely runs no other command (no call, no name
  // that may be a command's, no statement of its own) and so can release
  // nothing while it runs: the holds that guard against that are then left
  // out.
  virtual bool closed() const { return false; }
};

// Kept forms of program lines, plugged into the line runner from outside
// the core. A kept form does a line's work exactly as decoding and
// dispatching its text would (the same effects in the same order, the same
// errors at the same moment), only faster. LINERUN_REFERENCE=1 runs without
// any, which is how the forms are checked.
class LineCache {
 public:
  virtual ~LineCache() = default;
  // A new program's line table is built: forget every line kept so far.
  virtual void Prepare(uint32_t lineCount) = 0;
  enum class Outcome : uint8_t {
    kRan,      // the line ran; the run goes on
    kStopped,  // the line ran and stops the run (an error, or an end)
    kNotKept,  // nothing was done: run the line from its text
  };
  // Runs line `index` (not emptied by the label pass) into `block` when a
  // form of it is kept; the form is made the first time the line runs.
  virtual Outcome Run(uint32_t index, ArgBlock* block) = 0;
  // Runs the program's lines from in.currentLine on, one after the other as
  // the run loop steps (a line that moves the run leaves currentLine at the
  // line before the next), for as long as they are kept: kNotKept with
  // currentLine at the first line not kept, kStopped with currentLine at the
  // line that stopped the run, kRan when the run went past the last line.
  virtual Outcome RunLines(ArgBlock* block) = 0;
  // The same for the body of a call, into `body`, until a line that ran is
  // a RETURN: kRan with `returned` set and currentLine past that line, or
  // without it when the run went past the last line.
  virtual Outcome RunBody(ArgBlock* body, bool& returned) = 0;
};

}  // namespace linerun
