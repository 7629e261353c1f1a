// Choosing the passages of the help text that hold on the platform it is read on.
#include "core/helptext.h"

#include <QRegularExpression>
#include <QStringList>

namespace HelpText {

QString ForPlatform(const QString &html, Platform platform)
{
    const bool browser = platform != Platform::Desktop;
    const bool touch = platform == Platform::Phone;
    const QStringList own {browser ? QStringLiteral("browser") : QStringLiteral("desktop"),
                           touch ? QStringLiteral("touch") : QStringLiteral("mouse")};
    const QStringList other {browser ? QStringLiteral("desktop") : QStringLiteral("browser"),
                             touch ? QStringLiteral("mouse") : QStringLiteral("touch")};
    const auto passage = [](const QString &name) {
        return QRegularExpression(QStringLiteral("<!--%1-->(.*?)<!--/%1-->").arg(name),
                                  QRegularExpression::DotMatchesEverythingOption);
    };
    QString text = html;
    for (const QString &name : other)
        text.remove(passage(name));
    // Only the marks of passages that close: a lone mark stays, where a test of the text finds it.
    for (const QString &name : own)
        text.replace(passage(name), QStringLiteral("\\1"));
    return text;
}

}
