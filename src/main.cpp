// The `pinafore` executable: parses the command line and runs the game or a tool.
#include <iostream>

int main() {
  std::cout << "Pinafore " << PINAFORE_VERSION << "\n";
  return 0;
}
