// The two search interfaces over one set of answers.
#include "searchd/search_service.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

namespace velmora::searchd {
namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

// KDE's clipboard history, which takes a copy over the bus.
constexpr const char* kClipboardHistory = "org.kde.klipper";

}  // namespace

void RegisterDBusTypes() {
    qDBusRegisterMetaType<RunnerMatch>();
    qDBusRegisterMetaType<RunnerMatches>();
    qDBusRegisterMetaType<RunnerAction>();
    qDBusRegisterMetaType<RunnerActions>();
    qDBusRegisterMetaType<ResultMetas>();
    qDBusRegisterMetaType<SerializedIcon>();
}

SearchService::SearchService(search::Answerer answerer, int idle_ms, QObject* parent)
    : QObject(parent), answerer_(std::move(answerer)) {
    idle_.setSingleShot(true);
    idle_.setInterval(idle_ms);
    connect(&idle_, &QTimer::timeout, QCoreApplication::instance(), &QCoreApplication::quit);
    idle_.start();
}

void SearchService::touch() { idle_.start(); }

std::vector<search::Answer> SearchService::answer(const QString& query) {
    touch();
    return answerer_.answer(query.toStdString());
}

std::optional<search::Answer> SearchService::resolve(const QString& id) {
    touch();
    return answerer_.resolve(id.toStdString());
}

void SearchService::copy(const search::Answer& answer) {
    touch();
    const QString text = q(answer.copy_text);
    // For tests: the copy is written to this file, one line each, instead.
    const QByteArray log = qgetenv("VELMORA_SEARCH_COPY_LOG");
    if (!log.isEmpty()) {
        QFile file(QString::fromLocal8Bit(log));
        if (file.open(QIODevice::Append | QIODevice::Text)) file.write((text + QLatin1Char('\n')).toUtf8());
        return;
    }
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (bus.interface() != nullptr && bus.interface()->isServiceRegistered(QString::fromLatin1(kClipboardHistory))) {
        QDBusMessage call = QDBusMessage::createMethodCall(
            QString::fromLatin1(kClipboardHistory), QStringLiteral("/klipper"),
            QStringLiteral("org.kde.klipper.klipper"), QStringLiteral("setClipboardContents"));
        call << text;
        if (bus.call(call, QDBus::Block, 2000).type() == QDBusMessage::ReplyMessage) return;
    }
    // A program of its own holds the copy: this one answers without a display, and ends
    // when idle, which would take the copy with it. On Wayland it goes through XWayland,
    // whose selection the compositor passes on.
    if (qEnvironmentVariableIsEmpty("DISPLAY")) return;
    QProcess holder;
    holder.setProgram(QCoreApplication::applicationFilePath());
    holder.setArguments({QStringLiteral("--copy"), text});
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    holder.setProcessEnvironment(env);
    holder.setStandardInputFile(QProcess::nullDevice());
    holder.setStandardOutputFile(QProcess::nullDevice());
    holder.setStandardErrorFile(QProcess::nullDevice());
    holder.startDetached();
}

void SearchService::activate(const search::Answer& answer) {
    // No result has no number to copy: the window shows why, and takes a missing parameter.
    if (answer.refused)
        open(answer);
    else
        copy(answer);
}

void SearchService::open(const std::optional<search::Answer>& answer) {
    touch();
    // The window beside this program, else the one on the path; a test names its own.
    QString program = qEnvironmentVariable("VELMORA_WINDOW_PROGRAM");
    if (program.isEmpty()) {
        const QString beside = QCoreApplication::applicationDirPath() + QStringLiteral("/velmora");
        program = QFileInfo(beside).isExecutable() ? beside : QStringLiteral("velmora");
    }
    QStringList args;
    if (answer && answer->kind == search::Answer::Kind::Conversion) {
        args << QStringLiteral("--convert") << q(answer->value) << q(answer->from) << q(answer->to);
        if (!answer->category.empty()) args << QStringLiteral("--category") << q(answer->category);
    }
    QProcess::startDetached(program, args);
}

ShellSearchProvider::ShellSearchProvider(SearchService* service) : QDBusAbstractAdaptor(service), service_(service) {}

QStringList ShellSearchProvider::GetInitialResultSet(const QStringList& terms) {
    QStringList ids;
    for (const search::Answer& a : service_->answer(terms.join(QLatin1Char(' ')))) ids << q(a.id);
    return ids;
}

// The shell narrows by asking again; the answers to the longer query are what it should show.
QStringList ShellSearchProvider::GetSubsearchResultSet(const QStringList& /*previous_results*/,
                                                       const QStringList& terms) {
    return GetInitialResultSet(terms);
}

ResultMetas ShellSearchProvider::GetResultMetas(const QStringList& identifiers) {
    ResultMetas metas;
    for (const QString& id : identifiers) {
        const std::optional<search::Answer> a = service_->resolve(id);
        if (!a) continue;
        QVariantMap meta;
        meta.insert(QStringLiteral("id"), id);
        meta.insert(QStringLiteral("name"), q(a->name));
        meta.insert(QStringLiteral("description"), q(a->description));
        if (!a->copy_text.empty()) meta.insert(QStringLiteral("clipboardText"), q(a->copy_text));
        // "gicon" is the icon's name, which shells have long read; "icon" the serialized GIcon the
        // interface documents.
        meta.insert(QStringLiteral("gicon"), QString::fromLatin1(kIconName));
        meta.insert(QStringLiteral("icon"),
                    QVariant::fromValue(SerializedIcon{QStringLiteral("themed"),
                                                       QDBusVariant(QStringList{QString::fromLatin1(kIconName)})}));
        metas << meta;
    }
    return metas;
}

void ShellSearchProvider::ActivateResult(const QString& identifier, const QStringList& /*terms*/, uint /*timestamp*/) {
    if (const std::optional<search::Answer> a = service_->resolve(identifier)) service_->activate(*a);
}

void ShellSearchProvider::LaunchSearch(const QStringList& terms, uint /*timestamp*/) {
    const std::vector<search::Answer> answers = service_->answer(terms.join(QLatin1Char(' ')));
    service_->open(answers.empty() ? std::nullopt : std::optional(answers.front()));
}

Runner::Runner(SearchService* service) : QDBusAbstractAdaptor(service), service_(service) {}

RunnerActions Runner::Actions() {
    return {RunnerAction{QString::fromLatin1(kOpenAction), QStringLiteral("Open in Velmora"),
                         QString::fromLatin1(kIconName)}};
}

RunnerMatches Runner::Match(const QString& query) {
    RunnerMatches matches;
    const std::vector<search::Answer> answers = service_->answer(query);
    for (std::size_t i = 0; i < answers.size(); ++i) {
        const search::Answer& a = answers[i];
        const bool conversion = a.kind == search::Answer::Kind::Conversion;
        QVariantMap properties;
        properties.insert(QStringLiteral("subtext"), q(a.description));
        properties.insert(QStringLiteral("category"),
                          conversion ? QStringLiteral("Unit conversion") : QStringLiteral("Dictionary"));
        // A definition has nothing to open the window on.
        properties.insert(QStringLiteral("actions"),
                          conversion ? QStringList{QString::fromLatin1(kOpenAction)} : QStringList{});
        // 100: the exact-match class, answers to what was typed; the first ranks highest.
        matches << RunnerMatch{
            q(a.id), q(a.name), QString::fromLatin1(kIconName), 100, 1.0 - 0.1 * static_cast<double>(i), properties};
    }
    return matches;
}

void Runner::Run(const QString& match_id, const QString& action_id) {
    const std::optional<search::Answer> a = service_->resolve(match_id);
    if (!a) return;
    if (action_id == QLatin1String(kOpenAction))
        service_->open(a);
    else if (action_id.isEmpty())
        service_->activate(*a);
}

}  // namespace velmora::searchd
