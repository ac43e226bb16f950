/*
 * Sends one request through the host's scripting, as a script would. The accessor property is read
 * first to get the target object, then the member's declaration is looked up, and it decides both
 * how the arguments are packed and whether the member is called or read. The answer comes back as
 * translated text.
 */
#include "Script.h"

#include "host/scripting/Scripting.h"

namespace minihost::cli {
namespace {

// Packs the words into the single value that a request carries: a list if the member declares one,
// the word itself for a plain parameter, or nothing.
std::optional<ScriptData> ToArgument(const ScriptMemberDeclaration& member,
                                     const std::vector<std::string>& arguments)
{
    K2Vector<ScriptData> strings;
    for (const std::string& argument : arguments) {
        // Mending it would make a path name another file.
        if (WideString(argument).Utf8() != argument)
            throw std::runtime_error("an argument is not UTF-8");
        strings.emplace_back(PMString(WideString(argument)));
    }

    const ScriptParameterDeclaration& parameter = member.parameter;
    if (parameter.isList)
        return ScriptData(strings);
    // A default ScriptID marks a member without a parameter. Such a member refuses any argument,
    // and the others that take no list need exactly one.
    const size_t wanted = parameter.id == ScriptID() ? 0 : 1;
    if (strings.size() != wanted) {
        throw std::runtime_error(std::string(member.name) + " takes "
                                 + (wanted ? "one argument: " + std::string(parameter.name) : "no argument"));
    }
    return wanted ? std::optional(strings.front()) : std::nullopt;
}

}  // namespace

std::string SendScriptRequest(Host& host, const std::string& object, const std::string& member,
                              const std::vector<std::string>& arguments)
{
    Scripting& scripting = Scripting::Of(host);
    const ScriptReply accessed = scripting.Read(scripting, object);
    // Object() hands out a plain pointer, so `accessed` stays in scope for as long as the target
    // is used.
    IScript* const target = accessed.Object();
    if (!target)
        throw std::runtime_error("unknown script object '" + object + "'");
    const ScriptMemberDeclaration* const declared = scripting.FindMember(*target, member);
    if (!declared)
        throw std::runtime_error(object + " has no member '" + member + "'");

    const std::optional<ScriptData> argument = ToArgument(*declared, arguments);
    // A property is read without the argument; ToArgument has still checked the count.
    const ScriptReply reply = declared->kind == ScriptMemberDeclaration::Kind::kMethod
                                  ? scripting.Call(*target, member, argument)
                                  : scripting.Read(*target, member);
    if (reply.result != kSuccess) {
        throw std::runtime_error(object + "." + member + "(" + std::string(declared->parameter.name)
                                 + ") failed with result " + std::to_string(reply.result)
                                 + (reply.result == kFileError ? ": a file cannot be read or written" : ""));
    }

    PMString text;
    // A reply without a value, or with one that gives no text, ends as an empty string rather than
    // an error.
    return reply.value && reply.value->GetPMString(text) == kSuccess ? host.plugIns.Translate(text) : "";
}

}  // namespace minihost::cli
