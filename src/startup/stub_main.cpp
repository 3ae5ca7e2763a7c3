// The engine executable. A bound program is a copy of it with the program
// appended; it reads no argument, and of its environment only the two
// switches for people who write programs (LINERUN_TRACE, LINERUN_EXPLAIN);
// it always exits 0.
#include "linerun/lister.h"
#include "startup/startup.h"

int main() {
  linerun::RunEmbeddedProgram(linerun::tool::List);
  return 0;
}
