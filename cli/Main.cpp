/*
 * Turns a command line into one run of the host: it parses the words, starts a Host, loads the
 * plug-ins and hands over to the chosen command. Run keeps to that order, so a bad command line or
 * a request for help ends before a host exists. Failures further down arrive as exceptions, which
 * main turns into one line on the error stream and a failing exit status.
 */
#include "Numbering.h"
#include "Require.h"
#include "SampleDocument.h"
#include "Script.h"
#include "Tour.h"

#include <CLI/CLI.hpp>

#include <iostream>

namespace minihost::cli {
namespace {

const std::vector<std::string> kPlugIns = {"akshiv", "utilvane", "uivane"};

/// The plug-ins and the sample's picture lie beside the program.
std::filesystem::path ProgramFolder()
{
    // On Linux this link leads to the running executable, so the result does not depend on the
    // working directory.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

const LoadedPlugIn& Load(Host& host, const std::string& plugIn)
{
    // A name is checked against the list before it becomes part of a path: "akshiv" leads to
    // akshiv.so in the program's folder, and a name outside the list is refused.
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

UIDRef OpenSample(Host& host)
{
    return BuildSampleDocument(host, ProgramFolder() / "sample.png");
}

void PrintScriptAnswer(Host& host, const std::string& object, const std::string& member,
                       const std::vector<std::string>& arguments)
{
    OpenSample(host);
    if (const std::string answer = SendScriptRequest(host, object, member, arguments); !answer.empty())
        std::cout << answer << '\n';
}

int Run(int argc, char** argv)
{
    CLI::App app("Runs the plug-ins in a stand-in for the host. Without a command, shows them at work.",
                 "minihost");
    app.require_subcommand(0, 1);
    app.failure_message([](const CLI::App*, const CLI::Error& error) {
        return "minihost: " + std::string(error.what()) + " (see --help)\n";
    });

    std::string plugIn;
    auto* const records = app.add_subcommand("records", "List a plug-in's implementation IDs as received");
    records->add_option("plug-in", plugIn, "akshiv, utilvane or uivane")->required();

    auto* const services = app.add_subcommand("services", "List the composers and numbering styles");

    std::string style;
    auto* const number = app.add_subcommand("number", "Write numbers in a numbering style");
    number->add_option("style", style, "The first word of the style's name, such as Tamil")->required();
    // Declared for the help text: the numbers are cut off before parsing and reach PrintNumbers
    // through `values`.
    number->add_option("numbers", "32-bit integers")->expected(1, -1);

    std::string object;
    std::string member;
    auto* const script =
        app.add_subcommand("script", "Send one script request, with the sample document in front");
    script->add_option("object", object, "An accessor property, such as docUtils or exportUtils")->required();
    script->add_option("member", member, "A property or method, such as greeting or exportDocument")
        ->required();
    script->add_option("arguments", "The method's arguments")->expected(1, -1);

    auto* const about = app.add_subcommand("about", "Show Uivane's about box");

    const std::string command = argc > 1 ? argv[1] : "";
    // Help is looked for among all the words and before parsing, so that it works even when
    // required words are absent: "number --help" prints the help for that command though no style
    // is given.
    if (std::any_of(argv + 1, argv + argc,
                    [](std::string_view word) { return word == "-h" || word == "--help"; })) {
        const auto named =
            app.get_subcommands([&](const CLI::App* sub) { return sub->get_name() == command; });
        std::cout << (named.empty() ? app.help() : named.front()->help(app.get_name()));
        return EXIT_SUCCESS;
    }

    // The other values that follow a command's names are taken as they stand. The parser would read "[a]" as
    // a list, and so make a path name another file.
    int parsed = argc;
    // For "minihost number Tamil 7 -3", argc is 5 and parsed becomes 3, so the parser sees only
    // the command and the style, while values holds "7" and "-3". A script request keeps one word
    // more, for the member.
    if (command == number->get_name())
        parsed = std::min(argc, 3);
    else if (command == script->get_name())
        parsed = std::min(argc, 4);
    const std::vector<std::string> values(argv + parsed, argv + argc);
    CLI11_PARSE(app, parsed, argv);

    Host host;
    host.onAlert = PrintAlert;
    // Loads just the plug-in that was asked about; the commands below get all three.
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
        PrintNumbers(host, style, values);
    else if (*script)
        PrintScriptAnswer(host, object, member, values);
    else if (*about)
        ShowAboutBox(host);
    else
        Tour(host, OpenSample(host));
    return EXIT_SUCCESS;
}

}  // namespace
}  // namespace minihost::cli

int main(int argc, char** argv)
{
    try {
        const int status = minihost::cli::Run(argc, argv);
        // A write error may show only when buffered output is flushed, so the check stands inside
        // the try block, where it can still be reported.
        minihost::cli::Require(std::cout.flush().good(), "write the output");
        return status;
    } catch (const std::exception& error) {
        std::cerr << "minihost: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
