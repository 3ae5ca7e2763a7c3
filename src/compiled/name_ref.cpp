#include "compiled/name_ref.h"

#include <strings.h>

#include <cstring>
#include <new>

#include "compiled/expression.h"
#include "compiled/verify.h"
#include "core/clib.h"
#include "core/decoder.h"
#include "core/error_codes.h"
#include "core/interpreter.h"
#include "core/numbers.h"

namespace linerun::compiled {
namespace {

constexpr int kMaxIndexes = 3;
// The characters that make an index an expression, as the lookup tests them.
constexpr char kIndexOperators[] = "*+-<>|&=~^/(@%\xFE";

bool IsNameChar(char c) { return IsAsciiLetter(c) || IsDigit(c) || c == '_' || c == '$'; }

// The built-in records come first in every chain a lookup walks; a name of
// theirs is left to the text lookup.
bool IsBuiltInName(const std::string& name) {
  for (const char* builtIn : {"SYSTEM_STDOUT0", "SYSTEM_STDIN0", "DECIMAL_PREC"}) {
    if (strcasecmp(name.c_str(), builtIn) == 0) return true;
  }
  return false;
}

// Characters an index of a prepared element may not hold: what the
// expression reduction around it would rewrite, or what names a command.
bool IndexTextIsPlain(const char* begin, const char* end) {
  for (const char* p = begin; p < end; ++p) {
    const auto c = static_cast<unsigned char>(*p);
    if (std::strchr("[]()\"#", *p) != nullptr || c == kTokenByte || c == '\0') return false;
  }
  return true;
}

}  // namespace

IndexPart::IndexPart() = default;
IndexPart::IndexPart(IndexPart&&) noexcept = default;
IndexPart::~IndexPart() = default;

bool IndexPart::Read(Interpreter& in, int32_t& value) const {
  switch (kind) {
    case Kind::kWhole:
      value = whole;
      return true;
    case Kind::kExpression: {
      const double result = expression != nullptr ? expression->Evaluate(in) : in.Evaluate(text.c_str());
      const bool ok = in.errorCode == 0;
      value = ok ? TruncateToInt32(result) : 0;
      return ok;
    }
    case Kind::kName: {
      Symbol* variable = name != nullptr ? name->FindWithoutMembers(in, false) : FindFromText(in, text, false);
      if (variable == nullptr) return false;
      if (variable->type != INT) {
        in.errorCode = kErrWrongType;
        return false;
      }
      std::memcpy(&value, variable->data, sizeof value);
      return true;
    }
  }
  return false;
}

Symbol* FindFromText(Interpreter& in, const std::string& text, bool allowCall) {
  std::string copy = text;
  return in.FindSymbol(copy.data(), nullptr, allowCall);
}

NameRef::~NameRef() = default;

std::unique_ptr<NameRef> NameRef::Prepare(Interpreter& in, EvalFrames& frames, const char* text) {
  const char* start = SkipBlanks(const_cast<char*>(text));
  if (!IsAsciiLetter(*start)) return nullptr;
  // Members start after the first dot outside brackets, as the lookup cuts
  // them off.
  std::string whole(start);
  if (const char* dot = FindTopLevel(whole.data(), '.', true, false)) {
    const size_t at = static_cast<size_t>(dot - whole.data());
    std::unique_ptr<NameRef> ref = Prepare(in, frames, whole.substr(0, at).c_str());
    if (ref == nullptr || !PrepareMembers(in, whole, at + 1, ref->members_)) return nullptr;
    ref->text_ = whole;
    ref->oneIndex_ = false;
    return ref;
  }
  const char* nameEnd = start;
  while (IsNameChar(*nameEnd)) ++nameEnd;
  std::string name(start, nameEnd);
  if (IsBuiltInName(name)) return nullptr;
  std::unique_ptr<NameRef> ref(new NameRef);
  ref->text_ = start;
  ref->name_ = name;
  // Stored names are at most 30 characters: a longer one is numbered all
  // the same, and no record carries its number.
  ref->nameId_ = in.NameNumber(name);
  const char* rest = SkipBlanks(const_cast<char*>(nameEnd));
  if (*rest == '\0') return ref;
  if (*rest != '[' || ref->text_.size() <= 1) return nullptr;
  const char* close = std::strrchr(rest, ']');
  if (close == nullptr || *SkipBlanks(const_cast<char*>(close + 1)) != '\0') return nullptr;
  const char* open = rest + 1;
  if (!IndexTextIsPlain(open, close)) return nullptr;
  for (const char* part = open;;) {
    const char* comma = static_cast<const char*>(std::memchr(part, ',', static_cast<size_t>(close - part)));
    const char* end = comma != nullptr ? comma : close;
    if (ref->parts_.size() == kMaxIndexes) return nullptr;
    IndexPart index;
    index.text.assign(part, end);
    const char* first = SkipBlanks(index.text.data());
    index.text.erase(0, static_cast<size_t>(first - index.text.data()));
    if (index.text.empty()) return nullptr;
    if (std::strpbrk(index.text.c_str(), kIndexOperators) != nullptr) {
      index.kind = IndexPart::Kind::kExpression;
      index.expression = Expression::Compile(in, frames, index.text.c_str());
    } else if (IsDigit(index.text[0])) {
      index.kind = IndexPart::Kind::kWhole;
      index.whole = Strtol32(index.text.c_str(), nullptr, 0);
    } else {
      index.kind = IndexPart::Kind::kName;
      index.name = Prepare(in, frames, index.text.c_str());
      // An index read from a member is left to the text lookup.
      if (index.name != nullptr && !index.name->members_.empty()) index.name.reset();
    }
    ref->parts_.push_back(std::move(index));
    if (comma == nullptr) break;
    part = comma + 1;
  }
  ref->oneIndex_ = ref->parts_.size() == 1;
  return ref;
}

// Plain member names, one after each dot to the end of the text.
bool NameRef::PrepareMembers(Interpreter& in, const std::string& text, size_t from, std::vector<Member>& members) {
  for (size_t at = from;;) {
    size_t end = at;
    if (end >= text.size() || !IsAsciiLetter(text[end])) return false;
    while (end < text.size() && IsNameChar(text[end])) ++end;
    members.push_back(Member{in.NameNumber(std::string_view(text).substr(at, end - at)), text.substr(at)});
    if (end == text.size()) return true;
    if (text[end] != '.') return false;
    at = end + 1;
  }
}

bool NameRef::runsCommands() const {
  // A member the record lacks is run as a command, as the text lookup does.
  if (!members_.empty()) return true;
  for (const IndexPart& part : parts_) {
    if (part.kind == IndexPart::Kind::kExpression && (part.expression == nullptr || part.expression->runsCommands())) {
      return true;
    }
  }
  return false;
}

// An epoch stands for one state of the chains, and once a record joins or
// leaves one, no earlier epoch is current again: what a search found in an
// epoch is what it finds whenever that epoch is current. A call of a
// recursive routine goes on with the epoch of its depth, so each depth's
// find is kept apart from the others'.
Symbol* NameRef::SearchChains(Interpreter& in, uint64_t epoch) const {
  if (earlier_ != nullptr) {
    const size_t way = epoch % kEarlierFinds;
    if (earlier_->epochs[way] == epoch) {
      found_ = earlier_->found[way];
      foundIn_ = epoch;
      return found_;
    }
  }
  return SearchEveryChain(in, epoch);
}

Symbol* NameRef::SearchEveryChain(Interpreter& in, uint64_t epoch) const {
  if (earlier_ == nullptr && foundIn_ != 0) earlier_.reset(new (std::nothrow) EarlierFinds);
  const size_t way = epoch % kEarlierFinds;
  Symbol* found = nullptr;
  if (in.scopeStack.Count() != 0) {
    for (Symbol* symbol = in.CurrentChain(); symbol != nullptr && found == nullptr; symbol = symbol->next) {
      if (symbol->nameId == nameId_) found = symbol;
    }
  }
  if (found == nullptr) found = in.FindTopLevelName(nameId_);
  if (earlier_ != nullptr) {
    earlier_->epochs[way] = epoch;
    earlier_->found[way] = found;
  }
  found_ = found;
  foundIn_ = epoch;
  return found;
}

void NameRef::CheckSearch(Interpreter& in, const Symbol* found) const { verify::CheckRecord(in, name_, found); }

void NameRef::CheckWithoutMembers() const {
  if (!members_.empty()) VerifyMismatch("a name with members read as one without: " + text_);
}

Symbol* NameRef::Select(Interpreter& in, bool allowCall, Symbol* symbol) const {
  if (symbol == nullptr) return FindFromText(in, text_, allowCall);
  in.Hold(symbol);
  if (symbol->type == STRING && symbol->stride == 1) symbol->capacity = symbol->dims[0];
  if (symbol->hasBlock) {
    if (parts_.empty()) {
      symbol->data = symbol->base;
    } else if (!SelectElement(in, symbol)) {
      in.NoteFailingName(text_.c_str());
      return nullptr;
    }
  }
  return members_.empty() ? symbol : SelectMembers(in, symbol);
}

// The commonest element, one index into an array of numbers: Select's
// work for it, without the tests that cannot hold.
Symbol* NameRef::SelectOne(Interpreter& in, Symbol* symbol) const {
  in.Hold(symbol);
  int32_t index = 0;
  bool selected = parts_[0].Read(in, index);
  if (selected) {
    // Made after the read, so that the indexes past the first are known
    // to be 0 where the selection is worked out.
    const int32_t indexes[kMaxIndexes] = {index, 0, 0};
    selected = in.SelectIndexedElement(symbol, indexes, 1);
  }
  if (!selected) {
    in.NoteFailingName(text_.c_str());
    return nullptr;
  }
  return symbol;
}

Symbol* NameRef::SelectMembers(Interpreter& in, Symbol* symbol) const {
  for (const Member& member : members_) {
    // What is not a record has no members: the lookup gives it as it is.
    if (symbol->type != USER_0) return symbol;
    Symbol* head = in.InstanceAt(symbol->data);
    if (head == nullptr) {
      in.errorCode = kErrUnknownName;
      return nullptr;
    }
    Symbol* found = head;
    while (found != nullptr && found->nameId != member.nameId) found = found->next;
    if (found == nullptr) {
      std::string rest = member.rest;
      return in.FindSymbol(rest.data(), head, true);
    }
    in.Hold(found);
    if (found->type == STRING && found->stride == 1) found->capacity = found->dims[0];
    if (found->hasBlock) found->data = found->base;
    symbol = found;
  }
  return symbol;
}

bool NameRef::SelectElement(Interpreter& in, Symbol* symbol) const {
  int32_t indexes[kMaxIndexes] = {0, 0, 0};
  // One index, the commonest, with the selection's walk unrolled for it.
  if (parts_.size() == 1) return parts_[0].Read(in, indexes[0]) && in.SelectIndexedElement(symbol, indexes, 1);
  const int given = static_cast<int>(parts_.size());
  for (int i = 0; i < given; ++i) {
    if (!parts_[static_cast<size_t>(i)].Read(in, indexes[i])) return false;
  }
  return in.SelectIndexedElement(symbol, indexes, given);
}

}  // namespace linerun::compiled
