#include "gui/ErrorBox.h"

#include "gui/Translation.h"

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
    const QString shown = localizedMessage(message);
    const QString text = shown.endsWith(QLatin1Char('.')) ? shown : shown + QLatin1Char('.');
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

void showNotice(const QString &message)
{
    showMessage(QMessageBox::Information, message);
}

void runGuarded(const std::function<void()> &body)
{
    try {
        body();
    } catch (const std::exception &error) {
        showError(QString::fromUtf8(error.what()));
    }
}

} // namespace gui
