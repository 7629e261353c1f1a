// Our help viewer: the help text in the language in force, from the resources, in a text browser.
#include "platform/helpviewer.h"

#include "core/helptext.h"
#include "platform/browser.h"
#include "platform/translation.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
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

// The help text as it holds where the game runs: the desktop's passages, or the browser's.
class HelpBrowser : public QTextBrowser
{
public:
    using QTextBrowser::QTextBrowser;

    QVariant loadResource(int type, const QUrl &name) override
    {
        const QVariant resource = QTextBrowser::loadResource(type, name);
        if (type != QTextDocument::HtmlResource)
            return resource;
        const QString html = resource.userType() == QMetaType::QByteArray ? QString::fromUtf8(resource.toByteArray())
                                                                          : resource.toString();
        return HelpViewer::ForThisPlatform(html);
    }
};

} // namespace

namespace HelpViewer {

QString ForThisPlatform(const QString &html)
{
    return HelpText::ForPlatform(html, Browser::InBrowser ? HelpText::Platform::Browser : HelpText::Platform::Desktop);
}

QString ContentResource(const QString &helpFile)
{
    return LanguageResource(QStringLiteral(":/help/") + QFileInfo(helpFile).completeBaseName().toLower()
                            + QStringLiteral(".html"));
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
    : ModalForm(parent)
{
    setWindowTitle(tr("Rundfang - Vejledning"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
                   | Qt::WindowMaximizeButtonHint);
    Browser = new HelpBrowser(this);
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

void HelpWindow::keyPressEvent(QKeyEvent *event)
{
    QDialog::keyPressEvent(event);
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
    ModalForm::showEvent(event);
    // Only a laid-out text can be scrolled to an anchor.
    if (m_anchor.isEmpty())
        Browser->verticalScrollBar()->setValue(0);
    else
        Browser->scrollToAnchor(m_anchor);
}
