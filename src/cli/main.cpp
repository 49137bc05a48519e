#include "cli/Cli.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    return kvl::cli::RunCli(std::vector<std::string>(argv + 1, argv + argc), std::cin,
                            std::cout, std::cerr);
}
