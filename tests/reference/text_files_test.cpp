// Opening the text files: which program gets which path, the editor variables, and what the
// user is offered when nothing starts.
#include "reference/text_files.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/fake_services.h"

namespace velmora::reference {
namespace {

using platform::WindowStyle;

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
public:
    // The old value is copied before setenv, because the pointer getenv returns may not survive a
    // later setenv. A null value unsets the variable instead of setting it.
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value != nullptr) {
            ::setenv(name, value, 1);
        } else {
            ::unsetenv(name);
        }
    }
    // A variable that was unset at construction is unset again, so nothing set here leaks into
    // later tests.
    ~ScopedEnv() {
        if (old_) {
            ::setenv(name_, old_->c_str(), 1);
        } else {
            ::unsetenv(name_);
        }
    }
    // A copy would restore the variable a second time when it is destroyed.
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    // Only the pointer is kept, so the name must outlive the object. The string literals used here
    // do.
    const char* name_;
    // Empty when the variable was unset at construction.
    std::optional<std::string> old_;
};

// A desktop without an "open" action: only programs started by name work.
class NoOpenLauncher : public test::FakeLauncher {
public:
    // The attempt is still recorded in `opened`, but it fails, so the code under test must go on
    // to start a program itself.
    bool open(const std::string& target) override {
        FakeLauncher::open(target);
        return false;
    }
};

// Files exist here only where a test adds them to the fake file system.
const std::string kFolder = "/srv/velmora";

// Members are built in order. `visual` and `editor` clear VISUAL and EDITOR before each test, so
// the host's settings cannot steer the fallback, and they restore them afterwards.
class TextFilesTest : public ::testing::Test {
protected:
    ScopedEnv visual{"VISUAL", nullptr};
    ScopedEnv editor{"EDITOR", nullptr};
    test::RecordingDialogs dialogs;
    test::FakeLauncher launcher;
    test::FakeFileSystem files;
};

// The three names differ in letter case from one another. The path handed on keeps the case found
// in the folder, and a successful desktop open needs neither a started program nor a dialog.
TEST_F(TextFilesTest, MenuCommandsOpenTheirFileInAnyLetterCase) {
    files.add_file(kFolder + "/currency.txt", "");
    files.add_file(kFolder + "/Units.TXT", "");
    files.add_file(kFolder + "/validunits.txt", "");
    open_rates_file(dialogs, launcher, files, kFolder);
    open_units_file(dialogs, launcher, files, kFolder);
    open_valid_units_file(dialogs, launcher, files, kFolder);
    EXPECT_EQ(launcher.opened, (std::vector<std::string>{kFolder + "/currency.txt", kFolder + "/Units.TXT",
                                                         kFolder + "/validunits.txt"}));
    EXPECT_TRUE(launcher.starts.empty());
    EXPECT_TRUE(dialogs.calls.empty());
}

// With no file present, the path is built from the name exactly as the command spells it.
TEST_F(TextFilesTest, MissingFileIsHandedOnAsSpelled) {
    open_valid_units_file(dialogs, launcher, files, kFolder);
    EXPECT_EQ(launcher.opened, std::vector<std::string>{kFolder + "/validunits.txt"});
}

TEST_F(TextFilesTest, HelpQuestion) {
    files.add_file(kFolder + "/help.txt", "");
    // Scripted false answers Cancel to the question.
    dialogs.script({false});
    ask_and_open_help(dialogs, launcher, files, kFolder);
    ASSERT_EQ(dialogs.calls.size(), 1u);
    EXPECT_EQ(dialogs.calls[0].kind, test::RecordingDialogs::Kind::OkCancel);
    EXPECT_EQ(dialogs.calls[0].text, "Would you like to view the HELP.TXT file");
    EXPECT_EQ(dialogs.calls[0].icon, platform::MessageIcon::None);
    EXPECT_TRUE(launcher.opened.empty()) << "Cancel starts nothing";

    dialogs.script({true});
    ask_and_open_help(dialogs, launcher, files, kFolder);
    EXPECT_EQ(launcher.opened, std::vector<std::string>{kFolder + "/help.txt"});
}

// Without the desktop's "open" action, $VISUAL is tried, then $EDITOR; a variable may carry
// arguments before the path, and the window style goes with the start.
TEST_F(TextFilesTest, FallsBackToTheEditorVariables) {
    struct Case {
        const char* visual;
        const char* editor;
        std::string program;
        std::vector<std::string> arguments;
    };
    // Three cases. VISUAL wins over EDITOR. An unset VISUAL falls to EDITOR, whose double blank
    // splits into one program and one argument. A VISUAL of only a blank counts as unset. The file
    // path always comes after the variable's own words.
    const Case cases[] = {
        {"gedit", "vi", "gedit", {kFolder + "/units.txt"}},
        {nullptr, "emacsclient  -c", "emacsclient", {"-c", kFolder + "/units.txt"}},
        {" ", "nano", "nano", {kFolder + "/units.txt"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.program);
        ScopedEnv v("VISUAL", c.visual);
        ScopedEnv e("EDITOR", c.editor);
        // A fresh launcher per case, so `starts` holds only this case's start.
        NoOpenLauncher no_open;
        EXPECT_TRUE(open_in_editor(dialogs, no_open, files, kFolder, "units.txt", WindowStyle::Maximized));
        ASSERT_EQ(no_open.starts.size(), 1u);
        EXPECT_EQ(no_open.starts[0].program, c.program);
        EXPECT_EQ(no_open.starts[0].arguments, c.arguments);
        EXPECT_EQ(no_open.starts[0].style, WindowStyle::Maximized);
    }
    // A started editor counts as success and asks the user nothing.
    EXPECT_TRUE(dialogs.calls.empty());
}

// Every launch fails: one desktop open and one start of VISUAL. Then a choice dialog follows the
// help question, naming the file with the case it has in the folder.
TEST_F(TextFilesTest, NothingStartedNamesTheFile) {
    ScopedEnv v("VISUAL", "no-such-editor");
    launcher.succeed = false;
    files.add_file(kFolder + "/Help.txt", "");
    dialogs.script({true});
    ask_and_open_help(dialogs, launcher, files, kFolder);
    ASSERT_EQ(dialogs.calls.size(), 2u);
    EXPECT_EQ(dialogs.calls[1].kind, test::RecordingDialogs::Kind::Choice);
    EXPECT_NE(dialogs.calls[1].text.find(kFolder + "/Help.txt"), std::string::npos) << dialogs.calls[1].text;
    EXPECT_EQ(launcher.opened.size(), 1u);
    EXPECT_EQ(launcher.starts.size(), 1u);
    EXPECT_TRUE(dialogs.copied.empty());  // closed: nothing more
}

// The first round chooses 0, "Copy path". The call still returns false, because nothing was
// started, and `opened` holds only the failed open of the file.
TEST_F(TextFilesTest, NothingStartedOffersToCopyThePathOrOpenTheFolder) {
    ScopedEnv v("VISUAL", nullptr);
    ScopedEnv e("EDITOR", nullptr);
    launcher.succeed = false;
    files.add_file(kFolder + "/units.txt", "");

    dialogs.script_choices({0});
    EXPECT_FALSE(open_in_editor(dialogs, launcher, files, kFolder, "units.txt", WindowStyle::Maximized));
    ASSERT_EQ(dialogs.offered.size(), 1u);
    EXPECT_EQ(dialogs.offered[0], (std::vector<std::string>{"Copy path", "Open folder", "Close"}));
    EXPECT_EQ(dialogs.copied, std::vector<std::string>{kFolder + "/units.txt"});
    EXPECT_EQ(launcher.opened, std::vector<std::string>{kFolder + "/units.txt"});

    // Choice 1, "Open folder": the file is tried again (entry 1), then the folder is handed on
    // (entry 2). Nothing more is copied.
    dialogs.script_choices({1});
    open_in_editor(dialogs, launcher, files, kFolder, "units.txt", WindowStyle::Maximized);
    ASSERT_EQ(launcher.opened.size(), 3u);
    EXPECT_EQ(launcher.opened[2], kFolder);  // the folder, handed to the desktop
    EXPECT_EQ(dialogs.copied.size(), 1u);
}

// Runs of spaces and tabs count as one break. An unset, empty or blank-only value gives no words,
// so no program is tried.
TEST_F(TextFilesTest, EditorCommandSplitsAtBlanks) {
    struct Case {
        const char* value;
        std::vector<std::string> words;
    };
    const Case cases[] = {
        {nullptr, {}}, {"", {}}, {" \t ", {}}, {"vi", {"vi"}}, {"  code   --wait\t-n ", {"code", "--wait", "-n"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value ? c.value : "(unset)");
        ScopedEnv e("EDITOR", c.value);
        EXPECT_EQ(EditorCommand("EDITOR"), c.words);
    }
}

TEST_F(TextFilesTest, LaunchDocument) {
    // A target alone goes to the desktop's open action, even when it is a link.
    EXPECT_TRUE(LaunchDocument(launcher, "https://example.org/rates"));
    EXPECT_EQ(launcher.opened, std::vector<std::string>{"https://example.org/rates"});
    // With arguments the target is started as a program. The argument string stays one word, not
    // split at its blank or semicolon.
    EXPECT_TRUE(LaunchDocument(launcher, "/usr/bin/tool", "a b; c"));
    ASSERT_EQ(launcher.starts.size(), 1u);
    EXPECT_EQ(launcher.starts[0].arguments, std::vector<std::string>{"a b; c"});
    // A launcher that fails makes LaunchDocument report false.
    launcher.succeed = false;
    EXPECT_FALSE(LaunchDocument(launcher, "/nowhere/x.txt"));
}

}  // namespace
}  // namespace velmora::reference
