#pragma once
// What a session without a window (a script, the command line) gives that never differs:
// nothing is shown but the file's reading, there is no undo, a file with unsaved changes is
// left without them, and a failure while leaving is raised.
#include "session/GameFileSession.h"

namespace session {

class HeadlessView : public FileView, public Player {
protected:
    void clearFile() override {}
    std::string editState() override { return {}; }
    void showEditState(const std::string &) override {}
    LeaveAnswer askToLeave(const std::string &) override { return LeaveAnswer::Discard; }
    void report(std::exception_ptr failure) override { std::rethrow_exception(failure); }
};

} // namespace session
