#include "host/host_options.h"
#include "host/host_program.h"
#include "host/qt/qt_screen.h"

#include <exception>
#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const auto parsed = tv::host::ParseHostOptions(arguments);
    if (!parsed.options) {
        std::cerr << "talvorenkish: " << parsed.error << '\n' << tv::host::HostUsage();
        return tv::host::kExitUsage;
    }
    if (parsed.options->help) {
        std::cout << tv::host::HostUsage();
        return tv::host::kExitOk;
    }
    try {
        tv::host::QtScreen screen(argc, argv, !parsed.options->screenshot.empty());
        return tv::host::RunHost(*parsed.options, screen);
    } catch (const std::exception& error) {
        std::cerr << "talvorenkish: " << error.what() << '\n';
        return tv::host::kExitFailure;
    }
}
