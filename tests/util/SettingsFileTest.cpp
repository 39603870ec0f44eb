#include "util/SettingsFile.h"

#include <gmock/gmock.h>

#include "support/TempFolder.h"

namespace glimmora {
namespace {

using testing::HasSubstr;

/// A program with a few options of each kind, reading its settings from one file.
struct Program {
    explicit Program(const TempFolder& folder) : file(folder.path("settings.toml")) {
        app.set_config("--config", file);
        SettingsFile::use(app);
        app.add_option("--name", name);
        app.add_option("--count", count);
        app.add_option("--proxy", proxies);
        app.add_flag("--fast", fast);
    }

    /// What the program says on standard error as it reads its settings.
    std::string parse() {
        testing::internal::CaptureStderr();
        try {
            app.parse(std::vector<std::string>{});
        } catch (...) {
            testing::internal::GetCapturedStderr();
            throw;
        }
        return testing::internal::GetCapturedStderr();
    }

    CLI::App app;
    std::string file;
    std::string name;
    int count = 0;
    std::vector<std::string> proxies;
    bool fast = false;
};

TEST(SettingsFile, AKeyThatNamesNoOptionIsNamedWithTheFileAndLeftOut) {
    const TempFolder folder;
    folder.write("settings.toml",
                 "name = \"Mina\"\nnmae = \"typo\"\ncount = 3\n[newer]\nfast = true\n[[plans]]\ncolour = 'red'\n");
    Program program(folder);
    const std::string said = program.parse();
    EXPECT_EQ(program.name, "Mina");
    EXPECT_EQ(program.count, 3);
    EXPECT_FALSE(program.fast);
    for (const char* key : {"\"nmae\"", "\"newer.fast\"", "\"plans.colour\""}) {
        EXPECT_THAT(said, HasSubstr(program.file + ": " + key)) << said;
    }
    EXPECT_THAT(said, testing::Not(HasSubstr("\"name\"")));
}

TEST(SettingsFile, ReadsWhatTomlAllowsWithOrWithoutAByteOrderMark) {
    const std::string texts[] = {
        "name = \"Mina\"\ncount = 3\n",
        "\xEF\xBB\xBFname = \"Mina\"\r\ncount = 3\r\n",
        "# settings\n  name='Mina' # her name\n\n\tcount = +3\nproxy = [\n  \"10.0.0.1\", # first\n  '10.0.0.2',\n]\n",
        "name = \"Mina\"\ncount = 3\nfast = false\n[later]\nwhen = 1979-05-27 07:32:00Z\nsize = 1_000.5e-3\n"
        "hex = 0xDEAD_beef\nmore = [[1, 2], {a = \"b\", c.d = [inf, -nan]}]\n\"quoted key\" = \"\\u00e9\\t\"\n"
        "long = \"\"\"one\ntwo \\\n  three\"\"\"\"\nraw = '''a\\b'''\n",
    };
    for (const auto& text : texts) {
        const TempFolder folder;
        folder.write("settings.toml", text);
        Program program(folder);
        ASSERT_NO_THROW(program.parse()) << text;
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
        {"proxy = [\"a\",\n", 2},
        {"[table\n", 1},
        {"na me = 1\n", 1},
        {"= 1\n", 1},
        {"long = \"\"\"never closed\n\n", 1},
        {"name = '" + std::string("\x01") + "'\n", 1},
        {"deep = " + std::string(10'000, '[') + "\n", 1},
        {"deep = " + std::string(10'000, '{') + "\n", 1},
        {"\ncount = " + std::string(1'000'000, '1') + "\n", 2},
    };
    for (const auto& [text, line] : cases) {
        const TempFolder folder;
        folder.write("settings.toml", text);
        Program program(folder);
        try {
            program.parse();
            ADD_FAILURE() << text;
        } catch (const CLI::ConfigError& error) {
            EXPECT_THAT(error.what(), HasSubstr(program.file + ", line " + std::to_string(line) + ": not TOML"))
                << text;
        }
    }
}

TEST(SettingsFile, ABadValueStillStops) {
    const TempFolder folder;
    folder.write("settings.toml", "count = \"many\"\n");
    Program program(folder);
    EXPECT_THROW(program.parse(), CLI::ParseError);
}

}  // namespace
}  // namespace glimmora
