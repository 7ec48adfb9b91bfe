// The keys under which Remember keeps its choices and the last session in velmora.conf.
#pragma once

namespace velmora::app {

inline constexpr const char* kRestoreKey = "view/startWhereLeftOff";
inline constexpr const char* kLogKey = "log/path";
inline constexpr const char* kSessionGroup = "session";

}  // namespace velmora::app
