/*
 * Brings errors and notices to the user by one path: showMessage completes the text, then hands it
 * to the sink in place or opens a modal box. Phrases are turned into text of the loaded language
 * first, and runGuarded sends the exceptions it catches the same way.
 */
#include "gui/ErrorBox.h"

#include "catalogue/Localized.h"
#include "platform/Errors.h"

#include <QApplication>
#include <QMessageBox>

#include <exception>

namespace gui {

namespace {
ErrorSink &currentSink()
{
    static ErrorSink sink;
    return sink;
}
} // namespace

void setErrorSink(ErrorSink sink)
{
    currentSink() = std::move(sink);
}

namespace {
void showMessage(QMessageBox::Icon icon, const QString &message)
{
    // "Disk full" becomes "Disk full.", while a text that already ends in a full stop is left
    // alone.
    const QString text = message.endsWith(QLatin1Char('.')) ? message : message + QLatin1Char('.');
    if (currentSink()) {
        currentSink()(text);
        return;
    }
    QMessageBox box(icon, QApplication::applicationName(), text, QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
}
} // namespace

void showError(const QString &message)
{
    showMessage(QMessageBox::Critical, message);
}

void showError(const platform::Phrase &message)
{
    showError(catalogue::localized(message));
}

void showNotice(const QString &message)
{
    showMessage(QMessageBox::Information, message);
}

void showNotice(const platform::Phrase &message)
{
    showNotice(catalogue::localized(message));
}

void runGuarded(const std::function<void()> &body)
{
    try {
        body();
    } catch (const platform::Exception &error) {
        showError(error.Said());
    } catch (const std::exception &error) {
        showError(QString::fromUtf8(error.what()));
    }
}

} // namespace gui
