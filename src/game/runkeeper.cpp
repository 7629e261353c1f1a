// Keeping the run: read back at start, written after every change, forgotten at the close.
#include "game/runkeeper.h"

#include "core/runrecord.h"
#include "dialogs/Faelles.h"
#include "dialogs/Indstil.h"
#include "dialogs/Splash.h"
#include "game/Braet.h"
#include "platform/browser.h"

#include <QGuiApplication>
#include <QTabWidget>

namespace {

// Lives as long as the main window, which owns it.
class Keeper : public QObject
{
public:
    Keeper(RunStorage storage, QObject *owner)
        : QObject(owner), m_storage(std::move(storage))
    {
    }
    ~Keeper() override { Browser::WhenRunChanges(nullptr); }

    void Write()
    {
        if (m_ended || !fmBraet)
            return;
        const KeptRun run {fmBraet->CurrentGame(), PlayerName, fmIndstil ? fmIndstil->TabbedNotebook1->currentIndex() : 0};
        QString text = RunRecord::Write(run);
        // A command that changes nothing visible (a second check) writes nothing again.
        if (text == m_written)
            return;
        m_storage.write(text);
        m_written = std::move(text);
    }

    void Forget()
    {
        if (std::exchange(m_ended, true))
            return;
        m_storage.forget();
    }

    std::optional<KeptRun> Read() const
    {
        const std::optional<QString> text = m_storage.read();
        return text ? RunRecord::Read(*text) : std::nullopt;
    }

private:
    RunStorage m_storage;
    QString m_written;
    bool m_ended = false;
};

} // namespace

bool KeepRun(RunStorage storage)
{
    if (!fmBraet)
        return false;
    auto *keeper = new Keeper(std::move(storage), fmBraet);
    const std::optional<KeptRun> kept = keeper->Read();
    if (kept) {
        // The splash belongs to a start; a run that comes back goes on without it.
        if (fmSplash)
            fmSplash->Timer1Timer();
        PlayerName = kept->playerName;
        if (fmIndstil)
            fmIndstil->TabbedNotebook1->setCurrentIndex(kept->settingsPage);
        fmBraet->LoadGame(kept->game);
    }
    Browser::WhenRunChanges([keeper] { keeper->Write(); });
    if (fmIndstil)
        QObject::connect(fmIndstil->TabbedNotebook1, &QTabWidget::currentChanged, keeper, &Keeper::Write);
    QObject::connect(qApp, &QGuiApplication::lastWindowClosed, keeper, &Keeper::Forget);
    keeper->Write();
    return kept.has_value();
}
