#include "gui/Translation.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QEvent>
#include <QRegularExpression>
#include <QSettings>
#include <QTranslator>
#include <QWidget>

#include <memory>
#include <vector>

namespace gui {

namespace {

constexpr const char *LanguageKey = "language";
constexpr const char *MessageContext = "Messages";

constexpr LanguageChoice LanguageTable[] = {{"en", "English"}, {"ru", "Русский"}};

// The pieces of the file layers' messages that have a translation (numbers in them as %1, %2).
[[maybe_unused]] constexpr const char *MessagePieces[] = {
    QT_TRANSLATE_NOOP("Messages", "Cannot open file"),
    QT_TRANSLATE_NOOP("Messages", "Cannot create file"),
    QT_TRANSLATE_NOOP("Messages", "Cannot read file"),
    QT_TRANSLATE_NOOP("Messages", "Cannot write file"),
    QT_TRANSLATE_NOOP("Messages", "Cannot create folder"),
    QT_TRANSLATE_NOOP("Messages", "Cannot read folder"),
    QT_TRANSLATE_NOOP("Messages", "The file is in use by another program"),
    QT_TRANSLATE_NOOP("Messages", "The file is open in this program as the game file being edited"),
    QT_TRANSLATE_NOOP("Messages", "It is a folder"),
    QT_TRANSLATE_NOOP("Messages", "It is a named pipe"),
    QT_TRANSLATE_NOOP("Messages", "It is a socket"),
    QT_TRANSLATE_NOOP("Messages", "It is a character device"),
    QT_TRANSLATE_NOOP("Messages", "It is a block device"),
    QT_TRANSLATE_NOOP("Messages", "It is a special file"),
    QT_TRANSLATE_NOOP("Messages", "not a regular file"),
    QT_TRANSLATE_NOOP("Messages", "The transfer ended early"),
    QT_TRANSLATE_NOOP("Messages", "The file was left as it was"),
    QT_TRANSLATE_NOOP("Messages", "No file was made"),
    QT_TRANSLATE_NOOP("Messages", "No file was written"),
    QT_TRANSLATE_NOOP("Messages", "Nothing was written"),
    QT_TRANSLATE_NOOP("Messages", "nothing was written"),
    QT_TRANSLATE_NOOP("Messages", "The file could not be put back as it was"),
    QT_TRANSLATE_NOOP("Messages", "pick it again to put it back and see what it holds"),
    QT_TRANSLATE_NOOP("Messages", "The file was saved"),
    QT_TRANSLATE_NOOP("Messages", "but its save journal"),
    QT_TRANSLATE_NOOP("Messages", "could not be deleted"),
    QT_TRANSLATE_NOOP("Messages", "Its save journal could not be written"),
    QT_TRANSLATE_NOOP("Messages", "Its save journal could not be compared with it"),
    QT_TRANSLATE_NOOP("Messages", "Its last save did not finish"),
    QT_TRANSLATE_NOOP("Messages", "and it could not be put back as it was"),
    QT_TRANSLATE_NOOP("Messages", "its save journal is kept"),
    QT_TRANSLATE_NOOP("Messages", "The file"),
    QT_TRANSLATE_NOOP("Messages", "was changed by another program after it was opened"),
    QT_TRANSLATE_NOOP("Messages", "Pick the file again to load it"),
    QT_TRANSLATE_NOOP("Messages", "The last save of"),
    QT_TRANSLATE_NOOP("Messages", "did not finish"),
    QT_TRANSLATE_NOOP("Messages", "the file was put back as it was before that save"),
    QT_TRANSLATE_NOOP("Messages", "A rollback journal of"),
    QT_TRANSLATE_NOOP("Messages", "was left alone"),
    QT_TRANSLATE_NOOP("Messages", "it could not be read"),
    QT_TRANSLATE_NOOP("Messages", "it is not a regular file"),
    QT_TRANSLATE_NOOP("Messages", "it is larger than any journal a save writes"),
    QT_TRANSLATE_NOOP("Messages", "it does not belong to the owner of the file"),
    QT_TRANSLATE_NOOP("Messages", "it belongs to another user"),
    QT_TRANSLATE_NOOP("Messages", "other users may write it"),
    QT_TRANSLATE_NOOP("Messages", "The file was opened as it is"),
    QT_TRANSLATE_NOOP("Messages", "was written by another version of these programs"),
    QT_TRANSLATE_NOOP("Messages", "does not fit the layout of the file"),
    QT_TRANSLATE_NOOP("Messages", "does not match the file"),
    QT_TRANSLATE_NOOP("Messages", "it changed since that save"),
    QT_TRANSLATE_NOOP("Messages", "the file was left as it is and the journal kept as"),
    QT_TRANSLATE_NOOP("Messages", "the file was left as it is"),
    QT_TRANSLATE_NOOP("Messages", "and the journal"),
    QT_TRANSLATE_NOOP("Messages", "could not be set aside"),
    QT_TRANSLATE_NOOP("Messages", "The name"),
    QT_TRANSLATE_NOOP("Messages", "takes %1 bytes in the game's encoding"),
    QT_TRANSLATE_NOOP("Messages", "at most %1 fit"),
    QT_TRANSLATE_NOOP("Messages", "No backup copy could be made"),
    QT_TRANSLATE_NOOP("Messages", "No backup copy and no rollback journal can be made"),
    QT_TRANSLATE_NOOP("Messages", "Save without one"),
    QT_TRANSLATE_NOOP("Messages", "Save without them"),
    QT_TRANSLATE_NOOP("Messages", "A crash during this save could leave the file damaged"),
    QT_TRANSLATE_NOOP("Messages", "Bitmap image is not valid"),
    QT_TRANSLATE_NOOP("Messages", "The portrait must be %1 by %2 pixels"),
    QT_TRANSLATE_NOOP("Messages", "is %1 by %2"),
    QT_TRANSLATE_NOOP("Messages", "Only BMP pictures can be imported"),
    QT_TRANSLATE_NOOP("Messages", "The picture could not be encoded as BMP"),
    // What a backup copy would change, and why one cannot be restored.
    QT_TRANSLATE_NOOP("Messages", "Slot %1"),
    QT_TRANSLATE_NOOP("Messages", "name"),
    QT_TRANSLATE_NOOP("Messages", "portrait"),
    QT_TRANSLATE_NOOP("Messages", "other bytes"),
    QT_TRANSLATE_NOOP("Messages", "absent in the copy"),
    QT_TRANSLATE_NOOP("Messages", "present in the copy"),
    QT_TRANSLATE_NOOP("Messages", "another kind of file"),
    QT_TRANSLATE_NOOP("Messages", "it is empty"),
    QT_TRANSLATE_NOOP("Messages", "its records lie elsewhere"),
    QT_TRANSLATE_NOOP("Messages", "another layout"),
    QT_TRANSLATE_NOOP("Messages", "It cannot be read whole"),
    QT_TRANSLATE_NOOP("Messages", "holds no whole character record"),
    QT_TRANSLATE_NOOP("Messages", "%1 bytes"),
    // The system's own texts of the failures a save meets most.
    QT_TRANSLATE_NOOP("Messages", "No space left on device"),
    QT_TRANSLATE_NOOP("Messages", "Input/output error"),
    QT_TRANSLATE_NOOP("Messages", "Permission denied"),
    QT_TRANSLATE_NOOP("Messages", "No such file or directory"),
    QT_TRANSLATE_NOOP("Messages", "Read-only file system"),
    QT_TRANSLATE_NOOP("Messages", "Is a directory"),
    QT_TRANSLATE_NOOP("Messages", "Not a directory"),
    QT_TRANSLATE_NOOP("Messages", "File exists"),
    QT_TRANSLATE_NOOP("Messages", "Disk quota exceeded"),
    QT_TRANSLATE_NOOP("Messages", "File too large"),
    QT_TRANSLATE_NOOP("Messages", "Too many open files"),
    QT_TRANSLATE_NOOP("Messages", "Operation not permitted"),
};

QString &loadedLanguage()
{
    static QString code;
    return code;
}

std::vector<std::unique_ptr<QTranslator>> &loadedTranslators()
{
    static std::vector<std::unique_ptr<QTranslator>> translators;
    return translators;
}

void load(const QString &file)
{
    auto translator = std::make_unique<QTranslator>();
    if (translator->load(file, QStringLiteral(":/i18n"))) {
        QCoreApplication::installTranslator(translator.get());
        loadedTranslators().push_back(std::move(translator));
    }
}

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
        return false;
    }

private:
    std::function<void()> m_action;
};

// One piece of a message: its numbers stand as %1, %2 while its translation is looked up.
QString localizedPiece(const QString &piece)
{
    static const QRegularExpression number(QStringLiteral("\\d+"));
    QString pattern;
    QStringList numbers;
    qsizetype at = 0;
    for (QRegularExpressionMatchIterator it = number.globalMatch(piece); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        numbers.append(match.captured());
        pattern += piece.mid(at, match.capturedStart() - at) + QLatin1Char('%') + QString::number(numbers.size());
        at = match.capturedEnd();
    }
    pattern += piece.mid(at);
    QString text = QCoreApplication::translate(MessageContext, pattern.toUtf8().constData());
    if (text == pattern)
        return piece;
    for (const QString &digits : numbers)
        text = text.arg(digits);
    return text;
}

// Text outside quotes: each piece between punctuation translated on its own.
QString localizedUnquoted(const QString &text)
{
    static const QRegularExpression punctuation(QStringLiteral("\\s*[.;:,?()]+\\s*|^\\s+|\\s+$"));
    QString result;
    qsizetype at = 0;
    for (QRegularExpressionMatchIterator it = punctuation.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        result += localizedPiece(text.mid(at, match.capturedStart() - at)) + match.captured();
        at = match.capturedEnd();
    }
    return result + localizedPiece(text.mid(at));
}

} // namespace

std::span<const LanguageChoice> languages()
{
    return LanguageTable;
}

bool isLanguage(const QString &code)
{
    for (const LanguageChoice &choice : LanguageTable)
        if (code == QLatin1String(choice.code))
            return true;
    return code.isEmpty();
}

bool setLanguage(const QString &code)
{
    if (!isLanguage(code))
        return false;
    for (const std::unique_ptr<QTranslator> &translator : loadedTranslators())
        QCoreApplication::removeTranslator(translator.get());
    loadedTranslators().clear();
    if (!code.isEmpty()) {
        load(QStringLiteral("smith_") + code);
        load(QStringLiteral("qtbase_") + code);
    }
    loadedLanguage() = code;
    return true;
}

QString currentLanguage()
{
    return loadedLanguage();
}

QLocale currentLocale()
{
    return loadedLanguage().isEmpty() ? QLocale::system() : QLocale(loadedLanguage());
}

std::optional<QString> rememberedLanguage()
{
    const QSettings settings(QCoreApplication::applicationName(), QCoreApplication::applicationName());
    const QString code = settings.value(QLatin1String(LanguageKey)).toString();
    if (code.isEmpty() || !isLanguage(code))
        return std::nullopt;
    return code;
}

void rememberLanguage(const QString &code)
{
    QSettings settings(QCoreApplication::applicationName(), QCoreApplication::applicationName());
    settings.setValue(QLatin1String(LanguageKey), code);
}

void followLanguage(QWidget &window, std::function<void()> retranslate)
{
    retranslate();
    new LanguageFollower(window, std::move(retranslate));
}

void addLanguageActions(QWidget &list)
{
    auto *group = new QActionGroup(&list);
    for (const LanguageChoice &choice : LanguageTable) {
        auto *action = new QAction(QString::fromUtf8(choice.name), group);
        const QString code = QString::fromLatin1(choice.code);
        action->setCheckable(true);
        action->setChecked(code == currentLanguage());
        QObject::connect(action, &QAction::triggered, &list, [code] {
            setLanguage(code);
            rememberLanguage(code);
        });
        list.addAction(action);
    }
}

QString localizedMessage(const QString &message)
{
    if (loadedTranslators().empty())
        return message;
    // Quoted text (a path, a name) sits between every other pair of quotes.
    QStringList parts = message.split(QLatin1Char('"'));
    for (qsizetype i = 0; i < parts.size(); i += 2)
        parts[i] = localizedUnquoted(parts[i]);
    return parts.join(QLatin1Char('"'));
}

} // namespace gui
