#include "platform/SystemIo.h"

namespace platform {

namespace {
SystemIo realIo;
SystemIo *currentIo = &realIo;
} // namespace

SystemIo &systemIo()
{
    return *currentIo;
}

void setSystemIo(SystemIo *io)
{
    currentIo = io ? io : &realIo;
}

} // namespace platform
