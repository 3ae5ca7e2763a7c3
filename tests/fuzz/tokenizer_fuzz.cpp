// The tokeniser and the lister: any bytes tokenise without a fault, keep
// their number of lines, and the listing of tokenised text tokenises back
// to that same text.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "linerun/lister.h"
#include "linerun/tokenizer.h"

namespace {

size_t CountLines(std::string_view text) { return static_cast<size_t>(std::count(text.begin(), text.end(), '\n')); }

void Check(bool holds) {
  if (!holds) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view source(reinterpret_cast<const char*>(data), size);
  const std::string tokenized = linerun::tool::Tokenize(source);
  Check(CountLines(tokenized) == CountLines(source));
  const std::string listing = linerun::tool::List(tokenized);
  Check(CountLines(listing) == CountLines(source));
  Check(linerun::tool::Tokenize(listing) == tokenized);
  // Raw input read as program text lists without a fault too.
  Check(CountLines(linerun::tool::List(source)) == CountLines(source));
  return 0;
}
