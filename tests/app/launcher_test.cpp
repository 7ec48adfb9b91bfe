// The launcher the program uses. Programs start through no shell and get their arguments as
// given; "open" hands the target to the desktop's opener as one argument; the text files reach
// the opener or an editor through it. A recorder program stands in for the started programs,
// and a script named xdg-open, first and alone on PATH, for the desktop: on X, Qt hands a
// document to the first xdg-open on PATH (the offscreen platform opens nothing at all).
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <QGuiApplication>
#include <QTest>
#include <QUrl>

#include "app/qt_services.h"
#include "platform/std_file_system.h"
#include "reference/text_files.h"
#include "tests/support/fake_services.h"
#include "tests/support/temp_dir.h"

namespace velmora::test {
namespace {

namespace fs = std::filesystem;
using platform::WindowStyle;

// Sets an environment variable for a scope and puts the old value back.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        set(value);
    }
    ~ScopedEnv() { set(old_ ? old_->c_str() : nullptr); }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    void set(const char* value) {
        if (value != nullptr) {
            ::setenv(name_, value, 1);
        } else {
            ::unsetenv(name_);
        }
    }
    const char* name_;
    std::optional<std::string> old_;
};

// Runs the scope in folder as the current folder, and returns to the previous one after.
class InFolder {
public:
    explicit InFolder(const fs::path& folder) : previous_(fs::current_path()) { fs::current_path(folder); }
    ~InFolder() { fs::current_path(previous_); }
    InFolder(const InFolder&) = delete;
    InFolder& operator=(const InFolder&) = delete;

private:
    fs::path previous_;
};

std::vector<std::string> entries(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    return names;
}

QStringList qt_list(const std::vector<std::string>& words) {
    QStringList list;
    for (const std::string& w : words) list.push_back(QString::fromStdString(w));
    return list;
}

// Stands for "no log" in comparisons: no test hands the recorder this argument.
const QStringList kNothingRecorded{QStringLiteral("(the program recorded nothing)")};

const std::string kRecorder = VELMORA_ARGV_RECORDER;

}  // namespace

class LauncherTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void start_reports_whether_the_program_started();
    void arguments_reach_the_program_untouched_by_any_shell();
    void open_hands_the_target_to_the_opener_as_one_argument();
    void open_refuses_what_is_no_target();
    void open_without_an_opener_reports_it();
    void text_file_reaches_the_opener_as_one_argument();
    void text_file_reaches_the_editor_variable_with_its_arguments();
    void no_program_at_all_is_reported();
    void corrosion_program_is_found_in_path();

private:
    // The desktop's opener: found on PATH, or not there at all.
    void set_opener(bool present);
    bool has_desktop() const { return QGuiApplication::platformName() != QLatin1String("offscreen"); }
    // The arguments the recorder was last started with, once it has written them.
    QStringList recorded() const;
    // The one argument the opener got, as the local file it names.
    QString opened_file() const;
    // Whether a shell ran a command hidden in a name, in any folder it could have run in.
    bool pwned() const;

    TempDir dir_;
    fs::path desktop_;  // holds xdg-open, and is all of PATH
    fs::path log_;
    fs::path data_;  // a data folder named to make a shell run commands
    std::optional<ScopedEnv> path_, snap_, visual_, editor_, log_env_, partial_env_;
    app::QtLauncher launcher_;
};

void LauncherTest::initTestCase() {
    desktop_ = dir_.path() / "desktop";
    fs::create_directory(desktop_);
    // Qt keeps the opener it first found for the life of the process, so the stand-in stays
    // in one place and is taken away by its permission bits.
    dir_.write("desktop/xdg-open", "#!/bin/sh\nexec '" + kRecorder + "' \"$@\"\n");
    path_.emplace("PATH", desktop_.c_str());
    snap_.emplace("SNAP", nullptr);  // inside a snap, Qt would ask the desktop portal instead
    visual_.emplace("VISUAL", nullptr);
    editor_.emplace("EDITOR", nullptr);
    log_ = dir_.path() / "argv.log";
    log_env_.emplace("VELMORA_ARGV_LOG", log_.c_str());
    partial_env_.emplace("VELMORA_ARGV_LOG_PARTIAL", (dir_.path() / "argv.partial").c_str());
    data_ = dir_.path() / "my data; touch PWNED \"q\" 'x' $(touch PWNED) `touch PWNED` & |";
    fs::create_directory(data_);
    dir_.write((data_.lexically_relative(dir_.path()) / "Units.txt").string(), "");
}

void LauncherTest::init() { set_opener(true); }

void LauncherTest::cleanup() {
    fs::remove(log_);
    ::unsetenv("VISUAL");
    ::unsetenv("EDITOR");
    ::setenv("PATH", desktop_.c_str(), 1);
}

void LauncherTest::set_opener(bool present) {
    fs::permissions(desktop_ / "xdg-open",
                    present ? fs::perms::owner_all : fs::perms::owner_read | fs::perms::owner_write);
}

QStringList LauncherTest::recorded() const {
    // Bounded: the started program runs on its own.
    for (int i = 0; i < 1000 && !fs::exists(log_); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    auto bytes = platform::read_whole_file(log_);
    if (!bytes) return kNothingRecorded;
    std::vector<std::string> args;
    std::string current;
    for (const char c : *bytes) {
        if (c == '\0') {
            args.push_back(current);
            current.clear();
        } else {
            current += c;
        }
    }
    return qt_list(args);
}

QString LauncherTest::opened_file() const {
    const QStringList got = recorded();
    if (got.size() != 1) return QStringLiteral("(%1 arguments: %2)").arg(got.size()).arg(got.join(u'|'));
    const QUrl url = QUrl::fromEncoded(got.front().toUtf8());
    return url.isLocalFile() ? url.toLocalFile() : QStringLiteral("(not a file address: %1)").arg(got.front());
}

bool LauncherTest::pwned() const {
    for (const fs::path& folder : {dir_.path(), data_, desktop_, fs::current_path()})
        if (fs::exists(folder / "PWNED")) return true;
    return false;
}

void LauncherTest::start_reports_whether_the_program_started() {
    QVERIFY(launcher_.start(kRecorder, {}, WindowStyle::Normal));
    QCOMPARE(recorded(), QStringList{});
    fs::remove(log_);
    QVERIFY(launcher_.start(kRecorder, {"help.txt"}, WindowStyle::Maximized));
    QCOMPARE(recorded(), QStringList{QStringLiteral("help.txt")});

    const fs::path not_executable = dir_.write("notes.txt", "#!/bin/sh\n");
    struct Case {
        const char* name;
        std::string program;
        std::vector<std::string> arguments;
    };
    const Case refused[] = {
        {"unknown program", "velmora-no-such-program", {}},
        {"missing path", "/nonexistent/notepad", {"help.txt"}},
        {"empty program", "", {}},
        {"a folder", dir_.path().string(), {}},
        {"not executable", not_executable.string(), {}},
        {"NUL in the program", kRecorder + std::string("\0x", 2), {}},
        {"NUL in an argument", kRecorder, {std::string("a\0b", 3)}},
    };
    fs::remove(log_);
    for (const Case& c : refused) QVERIFY2(!launcher_.start(c.program, c.arguments, WindowStyle::Normal), c.name);
    QVERIFY2(!fs::exists(log_), "a refused start ran the program");
}

void LauncherTest::arguments_reach_the_program_untouched_by_any_shell() {
    const fs::path here = dir_.path() / "current";
    fs::create_directory(here);
    // A shell would make x, y, w or z in its current folder, whether it got the name bare, in
    // double quotes or in single quotes.
    const std::vector<std::string> arguments = {
        (dir_.path() / "a b;c $(touch x) `touch y` '$(touch w)' \"r\" *.txt | > z").string(),
        "",
        "  two  blanks ",
        "--name=$HOME",
        "back\\slash \\\"",
        "Größe µm²",
        "line\nbreak",
    };
    {
        const InFolder in(here);
        QVERIFY(launcher_.start(kRecorder, arguments, WindowStyle::Normal));
    }
    QCOMPARE(recorded(), qt_list(arguments));
    QCOMPARE(qt_list(entries(here)), QStringList{});
}

void LauncherTest::open_hands_the_target_to_the_opener_as_one_argument() {
    if (!has_desktop()) QSKIP("the offscreen platform hands nothing to a desktop");
    // A path goes as the file address that names it; an address as it is.
    const std::string path = (data_ / "Currency rates; latest \"1\" 'x' 100% #2.txt").string();
    QVERIFY(launcher_.open(path));
    QCOMPARE(opened_file(), QString::fromStdString(path));
    QVERIFY(!pwned());

    fs::remove(log_);
    const std::string address = "https://example.org/rates?from=EUR&to=USD";
    QVERIFY(launcher_.open(address));
    QCOMPARE(recorded(), QStringList{QString::fromStdString(address)});
}

void LauncherTest::open_refuses_what_is_no_target() {
    QVERIFY(!launcher_.open(""));
    QVERIFY(!launcher_.open(std::string("/tmp/a\0b", 8)));
    QVERIFY(!fs::exists(log_));
}

void LauncherTest::open_without_an_opener_reports_it() {
    set_opener(false);
    QVERIFY(!launcher_.open((data_ / "Units.txt").string()));
}

void LauncherTest::text_file_reaches_the_opener_as_one_argument() {
    if (!has_desktop()) QSKIP("the offscreen platform hands nothing to a desktop");
    RecordingDialogs dialogs;
    platform::StdFileSystem files;
    QVERIFY(reference::open_in_editor(dialogs, launcher_, files, data_.string(), "units.txt", WindowStyle::Maximized));
    QCOMPARE(opened_file(), QString::fromStdString((data_ / "Units.txt").string()));
    QVERIFY(!pwned());
    QVERIFY(dialogs.calls.empty());
}

void LauncherTest::text_file_reaches_the_editor_variable_with_its_arguments() {
    set_opener(false);
    ::setenv("EDITOR", (kRecorder + " --new-window").c_str(), 1);
    RecordingDialogs dialogs;
    platform::StdFileSystem files;
    QVERIFY(reference::open_in_editor(dialogs, launcher_, files, data_.string(), "UNITS.TXT", WindowStyle::Normal));
    QCOMPARE(recorded(), qt_list({"--new-window", (data_ / "Units.txt").string()}));
    QVERIFY(!pwned());
    QVERIFY(dialogs.calls.empty());
}

void LauncherTest::no_program_at_all_is_reported() {
    set_opener(false);
    ::setenv("VISUAL", (dir_.path() / "no-such-editor").c_str(), 1);
    RecordingDialogs dialogs;
    platform::StdFileSystem files;
    QVERIFY(!reference::open_in_editor(dialogs, launcher_, files, data_.string(), "units.txt", WindowStyle::Normal));
    QCOMPARE(dialogs.calls.size(), std::size_t{1});
    QVERIFY(dialogs.calls[0].text.find((data_ / "Units.txt").string()) != std::string::npos);
}

// The corrosion-rate program is looked up in PATH; its absence is reported, not hidden.
void LauncherTest::corrosion_program_is_found_in_path() {
    const fs::path bin = dir_.path() / "bin";
    fs::create_directory(bin);
    ::setenv("PATH", bin.c_str(), 1);
    QVERIFY(!reference::open_corrosion_program(launcher_));
    fs::create_symlink(kRecorder, bin / std::string(reference::kCorrosionProgram));
    QVERIFY(reference::open_corrosion_program(launcher_));
    QCOMPARE(recorded(), QStringList{});
}

}  // namespace velmora::test

QTEST_MAIN(velmora::test::LauncherTest)
#include "launcher_test.moc"
