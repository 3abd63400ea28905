/*
 * Shows a help page and an About box as non-modal dialogs owned by the window. Both go through
 * showOwn, which looks a dialog up by object name, builds it on the first call only and brings it
 * to the front. The texts are then set on every call, so a reused dialog shows the current ones.
 */
#include "gui/HelpWindow.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace gui {

namespace {

// Never instantiated: it lends the free functions below a tr() with the translation context
// gui::HelpWindow.
class HelpWindow {
    Q_DECLARE_TR_FUNCTIONS(gui::HelpWindow)
};

// The dialog named `name` of `window`, made by `make` when there is none yet, shown in front.
template <typename Make> void showOwn(QWidget &window, const QString &name, Make make)
{
    // Searching direct children only keeps a dialog of the same name deeper in the window from
    // being taken for this one.
    auto *dialog = window.findChild<QDialog *>(name, Qt::FindDirectChildrenOnly);
    if (!dialog) {
        dialog = new QDialog(&window);
        dialog->setObjectName(name);
        make(*dialog);
    }
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
}

QDialogButtonBox *closeButton(QDialog &dialog)
{
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, &dialog);
    // The Close button has the reject role, so its click arrives as rejected. Hiding keeps the
    // dialog alive for showOwn to find next time.
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::hide);
    return buttons;
}

} // namespace

void showHelp(QWidget &window, const QString &title, const QString &html)
{
    showOwn(window, QStringLiteral("HelpWindow"), [](QDialog &dialog) {
        auto *layout = new QVBoxLayout(&dialog);
        auto *text = new QTextBrowser(&dialog);
        text->setObjectName(QStringLiteral("HelpText"));
        text->setOpenExternalLinks(false);
        layout->addWidget(text);
        layout->addWidget(closeButton(dialog));
        dialog.resize(520, 560);
    });
    // showOwn has just found or made this dialog under the same name, so the pointer is not null.
    // The two names must stay equal.
    auto *dialog = window.findChild<QDialog *>(QStringLiteral("HelpWindow"), Qt::FindDirectChildrenOnly);
    dialog->setWindowTitle(title);
    dialog->findChild<QTextBrowser *>()->setHtml(html); // the language may have changed since
}

void showAbout(QWidget &window, const QString &program, const QString &version)
{
    showOwn(window, QStringLiteral("AboutWindow"), [](QDialog &dialog) {
        auto *layout = new QVBoxLayout(&dialog);
        auto *text = new QLabel(&dialog);
        text->setObjectName(QStringLiteral("AboutText"));
        text->setTextFormat(Qt::RichText);
        layout->addWidget(text);
        layout->addWidget(closeButton(dialog));
    });
    auto *dialog = window.findChild<QDialog *>(QStringLiteral("AboutWindow"), Qt::FindDirectChildrenOnly);
    dialog->setWindowTitle(HelpWindow::tr("About %1").arg(program));
    // The arg call with several strings fills all places in one pass, so a percent sign in the
    // program's name is not taken for a place. %3 is the Qt compiled against, %4 the Qt loaded at
    // run time.
    dialog->findChild<QLabel *>()->setText(
        HelpWindow::tr("<p><b>%1 %2</b></p><p>Free software under the MIT licence: use, copy, change and share it."
                       "</p><p>Built with Qt %3 (LGPL 3), running on Qt %4.</p>")
            .arg(program, version, QStringLiteral(QT_VERSION_STR), QString::fromLatin1(qVersion())));
}

} // namespace gui
