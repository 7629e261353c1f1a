// The check mark and the placing of the margin texts, for the screen and the printout alike.
#include "platform/margintext.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>
#include <QRawFont>

namespace {

bool HasGlyph(const QFont &font, char32_t code)
{
    // Through fallback QFontMetrics::inFont() says yes for almost anything; the raw font does not.
    return QRawFont::fromFont(font).supportsCharacter(code);
}

CheckMarkGlyph FindCheckMark()
{
    QFont wingdings(QStringLiteral("Wingdings"));
    wingdings.setPixelSize(19);
    if (QFontInfo(wingdings).family().compare(QStringLiteral("Wingdings"), Qt::CaseInsensitive) == 0
        && (HasGlyph(wingdings, 0xFC) || HasGlyph(wingdings, 0xF0FC)))
        return {QStringLiteral("Wingdings"), QString(QChar(0xFC))};
    for (const QString &family : {QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans"), QString()}) {
        QFont font(family);
        font.setPixelSize(19);
        font.setBold(true);
        for (const char16_t code : {u'\u2714', u'\u2713'}) {
            if (family.isEmpty() || HasGlyph(font, code))
                return {family.isEmpty() ? QFontInfo(font).family() : family, QString(QChar(code))};
        }
    }
    return {QStringLiteral("DejaVu Sans"), QString(QChar(u'\u2714'))};
}

} // namespace

const CheckMarkGlyph &CheckMark()
{
    // The installed fonts do not change while the program runs.
    static const CheckMarkGlyph mark = FindCheckMark();
    return mark;
}

void DrawAtCentredEight(QPainter &canvas, const QRect &rect, const QString &text)
{
    const QFontMetrics metrics(canvas.font(), canvas.device());
    const int w = metrics.horizontalAdvance(QStringLiteral("8"));
    const int h = metrics.height();
    const int x = rect.left() + (rect.width() - w) / 2;
    const int y = rect.top() + (rect.height() - h) / 2;
    canvas.drawText(x, y + metrics.ascent(), text);
}
