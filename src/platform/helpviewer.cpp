// Our help viewer: the help text in the language in force, from the resources, in a text browser.
#include "platform/helpviewer.h"

#include "platform/centring.h"
#include "platform/translation.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QShowEvent>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

QString HelpFileName;

namespace {

Task<bool> Show(QWidget *parent, QString helpFile, QString anchor)
{
    const Owned<HelpWindow> window(new HelpWindow(parent));
    if (!window->Open(HelpViewer::ContentResource(helpFile), anchor))
        co_return false;
    co_await AnswerOf(*window);
    co_return true;
}

} // namespace

namespace HelpViewer {

QString ContentResource(const QString &helpFile)
{
    const QString base = QStringLiteral(":/help/") + QFileInfo(helpFile).completeBaseName().toLower();
    // The English text stands beside the Danish one, which is there for every language.
    const QString english = base + QStringLiteral("_en.html");
    if (CurrentLanguage() == Language::English && QFile::exists(english))
        return english;
    return base + QStringLiteral(".html");
}

QString TopicAnchor(int topic)
{
    return QStringLiteral("emne%1").arg(topic);
}

Task<bool> ShowContents(QWidget *parent, QString helpFile)
{
    return Show(parent, helpFile, QString());
}

Task<bool> ShowTopic(QWidget *parent, QString helpFile, int topic)
{
    return Show(parent, helpFile, TopicAnchor(topic));
}

} // namespace HelpViewer

HelpWindow::HelpWindow(QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Rundfang - Vejledning"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
                   | Qt::WindowMaximizeButtonHint);
    Browser = new QTextBrowser(this);
    Browser->setObjectName(QStringLiteral("Browser"));
    Browser->setOpenExternalLinks(true);
    auto *buttons = new QDialogButtonBox(this);
    QPushButton *close = buttons->addButton(tr("Luk"), QDialogButtonBox::RejectRole);
    close->setObjectName(QStringLiteral("Luk"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Browser);
    layout->addWidget(buttons);
    resize(620, 520);
}

bool HelpWindow::Open(const QString &resource, const QString &anchor)
{
    QFile file(resource);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QString html = QString::fromUtf8(file.readAll());
    const QRegularExpression named(QStringLiteral("\\b(name|id)=\"%1\"").arg(QRegularExpression::escape(anchor)));
    m_anchor = !anchor.isEmpty() && html.contains(named) ? anchor : QString();
    // Through the qrc scheme the text's own links and pictures resolve beside it.
    Browser->setSource(QUrl(QStringLiteral("qrc") + resource));
    return true;
}

void HelpWindow::showEvent(QShowEvent *event)
{
    // Centred, and on a small screen made smaller, so that "Luk" and the text's end stay in reach.
    if (!event->spontaneous())
        Centring::CentreOnScreen(this);
    QDialog::showEvent(event);
    // Only a laid-out text can be scrolled to an anchor.
    if (m_anchor.isEmpty())
        Browser->verticalScrollBar()->setValue(0);
    else
        Browser->scrollToAnchor(m_anchor);
}
