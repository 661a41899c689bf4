/*
 * Turns the argument list into either a filled HostOptions or one error text. ParseHostOptions
 * looks each option name up in a table of setters, and the setter writes the value into its field;
 * the first argument that does not fit ends the parse through Refuse. Only the language is checked
 * against a list of values, so paths, user and procedure name go on to the host run as typed.
 */
#include "host/host_options.h"

#include <functional>
#include <map>

namespace tv::host {

namespace {

using Setter = std::function<void(HostOptions&, const std::string&)>;

const std::map<std::string, Setter>& ValueOptions()
{
    static const std::map<std::string, Setter> options {
        { "--db",
            [](HostOptions& o, const std::string& v) {
                o.database = v;
            } },
        { "--user",
            [](HostOptions& o, const std::string& v) {
                o.user = v;
            } },
        { "--module",
            [](HostOptions& o, const std::string& v) {
                o.module = v;
            } },
        { "--lang",
            [](HostOptions& o, const std::string& v) {
                o.language = v;
            } },
        { "--screenshot",
            [](HostOptions& o, const std::string& v) {
                o.screenshot = v;
            } },
        { "--open",
            [](HostOptions& o, const std::string& v) {
                o.open = v;
            } },
        { "--pdf",
            [](HostOptions& o, const std::string& v) {
                o.pdf_folder = v;
            } },
    };
    return options;
}

ParsedOptions Refuse(std::string error)
{
    return { std::nullopt, std::move(error) };
}

} // namespace

ParsedOptions ParseHostOptions(const std::vector<std::string>& arguments)
{
    HostOptions options;
    for (std::size_t at = 0; at < arguments.size(); ++at) {
        std::string name = arguments[at];
        std::optional<std::string> value;
        // Splits at the first equals sign only: --db=a=b.db gives the name --db and the value
        // a=b.db. An argument without two leading dashes stays whole for the lookup.
        if (const auto equals = name.find('='); name.starts_with("--") && equals != std::string::npos) {
            value = name.substr(equals + 1);
            name = name.substr(0, equals);
        }
        if (name == "--help" || name == "-h") {
            // Help does not end the parse, so a bad argument after it still refuses the whole
            // line.
            options.help = true;
            continue;
        }
        const auto found = ValueOptions().find(name);
        if (found == ValueOptions().end()) {
            return Refuse("unknown option " + arguments[at]);
        }
        if (!value) {
            if (at + 1 >= arguments.size()) {
                return Refuse("option " + name + " needs a value");
            }
            // Advancing the index keeps the loop from reading the value as an option; the next
            // argument is taken as it stands, even when it starts with dashes.
            value = arguments[++at];
        }
        // Catches both --db= and a separate empty argument, since an empty field in HostOptions
        // means the option was not given.
        if (value->empty()) {
            return Refuse("option " + name + " needs a value");
        }
        found->second(options, *value);
    }
    // Checked after the loop, so of several --lang options only the last one has to be valid.
    if (options.language != "en" && options.language != "id") {
        return Refuse("unknown language " + options.language + " (en or id)");
    }
    return { options, {} };
}

std::string HostUsage()
{
    return "usage: talvorenkish [--db FILE] [--user NAME] [--module PATH] [--lang en|id]\n"
           "                    [--screenshot FILE.png] [--open PROCEDURE] [--pdf FOLDER]\n"
           "  --db FILE         the database to open (default: the demo database in the user's data directory,\n"
           "                    created with the demo data on first run)\n"
           "  --user NAME       the user to log in (default: CLERK)\n"
           "  --module PATH     the module library (default: <bin>/../lib/libtalvorenkish.so)\n"
           "  --lang en|id      the language of the windows\n"
           "  --screenshot FILE draw the first window into FILE and leave\n"
           "  --open PROCEDURE  open this window procedure (TReceipt, TReceiptReturn) instead of the main window\n"
           "  --pdf FOLDER      write reports into FOLDER as PDF files instead of previewing and printing them\n"
           "                    (without a screen they go to <data directory>/printouts)\n";
}

} // namespace tv::host
