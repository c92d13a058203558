// orbilog-cli: the channel list and receiver image tools without the window.
#include <iostream>

#include "cli.h"

int main(int argc, char** argv) {
  return orbilog::cli::RunCli(orbilog::cli::Args(argv + 1, argv + argc), std::cout, std::cerr);
}
