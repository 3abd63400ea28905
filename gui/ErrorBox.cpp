#include "gui/ErrorBox.h"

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

void showError(const QString &message)
{
    const QString text = message.endsWith(QLatin1Char('.')) ? message : message + QLatin1Char('.');
    if (currentSink()) {
        currentSink()(text);
        return;
    }
    QMessageBox box(QMessageBox::Critical, QApplication::applicationName(), text, QMessageBox::Ok,
                    QApplication::activeWindow());
    box.exec();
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
