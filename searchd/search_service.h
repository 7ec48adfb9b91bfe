// velmora-search: the desktop's search asks it over the session bus, through the shell's
// search provider interface (GNOME) and the runner interface (KDE).
#pragma once

#include <QDBusAbstractAdaptor>
#include <QObject>
#include <QStringList>
#include <QTimer>

#include <optional>
#include <string>
#include <vector>

#include "search/answers.h"
#include "searchd/dbus_types.h"

namespace velmora::searchd {

inline constexpr const char* kBusName = "org.velmora.Velmora.SearchProvider";
inline constexpr const char* kObjectPath = "/org/velmora/Velmora/SearchProvider";
inline constexpr const char* kIconName = "org.velmora.Velmora";
// The runner's one action besides the default (copying the number).
inline constexpr const char* kOpenAction = "open";

// What both interfaces share: the answers, the idle clock, copying and opening the window.
class SearchService : public QObject {
    Q_OBJECT
public:
    // idle_ms: how long without a call before the program ends.
    SearchService(search::Answerer answerer, int idle_ms, QObject* parent = nullptr);

    // Every call restarts the idle clock.
    std::vector<search::Answer> answer(const QString& query);
    std::optional<search::Answer> resolve(const QString& id);
    // Puts the answer's number (or definition line) on the clipboard.
    void copy(const search::Answer& answer);
    // Starts the window on the answer's conversion; the window alone for a definition.
    void open(const std::optional<search::Answer>& answer);
    // What choosing an answer does: copies its number, or opens the window on a refusal.
    void activate(const search::Answer& answer);

private:
    void touch();

    search::Answerer answerer_;
    QTimer idle_;
};

class ShellSearchProvider : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.gnome.Shell.SearchProvider2")
public:
    explicit ShellSearchProvider(SearchService* service);

public slots:
    QStringList GetInitialResultSet(const QStringList& terms);
    QStringList GetSubsearchResultSet(const QStringList& previous_results, const QStringList& terms);
    velmora::searchd::ResultMetas GetResultMetas(const QStringList& identifiers);
    void ActivateResult(const QString& identifier, const QStringList& terms, uint timestamp);
    void LaunchSearch(const QStringList& terms, uint timestamp);

private:
    SearchService* service_;
};

class Runner : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.krunner1")
public:
    explicit Runner(SearchService* service);

public slots:
    velmora::searchd::RunnerActions Actions();
    velmora::searchd::RunnerMatches Match(const QString& query);
    void Run(const QString& match_id, const QString& action_id);

private:
    SearchService* service_;
};

}  // namespace velmora::searchd
