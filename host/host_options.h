#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tv::host {

inline constexpr const char* kDemoClerk = "CLERK";

struct HostOptions {
    std::string database; // empty: the demo database in the user's data directory
    std::string user = kDemoClerk;
    std::string module; // empty: beside the program's lib directory
    std::string language = "en"; // "en" or "id"
    std::string screenshot; // PNG to write instead of running for the operator
    std::string open; // the procedure to open instead of the main window
    std::string pdf_folder; // reports go there as PDF files instead of the preview and the printer
    bool help = false;
};

struct ParsedOptions {
    std::optional<HostOptions> options;
    std::string error; // when options is empty
};

// The arguments after the program name.
ParsedOptions ParseHostOptions(const std::vector<std::string>& arguments);

std::string HostUsage();

} // namespace tv::host
