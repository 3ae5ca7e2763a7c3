// A prepared lookup must do what FindSymbol does with the same text: the
// same record, the same element and capacity selected, the same error and
// failing name.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "compiled/eval_frames.h"
#include "compiled/name_ref.h"
#include "core/error_codes.h"
#include "core/interpreter.h"

namespace linerun {
namespace {

struct Lookup {
  const Symbol* symbol;
  const unsigned char* data;
  int32_t capacity;
  uint8_t error;
  std::string failingName;
  bool operator==(const Lookup& other) const {
    return symbol == other.symbol && data == other.data && capacity == other.capacity && error == other.error &&
           failingName == other.failingName;
  }
};

class NameRefTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(in_.Initialise());
    for (const char* declaration : {"n", "idx", "a[5]", "m[3,4]", "cube[2,3,4]", "d"}) {
      std::string text = declaration;
      Symbol* symbol = in_.CreateSymbol(text.data(), std::strcmp(declaration, "d") == 0 ? DOUBLE : INT, 1, nullptr);
      ASSERT_NE(symbol, nullptr) << declaration;
    }
    for (const char* declaration : {"s", "strs[3]"}) {
      std::string text = declaration;
      ASSERT_NE(in_.CreateSymbol(text.data(), STRING, 1, nullptr), nullptr) << declaration;
    }
    std::string fixed = "t[10]";
    ASSERT_NE(in_.CreateSymbol(fixed.data(), ISTRING, 1, nullptr), nullptr);
    std::string index = "idx";
    const int32_t two = 2;
    std::memcpy(in_.FindSymbol(index.data(), nullptr, false)->data, &two, sizeof two);
  }

  Lookup Observe(const Symbol* symbol) const {
    return {symbol, symbol != nullptr ? symbol->data : nullptr, symbol != nullptr ? symbol->capacity : 0,
            in_.errorCode, in_.unresolvedName};
  }
  void Clear() {
    in_.errorCode = 0;
    in_.unresolvedName[0] = '\0';
  }

  Interpreter in_;
  compiled::EvalFrames frames_;
};

TEST_F(NameRefTest, FindsWhatTheTextLookupFinds) {
  const char* texts[] = {
      "n",        " n",        "N",         "n  ",      "idx",      "a",         "a[0]",       "a[4]",
      "a[idx]",   "a[ idx ]",  "a[idx+1]",  "a[idx*2]", "a[010]",   "a[0x3]",    "a[1.9]",     "a [1]",
      "a[5]",     "a[-1]",     "a[d]",      "a[zz]",    "a[idx+9]", "a[1/0]",    "m[1,2]",     "m[2,3]",
      "m[3,0]",   "m[idx,idx]", "m[0]",     "cube[1,2,3]", "cube[1,3,0]", "s", "strs[2]", "strs[3]",
      "t",        "t[3]",      "t[9]",      "t[10]",    "zz",       "zz[1]",     "n[1]",       "d",
      "Decimal_Prec_x", "idx2",
  };
  for (bool allowCall : {true, false}) {
    for (const char* text : texts) {
      std::unique_ptr<compiled::NameRef> ref = compiled::NameRef::Prepare(in_, frames_, text);
      ASSERT_NE(ref, nullptr) << text;
      Clear();
      std::string copy = text;
      const Lookup fromText = Observe(in_.FindSymbol(copy.data(), nullptr, allowCall));
      Clear();
      const Lookup prepared = Observe(ref->Find(in_, allowCall));
      EXPECT_TRUE(prepared == fromText) << text << (allowCall ? " (calls allowed)" : "") << ": error "
                                        << int{prepared.error} << " against " << int{fromText.error};
    }
  }
}

TEST_F(NameRefTest, LeavesOtherNamesToTheTextLookup) {
  for (const char* text : {"#p", "r.m[1]", "r. m", "r.1", "r.", "r.m x", "#p.x", "SYSTEM_STDOUT0", "decimal_prec", "1abc", "a[(1)]", "a[\"x\"]",
                           "a[1,2,3,4]", "a[]", "a[1] x", "n x", "\xFF\xE0\xE1"}) {
    EXPECT_EQ(compiled::NameRef::Prepare(in_, frames_, text), nullptr) << text;
  }
}

}  // namespace
}  // namespace linerun
