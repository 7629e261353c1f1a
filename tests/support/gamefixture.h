// A fresh main window and settings dialog with the game data at their start values.
#pragma once
#include "core/cellcodes.h"
#include "dialogs/Indstil.h"
#include "game/Braet.h"
#include "platform/stringgrid.h"

#include <QStringList>
#include <QTest>

#include <memory>

inline void ResetGameData()
{
    std::fill(std::begin(RowTargets), std::end(RowTargets), 0);
    std::fill(std::begin(ColTargets), std::end(ColTargets), 0);
    for (SizeStat &stat : SizeStats)
        stat = SizeStat();
    GameState = gsIdle;
    SolutionSeen = false;
    ConstructionOk = false;
    for (auto &row : SolutionMatrix)
        std::fill(std::begin(row), std::end(row), 0);
}

struct GameFixture
{
    GameFixture()
    {
        ResetGameData();
        window = std::make_unique<TfmBraet>();
        fmBraet = window.get();
        settings = std::make_unique<TfmIndstil>();
        fmIndstil = settings.get();
        window->resize(800, 600);
        window->FormActivate();
    }

    ~GameFixture()
    {
        fmIndstil = nullptr;
        fmBraet = nullptr;
        settings.reset();
        window.reset();
        ResetGameData();
    }

    // Changes the net size as the settings dialog's OK would, without the dialog.
    void SetSize(int n)
    {
        fmIndstil->SetNetSizeValue(n);
        window->ClearBoard(true);
        window->SizeGrids();
    }

    // The inner cells as rows of codes, "T" and "F" etc., empty text shown as '.': "TFT/FFT/...".
    QString Board() const
    {
        QStringList rows;
        const int n = NetSize();
        for (int r = 1; r <= n; ++r) {
            QString row;
            for (int c = 1; c <= n; ++c) {
                const QString cell = window->sgNet->Cell(c, r);
                row += cell.isEmpty() ? QStringLiteral(".") : cell;
            }
            rows << row;
        }
        return rows.join(u'/');
    }

    // Writes a board in the same notation into the inner cells.
    void SetBoard(const QString &board)
    {
        const QStringList rows = board.split(u'/');
        for (int r = 0; r < rows.size(); ++r)
            for (int c = 0; c < rows[r].size(); ++c)
                window->sgNet->SetCell(c + 1, r + 1, rows[r][c] == u'.' ? QString() : QString(rows[r][c]));
    }

    // The solution grid in the same notation.
    QString Solution() const
    {
        QStringList rows;
        const StringGrid *grid = window->sgLoesning;
        for (int r = 0; r < grid->RowCount(); ++r) {
            QString row;
            for (int c = 0; c < grid->ColCount(); ++c)
                row += grid->Cell(c, r).isEmpty() ? QStringLiteral(".") : grid->Cell(c, r);
            rows << row;
        }
        return rows.join(u'/');
    }

    // The marks: row marks top to bottom, then column marks left to right, 'H' or '.'.
    QString Marks() const
    {
        const int n = NetSize();
        QString marks;
        for (int r = 1; r <= n; ++r)
            marks += window->sgNet->Cell(n + 1, r) == CellCode::Satisfied ? u'H' : u'.';
        marks += u'|';
        for (int c = 1; c <= n; ++c)
            marks += window->sgNet->Cell(c, n + 1) == CellCode::Satisfied ? u'H' : u'.';
        return marks;
    }

    QPoint CellCentre(int col, int row) const { return window->sgNet->CellRect(col, row).center(); }

    // A press and release with the mouse, as the player's click on the board.
    void Click(int col, int row, Qt::MouseButton button = Qt::LeftButton)
    {
        Press(col, row, button);
        Release(col, row, button);
    }
    void Press(int col, int row, Qt::MouseButton button = Qt::LeftButton)
    {
        window->sgNetMouseDown(button, Qt::NoModifier, CellCentre(col, row));
    }
    void Release(int col, int row, Qt::MouseButton button = Qt::LeftButton)
    {
        window->sgNetMouseUp(button, Qt::NoModifier, CellCentre(col, row));
    }

    std::unique_ptr<TfmBraet> window;
    std::unique_ptr<TfmIndstil> settings;
};
