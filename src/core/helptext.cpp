// Choosing the passages of the help text that hold on the platform it is read on.
#include "core/helptext.h"

#include <QRegularExpression>

namespace HelpText {

QString ForPlatform(const QString &html, Platform platform)
{
    const QString own = platform == Platform::Browser ? QStringLiteral("browser") : QStringLiteral("desktop");
    const QString other = platform == Platform::Browser ? QStringLiteral("desktop") : QStringLiteral("browser");
    const auto passage = [](const QString &name) {
        return QRegularExpression(QStringLiteral("<!--%1-->(.*?)<!--/%1-->").arg(name),
                                  QRegularExpression::DotMatchesEverythingOption);
    };
    QString text = html;
    text.remove(passage(other));
    // Only the marks of passages that close: a lone mark stays, where a test of the text finds it.
    text.replace(passage(own), QStringLiteral("\\1"));
    return text;
}

}
