// The main window's start-up and layout: its controls, their creation, the first activation and the
// layout rule applied at every resize.
#include "game/Braet.h"

#include "core/arrangement.h"
#include "core/rules.h"
#include "dialogs/About.h"
#include "dialogs/Indstil.h"
#include "dialogs/Splash.h"
#include "dialogs/Visstat.h"
#include "platform/bitmap.h"
#include "platform/picturebutton.h"
#include "platform/stringgrid.h"
#include "platform/translation.h"
#include "platform/windowplacement.h"

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QTimer>
#include <QWindowStateChangeEvent>

TfmBraet *fmBraet = nullptr;

namespace {

constexpr int MinOuterWidth = Arrangement::DesktopFloor.width();
constexpr int MinOuterHeight = Arrangement::DesktopFloor.height();

QFont FontOf(const QString &family, int pixels, bool bold = false)
{
    QFont font(family);
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

} // namespace

TfmBraet::TfmBraet(QWidget *parent)
    : QWidget(parent)
{
    // The splash first: it is on the screen while the controls are made.
    FormCreate();
    CreateControls();
}

TfmBraet::~TfmBraet()
{
    // The grids go with the window's children, after the game they show.
    sgNet->SetCells(nullptr);
    sgLoesning->SetCells(nullptr);
}

void TfmBraet::CreateControls()
{
    setWindowTitle(QStringLiteral("Rundfang"));
    setWindowIcon(ProgramWindowIcon());
    setAutoFillBackground(true);
    QPalette green = palette();
    green.setColor(QPalette::Window, QColor(0x00, 0x80, 0x40));
    green.setColor(QPalette::WindowText, Qt::black);
    setPalette(green);
    setFont(FontOf(QStringLiteral("Arial"), 12));

    // Restored size 640 x 480, centred; the frame is added once the window manager has one.
    resize(MinOuterWidth, MinOuterHeight);
    Placement::PlaceWindow(this);

    // The desktop's layout at the floor; the layout rule places everything again at every resize.
    const Arrangement::Layout start = Arrangement::Arrange(Arrangement::DesktopFloor, MinNetSize, false);
    paTool = new QFrame(this);
    paTool->setObjectName(QStringLiteral("paTool"));
    paTool->setFrameStyle(QFrame::Panel | QFrame::Raised);
    paTool->setLineWidth(1);
    paTool->setAutoFillBackground(true);
    QPalette face = QApplication::palette();
    face.setColor(QPalette::Window, face.color(QPalette::Button));
    paTool->setPalette(face);
    paTool->setGeometry(start.toolBar);

    // A tool button shows its command, found by name ("bb" for "ac": bbBegynd shows acBegynd): the
    // command carries the hint and the keys, the button its glyph.
    CreateCommands();
    auto makeButton = [this, &start](Arrangement::Tool tool, const char *name, const char *glyph) {
        auto *button = new PictureButton(paTool);
        button->setObjectName(QLatin1String(name));
        button->setGeometry(start.tools[tool]);
        button->SetGlyph(QString::fromLatin1(glyph));
        button->SetCommand(findChild<QAction *>(QStringLiteral("ac") + QLatin1String(name + 2)));
        button->SetNamedByLongPress(true);
        return button;
    };
    using Tool = Arrangement::Tool;
    bbBegynd = makeButton(Tool::Begynd, "bbBegynd", ":/images/glyph_begynd.bmp");
    bbBegyndIgen = makeButton(Tool::BegyndIgen, "bbBegyndIgen", ":/images/glyph_begyndigen.bmp");
    bbLavOpgave = makeButton(Tool::LavOpgave, "bbLavOpgave", ":/images/glyph_lavopgave.bmp");
    bbCheck = makeButton(Tool::Check, "bbCheck", ":/images/glyph_check.bmp");
    bbVis = makeButton(Tool::Vis, "bbVis", ":/images/glyph_vis.bmp");
    bbPrint = makeButton(Tool::Print, "bbPrint", ":/images/glyph_print.bmp");
    bbIndstil = makeButton(Tool::Indstil, "bbIndstil", ":/images/glyph_indstil.bmp");
    bbStatistik = makeButton(Tool::Statistik, "bbStatistik", ":/images/glyph_statistik.bmp");
    bbHelp = makeButton(Tool::Help, "bbHelp", ":/images/glyph_help.bmp");
    bbAfslut = makeButton(Tool::Afslut, "bbAfslut", ":/images/glyph_afslut.bmp");

    sgNet = new StringGrid(this);
    sgNet->setObjectName(QStringLiteral("sgNet"));
    sgNet->move(start.board);
    sgNet->SetDefaultColWidth(start.cell);
    sgNet->SetDefaultRowHeight(start.cell);
    sgNet->SetColor(BoardRender::Colours::Grey);
    sgNet->SetGridLineColor(BoardRender::Colours::Silver);
    sgNet->setFont(BoardRender::BoardFont());
    sgNet->SetCells(&m_game.Board);
    // A click on the board takes the focus from the tool bar, so Enter then runs bbOK.
    sgNet->setFocusPolicy(Qt::StrongFocus);
    connect(sgNet, &StringGrid::DrawCell, this, &TfmBraet::sgNetDrawCell);
    connect(sgNet, &StringGrid::MousePressed, this, &TfmBraet::sgNetMouseDown);
    connect(sgNet, &StringGrid::MouseReleased, this, &TfmBraet::sgNetMouseUp);

    sgLoesning = new StringGrid(this);
    sgLoesning->setObjectName(QStringLiteral("sgLoesning"));
    sgLoesning->move(0, start.solution.y());
    sgLoesning->SetDefaultColWidth(start.solutionCell);
    sgLoesning->SetDefaultRowHeight(start.solutionCell);
    sgLoesning->SetColor(BoardRender::Colours::Grey);
    sgLoesning->SetGridLineColor(BoardRender::Colours::Silver);
    sgLoesning->SetCells(&m_game.Solution);
    sgLoesning->setFocusPolicy(Qt::StrongFocus);
    sgLoesning->hide();
    connect(sgLoesning, &StringGrid::DrawCell, this, &TfmBraet::sgLoesningDrawCell);

    bbOK = new PictureButton(PictureButton::Kind::OK, tr("Løs opgaven"), this);
    bbOK->setObjectName(QStringLiteral("bbOK"));
    bbOK->setGeometry(88, 314, 105, 27);
    bbOK->setFont(FontOf(QStringLiteral("MS Sans Serif"), 11));
    bbOK->SetDefaultButton(true);
    bbOK->hide();
    // bbOK is the window's default button: Enter, and the keypad's, while it shows and is enabled;
    // a focused tool button takes Enter itself.
    bbOK->SetCommand(acOK);

    const QList<QWidget *> tabOrder {bbAfslut, bbHelp, bbStatistik, bbBegynd, bbIndstil, bbBegyndIgen, bbLavOpgave,
                                     bbCheck, bbVis, bbPrint, sgNet, sgLoesning, bbOK};
    for (qsizetype i = 0; i + 1 < tabOrder.size(); ++i)
        setTabOrder(tabOrder[i], tabOrder[i + 1]);
    bbBegynd->setFocus();
    BindKeyboardAndAccessibility();
}

void TfmBraet::FormCreate()
{
    Image2 = LoadBitmap(LanguageResource(QStringLiteral(":/images/splash.bmp")));
    // In a page the splash is already up, drawn before this window was made (main.cpp).
    if (!fmSplash || !fmSplash->isVisible())
        ShowSplash(Image2);
    // The splash is painted now, before the controls and the remaining windows are created.
    QCoreApplication::processEvents();
}

void TfmBraet::FormActivate()
{
    if (m_setUpDone)
        return;
    m_setUpDone = true;
    FormResize();
    Rules::AbandonPuzzle(m_game);   // the game begins idle
    SizeGrids();
    ShowGame();
    if (fmStatistik)
        fmStatistik->GameTitle = QStringLiteral("Rundfang");
}

void TfmBraet::FormResize()
{
    const QSize outer = frameGeometry().size();
    // A page has no floor: a smaller one gets the compact layout instead.
    if (FillsPage() || (outer.width() >= MinOuterWidth && outer.height() >= MinOuterHeight)) {
        ArrangeControls();
        return;
    }
    // Too small: spring back to the floor; the resize that follows places the buttons.
    const int frameWidth = outer.width() - width();
    const int frameHeight = outer.height() - height();
    resize(std::max(outer.width(), MinOuterWidth) - frameWidth, std::max(outer.height(), MinOuterHeight) - frameHeight);
}

bool TfmBraet::FillsPage() const
{
    return windowState() & Qt::WindowFullScreen;
}

Arrangement::Layout TfmBraet::CurrentLayout() const
{
    return Arrangement::Arrange(size(), m_game.N, FillsPage());
}

void TfmBraet::ArrangeControls()
{
    const int n = m_game.N;
    const Arrangement::Layout layout = CurrentLayout();
    paTool->setGeometry(layout.toolBar);
    const std::array<PictureButton *, Arrangement::ToolCount> tools {
        bbBegynd, bbBegyndIgen, bbLavOpgave, bbCheck, bbVis, bbPrint, bbIndstil, bbStatistik, bbHelp, bbAfslut};
    for (int i = 0; i < Arrangement::ToolCount; ++i)
        tools[i]->setGeometry(layout.tools[i]);

    QFont font = BoardRender::BoardFont();
    font.setPixelSize(layout.targetFontPixels);
    if (sgNet->font() != font)
        m_screenLook.reset();   // the targets and marks take the new font
    sgNet->setFont(font);
    sgNet->move(layout.board);
    sgNet->SetDefaultColWidth(layout.cell);
    sgNet->SetDefaultRowHeight(layout.cell);
    sgLoesning->move(layout.solution);
    sgLoesning->SetDefaultColWidth(layout.solutionCell);
    sgLoesning->SetDefaultRowHeight(layout.solutionCell);
    // Until the set-up the grids have no cells to size.
    if (m_setUpDone) {
        sgNet->resize(layout.BoardRect(n).size());
        sgLoesning->resize(layout.SolutionRect(n).size());
    }
    // A design in progress keeps its button under (or beside) the board.
    if (!bbOK->isHidden())
        PlaceDesignButton(layout);
}

void TfmBraet::PlaceDesignButton(const Arrangement::Layout &layout)
{
    bbOK->setGeometry(layout.designButton);
    QFont font = bbOK->font();
    font.setPixelSize(qRound(11.0 * layout.designButton.height() / 27));
    bbOK->setFont(font);
}

void TfmBraet::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (!paTool)
        return;     // still being created
    // The tool bar is aligned before the window's own resize handling runs.
    paTool->setGeometry(CurrentLayout().toolBar);
    FormResize();
    if (m_fitOnRestore)
        FitRestoredSize();
}

void TfmBraet::FitRestoredSize()
{
    if (m_restoredSizeFitted || (windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen)))
        return;
    const QSize frame = frameGeometry().size() - size();
    // Only the size the window was created with is fitted, never one the player chose; the
    // frame is known only once the window is on the screen.
    if ((frame.width() == 0 && frame.height() == 0) || size() != QSize(MinOuterWidth, MinOuterHeight))
        return;
    m_restoredSizeFitted = true;
    m_fitOnRestore = false;
    resize(MinOuterWidth - frame.width(), MinOuterHeight - frame.height());
    Placement::PlaceWindow(this);
}

void TfmBraet::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && !m_restoredSizeFitted) {
        const auto *change = static_cast<QWindowStateChangeEvent *>(event);
        // The restored geometry may come before or after the change of state.
        if (change->oldState() & Qt::WindowMaximized) {
            m_fitOnRestore = true;
            QTimer::singleShot(0, this, &TfmBraet::FitRestoredSize);
        }
    }
}

bool TfmBraet::event(QEvent *event)
{
    // Without a window manager (offscreen, a bare X server) activation may never come, so the
    // first showing runs the one-time set-up as well.
    if (event->type() == QEvent::WindowActivate || event->type() == QEvent::Show)
        FormActivate();
    const bool result = QWidget::event(event);
    if (event->type() == QEvent::Show)
        FitRestoredSize();
    return result;
}
