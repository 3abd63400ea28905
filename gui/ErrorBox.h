#pragma once
// The application's error box, and the guard every event handler runs under so that no
// exception crosses Qt's event loop.
#include <QString>

#include <functional>
#include <utility>

namespace gui {

// Receives each error message (already ending in a full stop), and each notice. Tests
// put their own in place to capture messages instead of opening a modal box; nullptr
// restores the box.
using ErrorSink = std::function<void(const QString &message)>;
void setErrorSink(ErrorSink sink);

// Shows `message` (in the language loaded: see Translation.h) with a full stop appended
// when it lacks one: in a box titled with the application's display name and carrying the
// error icon, or in the sink in place.
void showError(const QString &message);

// Shows `message` as showError does, with the information icon: something the user must
// know that is no failure.
void showNotice(const QString &message);

// Runs `body`; an exception leaving it is shown with showError and goes no further.
void runGuarded(const std::function<void()> &body);

// A slot that runs `handler` under runGuarded, for connecting handlers to signals (the
// signal's arguments are not passed on).
template <typename Handler> auto guarded(Handler handler)
{
    return [handler = std::move(handler)] { runGuarded(handler); };
}

} // namespace gui
