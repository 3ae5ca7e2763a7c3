// docs/errors.md explains each error code under a heading
// "## N: meaning"; the meaning must be the one the error table gives (the
// text the tool shows too), and every code must have its heading.
#include <map>
#include <regex>
#include <sstream>
#include <string>

#include "core/error_codes.h"
#include "generate/pages.h"

namespace linerun::generate {
namespace {

constexpr int kCodes[] = {
#define ERROR_CODE(number, name, meaning) number,
#include "core/errors.def"
#undef ERROR_CODE
};

}  // namespace

std::string CheckErrorPage(const std::string& page) {
  static const std::regex heading(R"(^## (\d+): (.*)$)");
  std::map<int, std::string> headings;
  std::ostringstream problems;
  std::istringstream lines(page);
  std::string line;
  while (std::getline(lines, line)) {
    std::smatch match;
    if (!std::regex_match(line, match, heading)) continue;
    int code = std::stoi(match[1]);
    if (headings.count(code)) problems << "code " << code << " has two headings\n";
    headings[code] = match[2];
  }
  for (int code : kCodes) {
    auto found = headings.find(code);
    if (found == headings.end()) {
      problems << "code " << code << " has no heading \"## " << code << ": " << ErrorMeaning(code)
               << "\"\n";
    } else if (found->second != ErrorMeaning(code)) {
      problems << "code " << code << ": the heading says \"" << found->second
               << "\" but the error table says \"" << ErrorMeaning(code) << "\"\n";
    }
    if (found != headings.end()) headings.erase(found);
  }
  for (const auto& [code, meaning] : headings) {
    problems << "code " << code << " is no error code of the engine\n";
  }
  return problems.str();
}

}  // namespace linerun::generate
