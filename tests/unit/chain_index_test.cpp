#include <gtest/gtest.h>
#include <strings.h>

#include <cstring>
#include <vector>

#include "core/chain_index.h"
#include "core/name_ids.h"
#include "core/symbol.h"

namespace linerun {
namespace {

// Two names share a number exactly when the C library's comparison without
// regard to case calls them equal: only ASCII letters fold.
TEST(NameIds, NumberNamesAsTheCaseBlindComparisonWould) {
  const char* names[] = {"alpha", "ALPHA", "Alpha", "alph", "alphaa", "\xC9t\xC9", "\xC9T\xC9", "\xE9t\xE9",
                         "a",     "A",     "a1",    "A1",   "_x",     "_X",       "[",        "{",
                         "@",     "`",     "",      "x$",   "X$"};
  NameIds ids;
  for (const char* name : names) ids.Intern(name);
  for (const char* left : names) {
    for (const char* right : names) {
      EXPECT_EQ(ids.Find(left) == ids.Find(right), strcasecmp(left, right) == 0) << left << " / " << right;
    }
  }
  EXPECT_EQ(ids.Find(""), 0u);
  EXPECT_EQ(ids.Find("never"), NameIds::kUnknown);
}

// A chain anchor -> records, linked and numbered as symbol creation does.
struct Chain {
  NameIds& ids;
  Symbol anchor{};
  std::vector<Symbol> records;
  Chain(NameIds& numbers, std::vector<const char*> names) : ids(numbers), records(names.size()) {
    Symbol* last = &anchor;
    for (size_t i = 0; i < names.size(); ++i) {
      Name(records[i], names[i]);
      records[i].prev = last;
      last->next = &records[i];
      last = &records[i];
    }
  }
  void Name(Symbol& record, const char* name) {
    std::strncpy(record.name, name, kMaxNameLength);
    record.nameId = ids.Intern(record.name);
  }
  void Unlink(Symbol& record) {
    record.prev->next = record.next;
    if (record.next != nullptr) record.next->prev = record.prev;
  }
  Symbol* Find(const ChainIndex& index, const char* name) const { return index.Find(ids.Find(name)); }
};

TEST(ChainIndex, AnswersAsAWalkFromTheHeadWould) {
  NameIds ids;
  Chain chain(ids, {"alpha", "Beta", "beta", "\xC9t\xC9"});
  ChainIndex index;
  index.Rebuild(chain.anchor.next, &chain.anchor);
  EXPECT_EQ(index.tail(), &chain.records[3]);
  EXPECT_EQ(chain.Find(index, "ALPHA"), &chain.records[0]);
  // Of records sharing a name, the one nearest the head wins.
  EXPECT_EQ(chain.Find(index, "BETA"), &chain.records[1]);
  EXPECT_EQ(chain.Find(index, "\xC9T\xC9"), &chain.records[3]);
  EXPECT_EQ(chain.Find(index, "alph"), nullptr);

  chain.Unlink(chain.records[1]);
  index.Remove(&chain.records[1]);
  EXPECT_EQ(chain.Find(index, "beta"), &chain.records[2]);
  // Leaving from the end moves the tail back; a record of another chain
  // changes nothing.
  chain.Unlink(chain.records[3]);
  index.Remove(&chain.records[3]);
  EXPECT_EQ(index.tail(), &chain.records[2]);
  Symbol stranger{};
  chain.Name(stranger, "alpha");
  index.Remove(&stranger);
  EXPECT_EQ(chain.Find(index, "alpha"), &chain.records[0]);

  Symbol added{};
  chain.Name(added, "gamma");
  index.Append(&added);
  EXPECT_EQ(index.tail(), &added);
  EXPECT_EQ(chain.Find(index, "Gamma"), &added);
}

TEST(ChainIndex, AnEmptyChainEndsAtItsAnchorAndAnInvalidIndexTakesNothing) {
  NameIds ids;
  Chain chain(ids, {});
  ChainIndex index;
  Symbol record{};
  chain.Name(record, "x");
  index.Append(&record);
  EXPECT_FALSE(index.valid());
  EXPECT_EQ(chain.Find(index, "x"), nullptr);
  index.Rebuild(nullptr, &chain.anchor);
  EXPECT_EQ(index.tail(), &chain.anchor);
  EXPECT_EQ(chain.Find(index, "x"), nullptr);
}

}  // namespace
}  // namespace linerun
