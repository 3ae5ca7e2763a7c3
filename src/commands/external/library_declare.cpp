// DECLARE with a library argument: a function of a shared library becomes
// a routine of the program.
#include "commands/external/library_declare.h"

#include <cstdlib>
#include <cstring>

#include "commands/control/routines.h"
#include "core/decoder.h"
#include "core/error_codes.h"
#include "core/interpreter.h"
#include "platform/libraries.h"
#include "symbols/arg_value.h"

namespace linerun {
namespace {

// The exported name is kept in a 30-byte text at the symbol's data.
constexpr size_t kExportNameSize = 30;
constexpr size_t kMaxLibraryNameLength = kLibraryNameSize - 1;

// The text between leading and trailing blanks, cut in place.
char* TrimmedWord(char* text) {
  text = SkipBlanks(text);
  char* end = text + std::strlen(text);
  while (end > text && IsBlank(end[-1])) --end;
  *end = '\0';
  return text;
}

// The parts of "name|?export(parameters)", cut in place.
struct Prototype {
  char* name = nullptr;
  char* exportName = nullptr;  // null when none was given
  char* parameters = nullptr;
};

bool SplitPrototype(char* text, Prototype& prototype) {
  char* open = std::strchr(text, '(');
  char* close = open != nullptr ? std::strrchr(open, ')') : nullptr;
  if (close == nullptr) return false;
  *open = '\0';
  *close = '\0';
  prototype.parameters = open + 1;
  if (char* bar = std::strchr(text, '|')) {
    *bar = '\0';
    // One separator character follows the bar; a bar with nothing after
    // it names no export (and reading past it would leave the name).
    if (bar[1] == '\0') return false;
    prototype.exportName = TrimmedWord(bar + 2);
    if (*prototype.exportName == '\0') return false;
  }
  prototype.name = TrimmedWord(text);
  return *prototype.name != '\0';
}

int CountTemplates(const Symbol* head) {
  int count = 0;
  for (const Symbol* parameter = head != nullptr ? head->next : nullptr; parameter != nullptr;
       parameter = parameter->next) {
    ++count;
  }
  return count;
}

// The type code of a result type word, or -1 when it names no type.
int ResultTypeOf(char* word) {
  word = TrimmedWord(word);
  if (std::strcmp(word, kIntFunctionToken.c_str()) == 0) return INT;
  return TypeFromName(word);
}

// A failed step leaves errorCode set and returns false.
bool Fail(Interpreter& in, uint8_t code) {
  in.errorCode = code;
  return false;
}

// The parts of the declaration a new function takes: its export, library
// and convention, the library's reference, its result type.
bool DescribeFunction(Interpreter& in, Symbol* function, const Prototype& prototype, const char* libraryName,
                      bool cdecl, ArgBlock* block) {
  if (prototype.exportName != nullptr) {
    function->data = static_cast<unsigned char*>(std::calloc(kExportNameSize, 1));
    if (function->data == nullptr) return Fail(in, kErrNoMemory);
    // The text is the symbol's own storage, released with it.
    function->count = kExportNameSize;
    std::memcpy(function->data, prototype.exportName, std::strlen(prototype.exportName));
  }
  function->isLibraryFunction = 1;
  function->cdeclCall = cdecl ? 1 : 0;
  std::memcpy(function->libraryName, libraryName, std::strlen(libraryName) + 1);
  // This reference is kept: the library stays loaded until the program
  // releases it or the process ends.
  platform::Library* library = platform::OpenLibrary(function->libraryName);
  if (library == nullptr) return Fail(in, kErrLibraryNotLoaded);
  // A name the library exports as something other than a function is
  // refused now; one it lacks is reported when it is called, as before.
  const char* exported = prototype.exportName != nullptr ? prototype.exportName : function->name;
  if (platform::KindOfExport(library, exported) == platform::ExportKind::NotFunction) {
    platform::CloseLibrary(library);
    return Fail(in, kErrFunctionNotFound);
  }
  function->returnType = kNoResult;
  if (block->argCount == 3) {
    const int type = ResultTypeOf(block->args[2]);
    if (type < 0) return Fail(in, kErrUndefinedType);
    function->returnType = type;
  }
  return true;
}

Symbol* CreateLibraryFunction(Interpreter& in, ArgBlock* block, const Prototype& prototype, const char* libraryText) {
  const bool cdecl = libraryText[0] == '!';
  const char* libraryName = cdecl ? libraryText + 1 : libraryText;
  // A name cut to fit would load another library or call another function
  // than the one written: such names are refused instead.
  if (std::strlen(libraryName) > kMaxLibraryNameLength) {
    in.errorCode = kErrLibraryNotLoaded;
    return nullptr;
  }
  const char* exported = prototype.exportName != nullptr ? prototype.exportName : prototype.name;
  const size_t exportRoom = prototype.exportName != nullptr ? kExportNameSize - 1 : kMaxNameLength;
  if (std::strlen(exported) > exportRoom) {
    in.errorCode = kErrFunctionNotFound;
    return nullptr;
  }
  // Library functions are global: while a call runs they go to the main
  // program's chain, which the scope stack holds first.
  Symbol* list = in.scopeStack.Count() != 0 ? in.scopeStack.First() : nullptr;
  Symbol* function = in.CreateSymbol(prototype.name, LABEL_0, 0, list);
  if (function == nullptr) return nullptr;
  return DescribeFunction(in, function, prototype, libraryName, cdecl, block) ? function : nullptr;
}

}  // namespace

ArgBlock* DeclareLibraryFunction(Interpreter& in, ArgBlock* block) {
  ArgValue library;
  // A MEMORY variable reads as a STRING; one without a block has no text.
  if (!in.GetArgValue(library, block, 0, STRING) || library.text == nullptr) {
    in.errorCode = kErrWrongType;
    return nullptr;
  }
  Prototype prototype;
  if (!SplitPrototype(block->args[1], prototype)) {
    in.errorCode = kErrGeneral;
    return nullptr;
  }
  uint8_t failure = 0;
  Symbol* function = in.ProbeSymbol(prototype.name, true, failure);
  if (function == nullptr) {
    // A name seen for the first time: the failed lookup is no error.
    function = CreateLibraryFunction(in, block, prototype, library.text);
    if (function == nullptr) return nullptr;
  }
  if (function->type != LABEL_0) return block;
  if (function->params != nullptr) {
    in.errorCode = kErrDuplicateParameter;
    return nullptr;
  }
  if (!DeclareSubParameters(in, function, prototype.parameters)) return nullptr;
  if (function->isLibraryFunction) function->paramCount = CountTemplates(function->params);
  return block;
}

}  // namespace linerun
