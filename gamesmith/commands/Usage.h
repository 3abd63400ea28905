#pragma once
// A command line or an edits document that cannot be used as given: the program ends with
// status 2 and writes nothing.
#include "platform/Errors.h"

namespace gamesmith {

class EUsage : public platform::Exception {
public:
    using Exception::Exception;
};

// What the file holds refuses the edits (a slot without a character, a document made for
// another file): status 1, nothing written.
class ERefused : public platform::Exception {
public:
    using Exception::Exception;
};

} // namespace gamesmith
