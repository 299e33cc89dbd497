// ridezuri: the command-line companion of the unit converter.
#include "Cli.Commands.h"
#include "Cli.Output.h"

#include <exception>
#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    // Batch input and output go through the streams' own buffers, not through C stdio character by character.
    std::ios::sync_with_stdio(false);
    try {
        const std::vector<std::string> Arguments(argv + 1, argv + argc);
        const ridezuri::TExitStatus Status =
            ridezuri::RunCommand(ridezuri::ParseArguments(Arguments), std::cin, std::cout, std::cerr);
        ridezuri::FlushOutput(std::cout);
        return Status;
    } catch (const ridezuri::TCliError& Error) {
        std::cout.flush();
        std::cerr << "ridezuri: " << Error.what() << '\n';
        return Error.Status();
    } catch (const std::exception& Error) {
        std::cout.flush();
        std::cerr << "ridezuri: " << Error.what() << '\n';
        return ridezuri::esFailed;
    }
}
