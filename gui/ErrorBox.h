#pragma once
// The application's error box, and the guard every event handler runs under so that no
// exception crosses Qt's event loop.
#include "platform/Phrase.h"

#include <QString>

#include <functional>
#include <utility>

namespace gui {

// Receives each error message (already ending in a full stop), and each notice. Tests
// put their own in place to capture messages instead of opening a modal box; nullptr
// restores the box.
using ErrorSink = std::function<void(const QString &message)>;
void setErrorSink(ErrorSink sink);

// Shows `message` with a full stop appended when it lacks one: in a box titled with the
// application's display name and carrying the error icon, or in the sink in place. A
// phrase of the layers below is shown in the language loaded.
void showError(const QString &message);
void showError(const platform::Phrase &message);

// Shows `message` as showError does, with the information icon: something the user must
// know that is no failure.
void showNotice(const QString &message);
void showNotice(const platform::Phrase &message);

// Runs `body`; an exception leaving it is shown with showError (in the language loaded
// when it is one of ours) and goes no further.
void runGuarded(const std::function<void()> &body);

// A slot that runs `handler` under runGuarded, for connecting handlers to signals (the
// signal's arguments are not passed on).
template <typename Handler> auto guarded(Handler handler)
{
    return [handler = std::move(handler)] { runGuarded(handler); };
}

} // namespace gui
