// SPDX-License-Identifier: GPL-3.0-or-later
#include "Cli.h"

#include <iostream>

// Passes the arguments and standard streams to SpustCli; its result becomes the exit status.
int main(int argc, char** argv) { return trivalo::cli::SpustCli(argc, argv, std::cin, std::cout, std::cerr); }
