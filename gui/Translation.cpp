/*
 * Keeps a window's texts in step with the language and gives a list one checkable action per
 * language. followLanguage leaves an event filter behind that repeats the action on each
 * LanguageChange; as a child of the window, the filter is deleted with it.
 */
#include "gui/Translation.h"

#include "catalogue/Language.h"

#include <QAction>
#include <QActionGroup>
#include <QEvent>
#include <QWidget>

namespace gui {

namespace {

// Runs its action on each QEvent::LanguageChange of the widget it watches.
class LanguageFollower : public QObject {
public:
    LanguageFollower(QWidget &window, std::function<void()> action) : QObject(&window), m_action(std::move(action))
    {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == parent() && event->type() == QEvent::LanguageChange)
            m_action();
        // The event is only observed: the window must still handle it itself.
        return false;
    }

private:
    std::function<void()> m_action;
};

} // namespace

void followLanguage(QWidget &window, std::function<void()> retranslate)
{
    // Has to come before the next line, which moves the function away.
    retranslate();
    new LanguageFollower(window, std::move(retranslate));
}

void addLanguageActions(QWidget &list)
{
    // An action group is exclusive by default, so checking one language unchecks the previous one.
    auto *group = new QActionGroup(&list);
    for (const catalogue::LanguageChoice &choice : catalogue::languages()) {
        auto *action = new QAction(QString::fromUtf8(choice.name), group);
        const QString code = QString::fromLatin1(choice.code);
        action->setCheckable(true);
        action->setChecked(code == catalogue::currentLanguage());
        // setChecked does not emit triggered, so only a real choice loads and stores a language.
        QObject::connect(action, &QAction::triggered, &list, [code] {
            catalogue::setLanguage(code);
            catalogue::rememberLanguage(code);
        });
        list.addAction(action);
    }
}

} // namespace gui
