#include "platform/system.h"

namespace linerun::platform {

// Linux programs run on a terminal: MSGBOX asks there (AskOnTerminal).
int ShowDialogBox(std::string_view /*caption*/, std::string_view /*text*/, int32_t /*style*/) { return 0; }

}  // namespace linerun::platform
