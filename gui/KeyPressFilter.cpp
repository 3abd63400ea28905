#include "gui/KeyPressFilter.h"

#include "gui/ErrorBox.h"

#include <QKeyEvent>

namespace gui {

KeyPressFilter::KeyPressFilter(KeyPressHandler handler, QObject *parent)
    : QObject(parent), m_handler(std::move(handler))
{
}

void KeyPressFilter::watch(QObject *widget)
{
    widget->installEventFilter(this);
}

namespace {

// Keys that type no character on Windows, whatever text X11 gives them (Delete comes with
// U+007F), and Tab, which moves the focus before any control sees it as a character.
bool typesNoCharacter(int key)
{
    switch (key) {
    case Qt::Key_Delete:
    case Qt::Key_Insert:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return true;
    default:
        return false;
    }
}

// Ctrl+A, Ctrl+C, Ctrl+V, Ctrl+X, Ctrl+Z and the like: the control character they carry is
// the widget's shortcut, not text. AltGr (Ctrl and Alt together on Windows) types letters.
bool isShortcut(const QKeyEvent &event)
{
    const Qt::KeyboardModifiers held = event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    return held == Qt::ControlModifier || held == Qt::MetaModifier;
}

} // namespace

bool KeyPressFilter::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto *keyEvent = static_cast<QKeyEvent *>(event);
    const QString text = keyEvent->text();
    if (text.isEmpty() || typesNoCharacter(keyEvent->key()) || isShortcut(*keyEvent))
        return false;
    QChar key = text.at(0);
    runGuarded([&] { m_handler(watched, key); });
    return key.isNull();
}

} // namespace gui
