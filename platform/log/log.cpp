#include "platform/log/log.h"

namespace logs {

Q_LOGGING_CATEGORY(files, "velmora.files")
Q_LOGGING_CATEGORY(keys, "velmora.keys")
Q_LOGGING_CATEGORY(print, "velmora.print")
Q_LOGGING_CATEGORY(launch, "velmora.launch")

} // namespace logs
