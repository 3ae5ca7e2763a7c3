// A name written in a line, prepared once for its lookups.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/arg_block.h"
#include "core/interpreter.h"
#include "core/verify_mismatch.h"

namespace linerun {
class Interpreter;
struct Symbol;
}  // namespace linerun

namespace linerun::compiled {

class EvalFrames;
class Expression;

// One index of an element, read as the text lookup reads it: a whole
// number in C's base-0 notation, the name of an INT variable, or an
// expression.
struct IndexPart {
  enum class Kind : uint8_t { kWhole, kName, kExpression };
  Kind kind = Kind::kWhole;
  int32_t whole = 0;
  std::string text;
  std::unique_ptr<class NameRef> name;          // null: looked up from its text
  std::unique_ptr<Expression> expression;       // null: evaluated from its text
  IndexPart();
  IndexPart(IndexPart&&) noexcept;
  ~IndexPart();
  bool Read(Interpreter& in, int32_t& value) const;
};

// A plain name (letters, digits, "_" and "$", starting with a letter) or
// an element of one, NAME[i], NAME[i, j] or NAME[i, j, k], with plain
// member names after it or not (NAME.a, NAME[i].a.b). Finding it does
// what FindSymbol does with its text: the same record from the same
// chains, the same hold, element and capacity, the same errors and the
// same failing name. Records carry their name's number, so the search
// compares numbers; what the search cannot find is looked up from the text
// (which runs a command of that name or reports the miss).
class NameRef final : public NameSite {
 public:
  // Null when the text is not such a name (a member with an index, a
  // pointer's target, a built-in record's name, an index with parentheses
  // or quotes, ...):
  // such a name is looked up from its text every time.
  static std::unique_ptr<NameRef> Prepare(Interpreter& in, EvalFrames& frames, const char* text);
  ~NameRef();

  Symbol* Find(Interpreter& in, bool allowCall) const override { return FindFrom(in, allowCall, Search(in)); }
  // The same, given what Search gave.
  Symbol* FindFrom(Interpreter& in, bool allowCall, Symbol* symbol) const {
    return FindFound<true>(in, allowCall, symbol);
  }
  // Find for a name written without members, as every name a group of
  // numbers reads is (a member may run a command): a record is then given
  // as found, one test fewer on the commonest path there is.
  Symbol* FindWithoutMembers(Interpreter& in, bool allowCall) const {
    return FindWithoutMembersFrom(in, allowCall, Search(in));
  }
  // The same, given what Search gave.
  Symbol* FindWithoutMembersFrom(Interpreter& in, bool allowCall, Symbol* symbol) const {
    if constexpr (kVerifyKeptForms) CheckWithoutMembers();
    return FindFound<false>(in, allowCall, symbol);
  }
  // The commonest find of all, given what Search gave: a plain INT
  // variable, found and held as FindWithoutMembers finds it; null, having
  // done nothing, for any other.
  const Symbol* FindPlainInt(Interpreter& in, Symbol* symbol) const {
    if (symbol == nullptr || symbol->type != INT || symbol->hasBlock) return nullptr;
    if constexpr (kVerifyKeptForms) {
      CheckWithoutMembers();
      CheckSearch(in, symbol);
    }
    in.HoldFound(symbol);
    return symbol;
  }
  // The record a lookup of the bare name (no index) would reach, found
  // without any effect; null where only the text lookup can tell.
  Symbol* Search(Interpreter& in) const {
    const uint64_t epoch = in.NameEpoch();
    return foundIn_ == epoch ? found_ : SearchChains(in, epoch);
  }
  const std::string& text() const { return text_; }
  // With an index or a member: more than the record the search finds.
  bool indexed() const { return !parts_.empty() || !members_.empty(); }
  // Whether reading an index, or a member the record lacks, may run a
  // command.
  bool runsCommands() const;

 private:
  NameRef() = default;
  template <bool kMayHaveMembers>
  Symbol* FindFound(Interpreter& in, bool allowCall, Symbol* symbol) const {
    if constexpr (kVerifyKeptForms) CheckSearch(in, symbol);
    // The common cases inline: a plain variable, found, held; a name
    // without an index, its string capacity and its data as a lookup
    // leaves them besides. A record's members are selected past it.
    if (symbol != nullptr && !symbol->hasBlock && symbol->type != STRING &&
        (!kMayHaveMembers || symbol->type != USER_0)) {
      in.HoldFound(symbol);
      return symbol;
    }
    if (symbol != nullptr && oneIndex_ && symbol->hasBlock && symbol->type != STRING) return SelectOne(in, symbol);
    if (symbol != nullptr && parts_.empty() && (!kMayHaveMembers || members_.empty())) {
      in.HoldFound(symbol);
      if (symbol->type == STRING && symbol->stride == 1) symbol->capacity = symbol->dims[0];
      if (symbol->hasBlock) symbol->data = symbol->base;
      return symbol;
    }
    return Select(in, allowCall, symbol);
  }
  void CheckWithoutMembers() const;
  Symbol* SearchChains(Interpreter& in, uint64_t epoch) const;
  [[gnu::noinline]] Symbol* SearchEveryChain(Interpreter& in, uint64_t epoch) const;
  void CheckSearch(Interpreter& in, const Symbol* found) const;
  // The rest of a lookup past the search: the text lookup for a name not
  // found, the string capacity, the array element selected.
  Symbol* Select(Interpreter& in, bool allowCall, Symbol* symbol) const;
  Symbol* SelectOne(Interpreter& in, Symbol* symbol) const;
  bool SelectElement(Interpreter& in, Symbol* symbol) const;
  // The members named after the record, each in the instance of the one
  // before, as the text lookup walks them.
  Symbol* SelectMembers(Interpreter& in, Symbol* symbol) const;

  // A member written after a record's name (NAME.member): its name's
  // number, and the text from it on, which the text lookup is given in
  // the instance where the member is missing.
  struct Member {
    uint32_t nameId;
    std::string rest;
  };
  static bool PrepareMembers(Interpreter& in, const std::string& text, size_t from, std::vector<Member>& members);

  // The record the last search found, and the names' epoch it was found in.
  mutable Symbol* found_ = nullptr;
  mutable uint64_t foundIn_ = 0;
  // What searches in earlier epochs found, by epoch (see SearchChains):
  // made once the name is searched in a second epoch.
  static constexpr size_t kEarlierFinds = 8;
  struct EarlierFinds {
    uint64_t epochs[kEarlierFinds] = {};
    Symbol* found[kEarlierFinds] = {};
  };
  mutable std::unique_ptr<EarlierFinds> earlier_;
  std::string text_;  // what FindSymbol would be given, leading blanks skipped
  std::string name_;  // the name alone
  uint32_t nameId_ = 0;
  std::vector<IndexPart> parts_;
  std::vector<Member> members_;
  // One index and no members: an element SelectOne selects.
  bool oneIndex_ = false;
};

// A lookup of a text FindSymbol may cut into: made on a private copy, as a
// lookup may run a command that comes back to the same line.
Symbol* FindFromText(Interpreter& in, const std::string& text, bool allowCall);

}  // namespace linerun::compiled
