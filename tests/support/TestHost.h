#pragma once

#include "host/Host.h"

#include <gmock/gmock.h>

#include <filesystem>

using namespace minihost;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// The file of a plug-in or program in the build folder.
std::filesystem::path Built(const std::string& file);

/// The common fixture: a host with plug-ins loaded, which records what happens in it. It fails the test if
/// a reference or a command sequence is left at its end.
class TestHost : public Host {
public:
    explicit TestHost(std::initializer_list<const char*> plugInNames = {});
    ~TestHost();

    std::vector<Alert> alerts;
    /// The commands that ran, oldest first.
    std::vector<InterfacePtr<Command>> ran;

    std::vector<ClassID> RanClasses() const;

    /// Fails every such request from now on.
    void Refuse(const Request& refused);

    /// The requests that `operation` makes.
    std::vector<Request> RequestsOf(const std::function<void()>& operation);
};

template <class Interface>
Request Querying()
{
    return {Request::Kind::kQuery, Interface::kIID.Number()};
}

template <class Interface>
Request Instantiating()
{
    return {Request::Kind::kInstantiation, Interface::kIID.Number()};
}

template <class Interface>
Request HandingOut()
{
    return {Request::Kind::kHandOut, Interface::kIID.Number()};
}

template <class Interface>
Request UsingUtility()
{
    return {Request::Kind::kUtility, Interface::kIID.Number()};
}

inline Request Creating(ClassID command)
{
    return {Request::Kind::kCreateCommand, command.Number()};
}

inline Request Running(ClassID command)
{
    return {Request::Kind::kProcessCommand, command.Number()};
}

/// A folder of the test's own, removed at its end.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    std::string Path(const std::string& name) const { return (path_ / name).string(); }
    /// Gives the file's path.
    std::string Write(const std::string& name, std::string_view content) const;
    std::string Read(const std::string& name) const;
    bool Has(const std::string& name) const { return std::filesystem::exists(path_ / name); }

private:
    std::filesystem::path path_;
};

struct ProgramResult {
    int status;
    std::string out;
    std::string err;
};

/// Runs a program, in `folder`, to its end.
ProgramResult RunProgram(const std::vector<std::string>& arguments, const TempFolder& folder = {});

template <class Kind>
void PrintTo(IDType<Kind> id, std::ostream* out)
{
    *out << Hex(id);
}

void PrintTo(const PMString& text, std::ostream* out);

namespace minihost {
std::ostream& operator<<(std::ostream& out, const Request& request);
}
