/*
 * Runs the built minihost program as a separate process and judges it by its output, its exit
 * status and the files it leaves. Two tables cover the commands that answer and those that refuse.
 * The remaining tests keep hold of the folder the program runs in, to prepare it beforehand or
 * inspect it afterwards.
 */
#include "support/Exports.h"

namespace {

using Arguments = std::vector<std::string>;

// Without a folder argument, each call gets a new temporary one, which lasts until the program has
// ended.
ProgramResult Minihost(Arguments arguments, const TempFolder& folder = {})
{
    arguments.insert(arguments.begin(), Built("minihost"));
    return RunProgram(arguments, folder);
}

TEST(CommandLine, PrintsItsAnswers)
{
    using testing::StartsWith;
    // A plain string must equal the whole output; the other matchers pin down a part of it. The
    // "-1" must be taken as a number, not as an option, while a help switch prints the usage even
    // after valid arguments.
    const std::pair<Arguments, testing::Matcher<std::string>> cases[] = {
        {{"number", "Hindi", "25"}, "२५\n"},
        {{"number", "Tamil", "9", "10", "-1"}, "௯\n௰\n௪௨௯௪௯௬௭௨௯௫\n"},
        {{"records", "akshiv"}, StartsWith("0x155b2b\n0x155b2a\n")},
        {{"services"},
         HasSubstr("  Akshiv Single-line Composer\nNumbering styles:\n  Hindi - 1, 2, 3, 4...\n")},
        {{"about"}, "Uivane 1.0: widget and dialog utilities for other plug-ins.\n[OK]\n"},
        {{"script", "docUtils", "identify"}, "KYTDocUtils\n"},
        {{"script", "textUtils", "greeting"}, "Hello back to you\n"},
        {{"--help"}, HasSubstr("records")},
        {{"script", "exportUtils", "exportDocument", "--help"}, HasSubstr("Usage: minihost script")},
        {{"number", "Hindi", "1", "-h", "2"}, HasSubstr("Usage: minihost number")},
    };
    for (const auto& [arguments, answer] : cases) {
        const ProgramResult result = Minihost(arguments);
        EXPECT_THAT(result.out, answer);
        EXPECT_EQ(result.status, 0) << result.err;
    }
}

TEST(CommandLine, RefusesInOneLine)
{
    // The second string is the part of the message that names the cause. 2147483648 is one more
    // than an int32_t holds, and "[1,2]" must be reported as one bad number, not split into two.
    const std::pair<Arguments, std::string> cases[] = {
        {{"number", "Latin", "1"}, "'Latin'"},
        {{"number", "Hindi", "1", "2147483648"}, "'2147483648'"},
        {{"number", "Hindi", "[1,2]"}, "'[1,2]'"},
        {{"number", "Hindi"}, "numbers"},
        {{"records", "../akshiv"}, "unknown plug-in"},
        {{"script", "nothing", "greeting"}, "'nothing'"},
        {{"script", "exportUtils", "identify"}, "'identify'"},
        {{"script", "exportUtils", "exportDocument"}, "one argument"},
        {{"script", "exportUtils", "exportDocument", "absent/out.pdf"}, "cannot be read or written"},
        {{"script", "exportUtils", "exportPageAsJPEG", "out.jpg", "3", "0", "0"}, "result 1"},
        {{"dance"}, "dance"},
    };
    for (const auto& [arguments, cause] : cases) {
        const ProgramResult result = Minihost(arguments);
        EXPECT_NE(result.status, 0) << cause;
        EXPECT_THAT(result.err, HasSubstr(cause));
        EXPECT_EQ(std::ranges::count(result.err, '\n'), 1) << result.err;
        // Nothing may be printed before the refusal, not even the result for the valid 1 that
        // precedes a bad number.
        EXPECT_EQ(result.out, "");
    }
}

TEST(CommandLine, APathNamesExactlyItsFile)
{
    const TempFolder folder;
    // If the brackets were dropped as list syntax, the export would overwrite this file.
    folder.Write("draft", "mine");
    EXPECT_EQ(Minihost({"script", "exportUtils", "exportDocument", "[draft]"}, folder).status, 0);
    EXPECT_TRUE(folder.Has("[draft]"));
    EXPECT_EQ(folder.Read("draft"), "mine");
}

TEST(CommandLine, TheMainJobExportsAPageWithTwelveScripts)
{
    const TempFolder folder;
    const ProgramResult result = Minihost({}, folder);
    // Stops here on failure, since the files read below would not exist.
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_THAT(result.out, testing::AllOf(HasSubstr("௨௦௨௬"), HasSubstr("checked"), HasSubstr("[OK]")));
    EXPECT_EQ(PictureSize(folder.Path("out/sample.jpg")), std::pair(612, 792));

    const std::string text = PDFText(folder.Path("out/sample.pdf"));
    // Each string is ten in one script; Tamil and Malayalam must use their single sign, not two
    // digits.
    for (const char* ten : {"१०", "১০", "༡༠", "੧੦", "೧೦", "౧౦", "௰", "୧୦", "૧૦", "൰", "១០", "๑๐"})
        EXPECT_THAT(text, HasSubstr(ten));
}

TEST(CommandLine, TheMainJobFailsWhenAStepDoes)
{
    const TempFolder folder;
    // A folder in the place of the PDF makes that export fail, whatever rights the user has.
    std::filesystem::create_directories(folder.Path("out/sample.pdf"));
    const ProgramResult result = Minihost({}, folder);
    EXPECT_NE(result.status, 0);
    EXPECT_THAT(result.err, HasSubstr("exportDocument"));
}

}  // namespace
