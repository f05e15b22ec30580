// Until the read-in of earlier games' files is part of the platform, the tests that make a store without giving one
// of their own find no such files anywhere.

#include "platform/read_in.h"

namespace curio {

ReadInFiles ReadInFolder(const std::string&, const Log&) { return {}; }

bool PutReadInFilesAway(const std::string&, const Log&) { return true; }

}  // namespace curio
