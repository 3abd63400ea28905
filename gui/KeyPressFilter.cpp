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

bool KeyPressFilter::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto *keyEvent = static_cast<QKeyEvent *>(event);
    // Tab moves the focus between controls before any control sees it as a character.
    const QString text = keyEvent->text();
    if (text.isEmpty() || keyEvent->key() == Qt::Key_Tab || keyEvent->key() == Qt::Key_Backtab)
        return false;
    QChar key = text.at(0);
    runGuarded([&] { m_handler(watched, key); });
    return key.isNull();
}

} // namespace gui
