/*
 * Checks how a TOML settings file is read together with the command line, and above all that a
 * fault names the file and, where it has one, the line. Each case gets its own folder and a new
 * program, because options keep the values of an earlier parse. The helper "fault" writes the
 * text, parses it and gives the message of the error. Limits on line length, nesting and file size
 * are tried as well, so that odd input ends in a message.
 */
#include "util/SettingsFile.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include "support/TempFolder.h"

namespace glimmora {
namespace {

using testing::HasSubstr;

/// A program with a few options of each kind, whose settings file lies in a folder.
struct Program {
    // The settings take the app and the file's path, so both are declared, and thus built, before
    // them. The options are added later, which is early enough since they are needed only by
    // parse.
    explicit Program(const TempFolder& folder, SettingsFile::Stranger stranger = SettingsFile::Stranger::WARN)
        : file(folder.path("settings.toml")), settings(app, stranger, file, "") {
        app.add_option("--name", name);
        app.add_option("--count", count)->check(CLI::Range(0, 9));
        app.add_option("--proxy", proxies);
        app.add_flag("--fast", fast);
    }

    /// Reads the command line `words` and the file, and gives what the program says on standard error meanwhile.
    std::string parse(std::vector<const char*> words = {}) {
        // The first word of a command line is the program's name, which is not read as an option.
        words.insert(words.begin(), "program");
        testing::internal::CaptureStderr();
        try {
            settings.parse(static_cast<int>(words.size()), words.data());
        } catch (...) {
            // The capture has to end on this path too. GoogleTest allows one at a time and would
            // abort at the next parse.
            testing::internal::GetCapturedStderr();
            throw;
        }
        return testing::internal::GetCapturedStderr();
    }

    /// The message of the fault that reading `text` as the file finds, or "" for none.
    std::string fault(const TempFolder& folder, const std::string& text) {
        folder.write("settings.toml", text);
        try {
            parse();
        } catch (const CLI::ParseError& error) {
            return error.what();
        }
        return "";
    }

    CLI::App app;
    std::string file;
    SettingsFile settings;
    std::string name;
    int count = 0;
    std::vector<std::string> proxies;
    bool fast = false;
};

TEST(SettingsFile, ReadsWhatTomlAllowsWithOrWithoutAByteOrderMark) {
    // The forms covered include a byte order mark, CRLF, a signed and a hexadecimal number, and a
    // list over several lines. In the last text a backslash ends the line and drops the blanks
    // after it, which joins "Mi" and "na".
    const std::string texts[] = {
        "name = \"Mina\"\ncount = 3\n",
        "\xEF\xBB\xBFname = \"Mina\"\r\ncount = 3\r\n",
        "# settings\n  name='Mina' # her name\n\n\tcount = +3\nproxy = [\n  \"10.0.0.1\", # first\n  '10.0.0.2',\n]\n",
        "name = \"Mina\"\ncount = 3\nfast = false\n",
        "name = \"\"\"Mi\\\n  na\"\"\"\ncount = 0x3\n",
    };
    for (const auto& text : texts) {
        const TempFolder folder;
        Program program(folder);
        EXPECT_EQ(program.fault(folder, text), "") << text;
        EXPECT_EQ(program.name, "Mina") << text;
        EXPECT_EQ(program.count, 3) << text;
    }
}

TEST(SettingsFile, TextThatIsNotTomlNamesTheFileAndTheLine) {
    const std::pair<std::string, int> cases[] = {
        {"count 3\n", 1},
        {"name = \"Mina\"\ncount =\n", 2},
        {"name = Mina\n", 1},
        {"name = \"Mina\n", 1},
        {"name = \"Mi\\qna\"\n", 1},
        {"\n\nname = \"Mina\" count = 3\n", 3},
        {"proxy = [\"a\",\n\"b\"\n\"c\"]\n", 3},
        {"[table\n", 1},
        {"na me = 1\n", 1},
        {"name = '" + std::string("\x01") + "'\n", 1},
        {"name = \"\xC3\x28\"\n", 1},
        {"count = 1\nname = \"Mina\"\ncount = 2\n", 3},
        {"[a]\nb = 1\n[a]\n", 3},
        // Nested deeper than the reader goes, which bounds the stack that it takes.
        {"\ndeep = " + std::string(300, '[') + "\n", 2},
        {"\ndeep = " + std::string(300, '{') + "\n", 2},
    };
    for (const auto& [text, line] : cases) {
        const TempFolder folder;
        Program program(folder);
        const std::string fault = program.fault(folder, text);
        EXPECT_THAT(fault, HasSubstr(program.file + ", line " + std::to_string(line) + ", column"))
            << text.substr(0, 40);
        EXPECT_THAT(fault, HasSubstr(": not TOML: ")) << text.substr(0, 40);
    }
}

TEST(SettingsFile, ALineLongerThanAnySettingNeedsIsRefusedWhateverItHolds) {
    // Dotted names that deep would otherwise build tables too deep to take down again.
    std::string dotted = "[a";
    for (int i = 0; i < 100'000; ++i) dotted += ".a";
    const std::string texts[] = {"\ncount = " + std::string(1'000'000, '1') + "\n",
                                 "\nname = \"" + std::string(5'000, 'a') + "\"\n", "\n" + dotted + "]\n"};
    for (const auto& text : texts) {
        const TempFolder folder;
        Program program(folder);
        EXPECT_THAT(program.fault(folder, text), HasSubstr(program.file + ", line 2: longer than 4096 bytes"))
            << text.substr(0, 40);
    }
}

TEST(SettingsFile, AFileLargerThanAnySettingsFileNeedsIsRefused) {
    // A sparse file of gigabytes would otherwise be read whole before any fault in it is found.
    constexpr std::size_t LARGEST = 1 << 20;
    const std::string comment = "# " + std::string(62, 'x') + "\n";
    std::string text = "count = 3\n";
    while (text.size() + comment.size() <= LARGEST) text += comment;
    // Fills the text to exactly 1048576 bytes. The 10 bytes of the setting and 16131 comments of
    // 65 bytes leave 51, which become 50 spaces and a line end. If nothing were left, the
    // subtraction would wrap, so keep a remainder when changing these lengths.
    text += std::string(LARGEST - text.size() - 1, ' ') + "\n";
    ASSERT_EQ(text.size(), LARGEST);

    const TempFolder folder;
    Program program(folder);
    EXPECT_EQ(program.fault(folder, text), "");
    EXPECT_EQ(program.count, 3);
    Program larger(folder);
    // One byte more is refused. The message names no line, as the fault lies in the file as a
    // whole.
    EXPECT_EQ(larger.fault(folder, text + "\n"),
              larger.file + ": larger than 1048576 bytes, which no settings file needs");
}

TEST(SettingsFile, TheCommandLineOverridesTheFileAndAListFillsAListOption) {
    const TempFolder folder;
    folder.write("settings.toml", "name = \"Mina\"\ncount = 3\nproxy = [\"10.0.0.1\", \"10.0.0.2\"]\nfast = true\n");
    Program program(folder);
    program.parse({"--count", "4", "--proxy", "10.0.0.9"});
    EXPECT_EQ(program.name, "Mina");
    EXPECT_EQ(program.count, 4);
    // The list from the command line replaces the one in the file and is not added to it.
    EXPECT_EQ(program.proxies, std::vector<std::string>{"10.0.0.9"});
    EXPECT_TRUE(program.fast);

    Program again(folder);
    again.parse();
    // Without words on the command line, both addresses come from the file in their order.
    EXPECT_EQ(again.proxies, (std::vector<std::string>{"10.0.0.1", "10.0.0.2"}));
}

TEST(SettingsFile, AValueThatTheOptionCannotTakeNamesTheFileTheLineAndTheKey) {
    const std::pair<const char*, const char*> cases[] = {
        {"name = 'Mina'\ncount = \"many\"\n", ", line 2: --count"},
        {"count = 12\n", ", line 1: --count"},
        {"count = 2.5\n", ", line 1: --count"},
        {"count = [1, 2]\n", ", line 1: \"count\" takes one value, not a list"},
        {"\n[count]\nof = 1\n", ", line 2: \"count\" takes a value, not a table"},
        {"proxy = [['10.0.0.1']]\n", ", line 1: \"proxy\" takes a list of values"},
        {"fast = \"yes\"\n", ", line 1: \"fast\" must be true or false"},
        // Else the name would end at the NUL, as no name given on the command line can.
        {"\nname = \"Mi\\u0000na\"\n", ", line 2: \"name\" holds a NUL character"},
        {"proxy = ['10.0.0.1', \"10.0.0.2\\u0000\"]\n", ", line 1: \"proxy\" holds a NUL character"},
    };
    // The first three complaints name the option as "--count", the others quote the key as it
    // stands in the file. 12 is a good number but lies outside the range 0 to 9.
    for (const auto& [text, complaint] : cases) {
        const TempFolder folder;
        Program program(folder);
        EXPECT_THAT(program.fault(folder, text), HasSubstr(program.file + complaint)) << text;
    }
}

TEST(SettingsFile, ReadsOnlyARegularFileAndOnlyTheFallbackMayBeMissing) {
    const TempFolder folder;
    // The folder is still empty, so this program looks for its usual file in vain and carries on.
    Program missing(folder);
    EXPECT_NO_THROW(missing.parse());

    Program named(folder);
    // A file that was asked for by name must exist.
    EXPECT_THROW(named.parse({"--config", folder.path("other.toml").c_str()}), CLI::ConfigError);

    // A FIFO with no writer would keep a reader that waits for one from ever starting.
    ASSERT_EQ(mkfifo(folder.path("settings.toml").c_str(), 0600), 0);
    Program fifo(folder);
    try {
        fifo.parse();
        // Reached when the parse accepts the FIFO, which has to count as a failure.
        ADD_FAILURE();
    } catch (const CLI::ConfigError& error) {
        EXPECT_EQ(error.what(), fifo.file + ": not a regular file");
    }
}

}  // namespace
}  // namespace glimmora
