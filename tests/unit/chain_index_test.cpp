#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "symbols/chain_index.h"
#include "symbols/symbol.h"

namespace linerun {
namespace {

// A chain anchor -> records, linked as symbol creation links them.
struct Chain {
  Symbol anchor{};
  std::vector<Symbol> records;
  explicit Chain(std::vector<const char*> names) : records(names.size()) {
    Symbol* last = &anchor;
    for (size_t i = 0; i < names.size(); ++i) {
      std::strncpy(records[i].name, names[i], kMaxNameLength);
      records[i].prev = last;
      last->next = &records[i];
      last = &records[i];
    }
  }
  void Unlink(Symbol& record) {
    record.prev->next = record.next;
    if (record.next != nullptr) record.next->prev = record.prev;
  }
};

TEST(ChainIndex, AnswersAsAWalkFromTheHeadWould) {
  Chain chain({"alpha", "Beta", "beta", "\xC9t\xC9"});
  ChainIndex index;
  index.Rebuild(chain.anchor.next, &chain.anchor);
  EXPECT_EQ(index.tail(), &chain.records[3]);
  EXPECT_EQ(index.Find("ALPHA"), &chain.records[0]);
  // Of records sharing a name, the one nearest the head wins.
  EXPECT_EQ(index.Find("BETA"), &chain.records[1]);
  // Only ASCII letters fold; other bytes must match exactly.
  EXPECT_EQ(index.Find("\xC9t\xC9"), &chain.records[3]);
  EXPECT_EQ(index.Find("\xC9T\xC9"), &chain.records[3]);
  EXPECT_EQ(index.Find("\xE9t\xE9"), nullptr);
  EXPECT_EQ(index.Find("alph"), nullptr);
  EXPECT_EQ(index.Find("alphaa"), nullptr);

  chain.Unlink(chain.records[1]);
  index.Remove(&chain.records[1]);
  EXPECT_EQ(index.Find("beta"), &chain.records[2]);
  // Leaving from the end moves the tail back; a record of another chain
  // changes nothing.
  chain.Unlink(chain.records[3]);
  index.Remove(&chain.records[3]);
  EXPECT_EQ(index.tail(), &chain.records[2]);
  Symbol stranger{};
  std::strcpy(stranger.name, "alpha");
  index.Remove(&stranger);
  EXPECT_EQ(index.Find("alpha"), &chain.records[0]);

  Symbol added{};
  std::strcpy(added.name, "gamma");
  index.Append(&added);
  EXPECT_EQ(index.tail(), &added);
  EXPECT_EQ(index.Find("Gamma"), &added);
}

TEST(ChainIndex, AnEmptyChainEndsAtItsAnchorAndAnInvalidIndexTakesNothing) {
  Chain chain({});
  ChainIndex index;
  Symbol record{};
  std::strcpy(record.name, "x");
  index.Append(&record);
  EXPECT_FALSE(index.valid());
  EXPECT_EQ(index.Find("x"), nullptr);
  index.Rebuild(nullptr, &chain.anchor);
  EXPECT_EQ(index.tail(), &chain.anchor);
  EXPECT_EQ(index.Find("x"), nullptr);
}

}  // namespace
}  // namespace linerun
