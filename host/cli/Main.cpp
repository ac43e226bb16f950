/*
 * Parses the command line, starts a Host, loads plug-ins and prints what they offer. Listing
 * records loads just the named plug-in; the other commands load the whole list first, and alerts
 * come back through the host's onAlert hook. Failures travel up as exceptions to main, which turns
 * them into a message and a failing exit code.
 */
#include "host/cli/Numbering.h"
#include "host/ui/UserInterface.h"
#include "uivane/UivaneIDs.h"

#include <CLI/CLI.hpp>

#include <iostream>

namespace minihost::cli {
namespace {

// These are the names that Load accepts and also the order in which Run loads them. A plug-in that
// adds to another's class must come after it, because the loader refuses additions to a class that
// it does not know yet.
const std::vector<std::string> kPlugIns = {"akshiv", "utilvane", "uivane"};

/// The plug-ins lie beside the program.
std::filesystem::path ProgramFolder()
{
    // The link names the running executable, so the result does not depend on the working
    // directory.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

const LoadedPlugIn& Load(Host& host, const std::string& plugIn)
{
    if (std::ranges::count(kPlugIns, plugIn) == 0)
        throw std::runtime_error("unknown plug-in '" + plugIn + "'");
    return host.plugIns.Load(ProgramFolder() / (plugIn + ".so"));
}

void PrintAlert(const Alert& alert)
{
    std::cout << alert.message << '\n';
    for (const std::string& button : alert.buttons)
        std::cout << '[' << button << "]\n";
}

void ShowAboutBox(Host& host)
{
    if (!InvokeAction(host, kKTWUIAboutActionID))
        throw std::runtime_error("no plug-in handles the about action");
}

int Run(int argc, char** argv)
{
    CLI::App app("Runs the plug-ins in a stand-in for the host. Without a command, shows them at work.",
                 "minihost");
    // At most one command is allowed; with none, Run falls through to PrintEveryStyle.
    app.require_subcommand(0, 1);
    app.failure_message([](const CLI::App*, const CLI::Error& error) {
        return "minihost: " + std::string(error.what()) + " (see --help)\n";
    });

    std::string plugIn;
    auto* const records = app.add_subcommand("records", "List a plug-in's implementation IDs as received");
    records->add_option("plug-in", plugIn, "akshiv, utilvane or uivane")->required();

    auto* const services = app.add_subcommand("services", "List the composers and numbering styles");

    std::string style;
    std::vector<std::string> numbers;
    auto* const number = app.add_subcommand("number", "Write numbers in a numbering style");
    number->add_option("style", style, "The first word of the style's name, such as Tamil")->required();
    number->add_option("numbers", numbers, "32-bit integers")->required();

    auto* const about = app.add_subcommand("about", "Show Uivane's about box");

    // On bad arguments or a request for help this macro returns from Run with the parser's exit
    // code, before any host is built.
    CLI11_PARSE(app, argc, argv);

    Host host;
    host.onAlert = PrintAlert;
    // This case returns before the loop below, since loading the same plug-in again would fail on
    // its duplicate implementation IDs.
    if (*records) {
        for (const FactoryRecord& record : Load(host, plugIn).records)
            std::cout << Hex(record.id) << '\n';
        return EXIT_SUCCESS;
    }

    for (const std::string& name : kPlugIns)
        Load(host, name);
    if (*services)
        PrintServices(host);
    else if (*number)
        PrintNumbers(host, style, numbers);
    else if (*about)
        ShowAboutBox(host);
    else
        PrintEveryStyle(host);
    return EXIT_SUCCESS;
}

}  // namespace
}  // namespace minihost::cli

int main(int argc, char** argv)
{
    try {
        return minihost::cli::Run(argc, argv);
    } catch (const std::exception& error) {
        std::cerr << "minihost: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
