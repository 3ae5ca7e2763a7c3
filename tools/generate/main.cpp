// linerun-generate: writes the files that are made from the project's
// tables (reference pages, editor syntax files) and checks the error page.
//   linerun-generate constants|keywords|vim|textmate   the file, on standard output
//   linerun-generate check-errors docs/errors.md       problems on standard error, exit 1
#include <exception>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>

#include "generate/pages.h"

namespace {

struct Product {
  std::string_view name;
  std::string (*make)();
};

constexpr Product kProducts[] = {
    {"constants", linerun::generate::ConstantsPage},
    {"keywords", linerun::generate::KeywordsPage},
    {"vim", linerun::generate::VimSyntax},
    {"textmate", linerun::generate::TextMateGrammar},
};

int Usage() {
  std::cerr << "usage: linerun-generate constants|keywords|vim|textmate\n"
               "       linerun-generate check-errors ERRORS.md\n";
  return 2;
}

int CheckErrors(const char* path) {
  std::ifstream file(path);
  if (!file) {
    std::cerr << "linerun-generate: cannot read " << path << "\n";
    return 2;
  }
  std::stringstream page;
  page << file.rdbuf();
  std::string problems = linerun::generate::CheckErrorPage(page.str());
  std::cerr << problems;
  return problems.empty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::string_view(argv[1]) == "check-errors") return CheckErrors(argv[2]);
  if (argc != 2) return Usage();
  try {
    for (const Product& product : kProducts) {
      if (product.name == argv[1]) {
        std::cout << product.make();
        return 0;
      }
    }
  } catch (const std::exception& error) {
    std::cerr << "linerun-generate: " << error.what() << "\n";
    return 1;
  }
  return Usage();
}
