// Text handed from the models (UTF-8 in std::string) to Qt.
#pragma once

#include <QString>
#include <string_view>

namespace velmora::app {

// A model's UTF-8 text as a QString, embedded nulls and all.
inline QString qs(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

}  // namespace velmora::app
