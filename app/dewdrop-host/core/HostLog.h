#pragma once

#include "platform/foundation/logging/Log.h"

namespace dewdrophost {

// The host's entries in the unified log (the journal under systemd).
inline const foundation::Logger& hostLog() {
    static const foundation::Logger logger("com.sylvo.dewdrop.host", "Host");
    return logger;
}

} // namespace dewdrophost
