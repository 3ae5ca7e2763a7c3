#pragma once
#include <string>

// The generated files: reference pages of docs/ and the editor files of
// editors/, each as the whole text of the file.
namespace linerun::generate {

std::string ConstantsPage();
std::string KeywordsPage();
std::string VimSyntax();
std::string TextMateGrammar();

// Problems found when the error page's headings are held against the table
// of error codes; empty when they agree.
std::string CheckErrorPage(const std::string& page);

}  // namespace linerun::generate
