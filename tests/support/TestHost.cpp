/*
 * Runs a host for a test and records its alerts and commands through the host's hooks. The
 * monitor's `watcher` sees each request and answers whether it may succeed; it is a single slot,
 * which `Refuse` and `RequestsOf` both overwrite. `TempFolder` and `RunProgram` give tests files
 * of their own and the output of other programs.
 */
#include "support/TestHost.h"

#include <sys/wait.h>

#include <fstream>
#include <sstream>

std::filesystem::path Built(const std::string& file)
{
    return std::filesystem::path(BUILD_FOLDER) / file;
}

TestHost::TestHost(std::initializer_list<const char*> plugInNames)
{
    for (const std::string name : plugInNames)
        plugIns.Load(Built(name + ".so"));
    // The hooks are set after loading, so what plug-ins do while they load is not recorded.
    onAlert = [this](const Alert& alert) { alerts.push_back(alert); };
    monitor.commandWatcher = [this](Command& command) { ran.push_back(Share(&command)); };
}

TestHost::~TestHost()
{
    EXPECT_FALSE(commands.InSequence()) << "a command sequence was left open";
    // The recorded commands hold references, which must go before the count. Members of a derived
    // fixture are already destroyed when this body runs, so their pointers do not count either.
    ran.clear();
    ShutDown();
    EXPECT_EQ(objects.CountReferences(), 0) << "a reference was left behind";
}

std::vector<ClassID> TestHost::RanClasses() const
{
    std::vector<ClassID> classes;
    classes.reserve(ran.size());
    for (const auto& command : ran)
        classes.push_back(command->GetBoss().GetClass());
    return classes;
}

void TestHost::Refuse(const Request& refused)
{
    // The request is captured by value because the watcher outlives this call.
    monitor.watcher = [refused](const Request& request) { return request != refused; };
}

std::vector<Request> TestHost::RequestsOf(const std::function<void()>& operation)
{
    std::vector<Request> requests;
    monitor.watcher = [&](const Request& request) {
        requests.push_back(request);
        return true;
    };
    operation();
    // The watcher refers to the local `requests`, so it must not stay set after the return. A
    // refusal set up earlier is gone too.
    monitor.watcher = nullptr;
    return requests;
}

TempFolder::TempFolder()
{
    // `mkdtemp` writes the real name over the X's, so it needs a string that can be changed.
    std::string pattern = (std::filesystem::temp_directory_path() / "minihost-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make " + pattern);
    path_ = pattern;
}

TempFolder::~TempFolder()
{
    // With an error code the removal reports failure without throwing, as a destructor must not
    // throw.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::string TempFolder::Write(const std::string& name, std::string_view content) const
{
    // The temporary stream closes at the end of this statement, so the file is complete when its
    // path is returned.
    std::ofstream(path_ / name, std::ios::binary) << content;
    return Path(name);
}

std::string TempFolder::Read(const std::string& name) const
{
    std::ostringstream content;
    // A file that cannot be opened reads as an empty string.
    content << std::ifstream(path_ / name, std::ios::binary).rdbuf();
    return content.str();
}

ProgramResult RunProgram(const std::vector<std::string>& arguments, const TempFolder& folder)
{
    // Makes a word literal for the shell. A quote inside it closes the text, adds an escaped quote
    // and opens it again: don't becomes 'don'\''t'.
    const auto quoted = [](const std::string& word) {
        std::string text = " '";
        for (const char c : word)
            text += c == '\'' ? std::string("'\\''") : std::string(1, c);
        return text + "'";
    };

    // The output goes to a folder of its own, so that `folder` gains no files from the capture.
    const TempFolder output;
    std::string line = "cd" + quoted(folder.Path("")) + " &&";
    for (const std::string& argument : arguments)
        line += quoted(argument);
    line += " >" + quoted(output.Path("out")) + " 2>" + quoted(output.Path("err"));
    const int status = std::system(line.c_str());
    // A status of -1 means that the shell did not exit normally.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output.Read("out"), output.Read("err")};
}

void PrintTo(const PMString& text, std::ostream* out)
{
    *out << '"' << text.Utf8() << '"';
}

std::ostream& minihost::operator<<(std::ostream& out, const Request& request)
{
    // The kind's number is the index here, so the names must keep the order of `Request::Kind`.
    static constexpr const char* kKinds[] = {"query",    "instantiation", "utility",
                                             "hand-out", "new object",    "new command",
                                             "command",  "sequence",      "write"};
    return out << kKinds[static_cast<int>(request.kind)] << ' ' << Hex(PMIID(request.id));
}
