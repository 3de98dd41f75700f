/*
 * Starts the program in one of two ways. RunGame builds the application with a widget-based dialog
 * host, opens the given file, and runs the event loop. RunDemo moves into the demo folder and
 * speeds up the clock. It then installs a dialog host that answers every dialog itself, and lets
 * the demo player drive one game until the player's callback ends the event loop.
 */
#include "launch.h"

#include <QApplication>
#include <QDir>
#include <cstdio>

#include "app/demo/demoplayer.h"
#include "app/shell/mainframe.h"
#include "app/shell/plopperapp.h"
#include "app/shell/widgetdialoghost.h"
#include "platform/services/clock.h"
#include "platform/services/dialog.h"
#include "scores/newhighscoredlg.h"

namespace {

// Factor passed to InstallDemoClock.
constexpr int kDemoClockSpeed = 4;

// Answers every dialog of the demo with OK, typing a name for a new high score, and prints
// message boxes instead of waiting for someone to close them.
class CDemoDialogHost : public IDialogHost {
public:
    // Registers itself as the dialog host for its whole lifetime and clears the registration in
    // its destructor, so it must outlive every dialog the demo opens.
    CDemoDialogHost() { SetDialogHost(this); }
    ~CDemoDialogHost() override { SetDialogHost(nullptr); }
    CDemoDialogHost(const CDemoDialogHost&) = delete;
    CDemoDialogHost& operator=(const CDemoDialogHost&) = delete;

    int RunModal(CDialog& dialog) override {
        // The dialog still initialises its fields, as it would on screen. A new high score dialog
        // then gets a fixed name before it is accepted.
        dialog.OnInitDialog();
        if (auto* pName = dynamic_cast<CNewHighScoreDlg*>(&dialog)) {
            pName->m_strName = "Demo Didu";
        }
        return IDOK;
    }
    void ShowMessage(const std::string& text, const std::string& caption) override {
        std::fprintf(stderr, "munchy-didu: %s: %s\n", caption.c_str(), text.c_str());
    }
};

}  // namespace

int RunGame(const std::string& file, bool bDataFolder) {
    CPlopperApp app(std::nullopt, bDataFolder);
    CWidgetDialogHost host(&app.MainFrame());
    if (!app.InitInstance()) {
        return 1;
    }
    if (!file.empty()) {
        app.OpenDocumentFile(QString::fromLocal8Bit(file.c_str()));
    }
    return QApplication::exec();
}

int RunDemo(const std::string& dir, std::uint32_t seed, const ExtraSwitches& extras) {
    const QString path = QString::fromLocal8Bit(dir.c_str());
    if (!QDir().mkpath(path) || !QDir::setCurrent(path)) {
        std::fprintf(stderr, "munchy-didu: cannot use the folder %s for the demo\n", dir.c_str());
        return 1;
    }
    // The clock is installed before the application is built and reset with SetClockSource({})
    // once the event loop has ended.
    InstallDemoClock(kDemoClockSpeed);
    CPlopperApp app(extras);
    CDemoDialogHost host;
    // The callback ends the event loop with status 0 when the player has finished the game.
    CDemoPlayer player(app, seed, [] { QApplication::exit(0); });
    if (!app.InitInstance()) {
        return 1;
    }
    player.Start();
    const int status = QApplication::exec();
    // This runs after the event loop returns, while the player and its screenshot list still
    // exist.
    std::printf("munchy-didu: %zu screenshots in %s\n", player.Shots().size(),
                qPrintable(QDir::currentPath()));
    SetClockSource({});
    return status;
}
