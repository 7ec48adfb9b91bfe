// The structures the runner interface passes, marshalled for Qt DBus.
#pragma once

#include <QDBusArgument>
#include <QDBusVariant>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QVariantMap>

namespace velmora::searchd {

// (id, text, icon name, type, relevance, properties): a(sssida{sv}).
struct RunnerMatch {
    QString id;
    QString text;
    QString icon;
    int type = 0;
    double relevance = 0;
    QVariantMap properties;
};

// (id, text, icon name): a(sss).
struct RunnerAction {
    QString id;
    QString text;
    QString icon;
};

// A serialized GIcon, as the shell's search interface documents its "icon" key: a themed
// icon is ("themed", <[names]>), (sv).
struct SerializedIcon {
    QString kind;
    QDBusVariant value;
};

using RunnerMatches = QList<RunnerMatch>;
using RunnerActions = QList<RunnerAction>;
using ResultMetas = QList<QVariantMap>;

inline QDBusArgument& operator<<(QDBusArgument& arg, const RunnerMatch& m) {
    arg.beginStructure();
    arg << m.id << m.text << m.icon << m.type << m.relevance << m.properties;
    arg.endStructure();
    return arg;
}

inline const QDBusArgument& operator>>(const QDBusArgument& arg, RunnerMatch& m) {
    arg.beginStructure();
    arg >> m.id >> m.text >> m.icon >> m.type >> m.relevance >> m.properties;
    arg.endStructure();
    return arg;
}

inline QDBusArgument& operator<<(QDBusArgument& arg, const RunnerAction& a) {
    arg.beginStructure();
    arg << a.id << a.text << a.icon;
    arg.endStructure();
    return arg;
}

inline const QDBusArgument& operator>>(const QDBusArgument& arg, RunnerAction& a) {
    arg.beginStructure();
    arg >> a.id >> a.text >> a.icon;
    arg.endStructure();
    return arg;
}

inline QDBusArgument& operator<<(QDBusArgument& arg, const SerializedIcon& i) {
    arg.beginStructure();
    arg << i.kind << i.value;
    arg.endStructure();
    return arg;
}

inline const QDBusArgument& operator>>(const QDBusArgument& arg, SerializedIcon& i) {
    arg.beginStructure();
    arg >> i.kind >> i.value;
    arg.endStructure();
    return arg;
}

// Once, before the first call is served or made.
void RegisterDBusTypes();

}  // namespace velmora::searchd

Q_DECLARE_METATYPE(velmora::searchd::RunnerMatch)
Q_DECLARE_METATYPE(velmora::searchd::RunnerAction)
Q_DECLARE_METATYPE(velmora::searchd::SerializedIcon)
