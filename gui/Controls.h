#pragma once
// Making the named controls of a window: every control carries the object name its
// window's table gives it, so tests and accessibility tools find it by name.
#include <QFrame>
#include <QString>

#include <utility>

namespace gui {

// A new control of type T inside `parent`, named `name`; `args` come before the parent
// in T's constructor (a caption, for example).
template <typename T, typename... Args> T *makeControl(QWidget *parent, const char *name, Args &&...args)
{
    T *control = new T(std::forward<Args>(args)..., parent);
    control->setObjectName(QString::fromLatin1(name));
    return control;
}

// The raised panel "Panel1" that fills a window and holds its controls.
inline QFrame *makePanel(QWidget *window)
{
    QFrame *panel = makeControl<QFrame>(window, "Panel1");
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    return panel;
}

} // namespace gui
