#include "gui/KeyPressFilter.h"

#include "gui/ErrorBox.h"

#include <QKeyEvent>

namespace gui
{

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
    const QString text = static_cast<QKeyEvent *>(event)->text();
    if (text.isEmpty())
        return false;
    QChar key = text.at(0);
    runGuarded([&] { m_handler(watched, key); });
    return key.isNull();
}

} // namespace gui
