// The engine executable. A bound program is a copy of it with the program
// appended; it reads no argument or environment and always exits 0.
#include "startup/startup.h"

int main() {
  linerun::RunEmbeddedProgram();
  return 0;
}
