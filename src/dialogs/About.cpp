// About: the About box.
#include "dialogs/About.h"

#include "core/arrangement.h"
#include "platform/bitmap.h"
#include "platform/picturebutton.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QShowEvent>

#include <vector>

// Builds the modal About box and makes the program's icon from a bitmap whose background it
// clears. The constructor creates the panel, its labels and the OK button at fixed desktop places
// and ends with Arrange(false). Arrange(true) changes only the window's height and the button,
// measured from the panel. The same icon pixmap fills the box and stands in as window icon while
// the application has none.
TfmAbout *fmAbout = nullptr;

namespace {

// The size is in pixels, not points, so the text keeps its proportion to the fixed pixel places in
// the box.
QFont FontOf(const QString &family, int pixels, bool bold = false)
{
    QFont font(family);
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// The font must be set before adjustSize, which sizes the label to its caption in that font.
QLabel *MakeLabel(QWidget *parent, const QString &caption, const QFont &font, int left, int top)
{
    auto *label = new QLabel(caption, parent);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(palette);
    label->move(left, top);
    label->adjustSize();
    return label;
}

} // namespace

QPixmap ProgramIconPixmap()
{
    QImage image = LoadBitmap(QStringLiteral(":/images/rundfang32.bmp")).convertToFormat(QImage::Format_ARGB32);
    // A bitmap that did not load ends here with a null pixmap; the code below reads pixels and
    // needs a real image.
    if (image.isNull())
        return {};
    // The background is made transparent from the edges inwards only: the ball's seams have the
    // background's colour too and must stay.
    const QRgb background = image.pixel(0, image.height() - 1);
    const int w = image.width();
    const int h = image.height();
    // A stack of points still to look at, begun with the pixels of all four edges; it replaces
    // recursion, which could go as deep as the image has pixels.
    std::vector<QPoint> todo;
    for (int x = 0; x < w; ++x) {
        todo.emplace_back(x, 0);
        todo.emplace_back(x, h - 1);
    }
    for (int y = 0; y < h; ++y) {
        todo.emplace_back(0, y);
        todo.emplace_back(w - 1, y);
    }
    while (!todo.empty()) {
        const QPoint p = todo.back();
        todo.pop_back();
        // Neighbours are pushed unchecked, so points outside the image are dropped here. A cleared
        // pixel no longer matches an opaque background, so it is not filled twice and the stack
        // runs empty.
        if (p.x() < 0 || p.y() < 0 || p.x() >= w || p.y() >= h || image.pixel(p) != background)
            continue;
        image.setPixel(p, qRgba(0, 0, 0, 0));
        todo.emplace_back(p.x() + 1, p.y());
        todo.emplace_back(p.x() - 1, p.y());
        todo.emplace_back(p.x(), p.y() + 1);
        todo.emplace_back(p.x(), p.y() - 1);
    }
    return QPixmap::fromImage(image);
}

QIcon ProgramWindowIcon()
{
    // Once start-up has made it the application's icon, the windows share that one: making it
    // reads the bitmap and fills its background away again.
    const QIcon made = QGuiApplication::windowIcon();
    return made.isNull() ? QIcon(ProgramIconPixmap()) : made;
}

TfmAbout::TfmAbout(QWidget *parent)
    : ModalForm(parent)
{
    setWindowTitle(tr("Om Rundfang"));
    setWindowIcon(ProgramWindowIcon());

    Panel1 = new QFrame(this);
    Panel1->setGeometry(8, 8, 281, 161);
    // A raised bevel inside a lowered one.
    Panel1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    Panel1->setLineWidth(1);
    Panel1->setMidLineWidth(0);
    Panel1->setFont(FontOf(QStringLiteral("MS Sans Serif"), 13));

    ProgramIcon = new QLabel(Panel1);
    ProgramIcon->setGeometry(16, 24, 32, 32);
    ProgramIcon->setPixmap(ProgramIconPixmap());

    ProductName = MakeLabel(Panel1, QStringLiteral("Rundfang"), FontOf(QStringLiteral("Arial"), 24, true), 64, 24);
    Version = MakeLabel(Panel1, tr("Version %1").arg(QStringLiteral(RUNDFANG_DISPLAY_VERSION)), FontOf(QStringLiteral("Arial"), 13), 16, 96);
    Publisher = MakeLabel(Panel1, tr("Udgivet af Rundfang-holdet"), FontOf(QStringLiteral("Arial"), 13),
                          16, 120);

    OKButton = new PictureButton(PictureButton::Kind::OK, tr("OK"), this);
    OKButton->SetModalResult(mrOk);
    OKButton->SetDefaultButton(true);
    OKButton->setFocus();
    Arrange(false);
}

// A show event from the window system, such as a restore from minimized, leaves the focus where it
// was.
void TfmAbout::showEvent(QShowEvent *event)
{
    // Every showing starts on OK.
    if (!event->spontaneous())
        OKButton->setFocus();
    ModalForm::showEvent(event);
}

void TfmAbout::Arrange(bool compact)
{
    if (!compact) {
        SetClientSize(298, 213);
        OKButton->setGeometry(111, 178, 77, 27);
        OKButton->setFont(FontOf(QStringLiteral("MS Sans Serif"), 11, true));
        return;
    }
    // The panel as on the desktop, OK under it.
    constexpr int Gap = 8;
    constexpr int Finger = Arrangement::TouchTarget;
    // QRect's bottom() is the last row inside, hence the + 1: the panel at 8 with height 161 has
    // bottom 168, so the button starts at 8 + 161 + 8 = 177.
    const int below = Panel1->geometry().bottom() + 1 + Gap;
    SetClientSize(width(), below + Finger + Gap);
    OKButton->setGeometry((width() - CompactButtonWidth) / 2, below, CompactButtonWidth, Finger);
    OKButton->setFont(FontOf(QStringLiteral("MS Sans Serif"), CompactFontPixels, true));
}
