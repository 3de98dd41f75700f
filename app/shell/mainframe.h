#pragma once

#include <QMainWindow>
#include <QString>
#include <functional>
#include <map>
#include <optional>
#include <vector>

class CPlopperDoc;
class CPlopperView;
class QAction;
class QMenu;

// The main window: the menu as the game offers it, the accelerators, a black client area that
// holds the view, and the caption built from the document's title. Every command goes to the
// command handler by its id; while the view is busy (a level screen holds the game) only Exit
// does, and the menus show the rest greyed. A close request that arrives while the view is busy
// is passed to the close handler (which ends the screen) and honoured as soon as the view has
// finished. A window that closes ends the running event loops, so the program ends with it
// even while a menu or another window is still open.
class CMainFrame : public QMainWindow {
public:
    static constexpr const char* kWindowTitle = "Munchy Didu Algebra I";

    explicit CMainFrame(CPlopperDoc& doc);
    ~CMainFrame() override;

    CPlopperView& View() { return *m_pView; }
    // The action of a command id; nullptr for an id the frame does not carry.
    QAction* Action(int nId) const;
    void SetCommandHandler(std::function<void(int)> handler) { m_onCommand = std::move(handler); }
    // Called when a close request arrives while the view is busy.
    void SetBusyCloseHandler(std::function<void()> handler) { m_onBusyClose = std::move(handler); }
    // The view has finished: the commands are free again and a remembered close is honoured.
    void OnViewIdle();
    // Called with a language's code when the player picks it in Extras > Language.
    void SetLanguageHandler(std::function<void(const QString&)> handler) {
        m_onLanguage = std::move(handler);
    }
    // Ticks the language of the code in the Language menu; an unknown code ticks none.
    void ShowLanguage(const QString& code);
    // The object name of a language's item in the Language menu.
    static QString LanguageActionName(const QString& code);
    // The caption: the document's title (UTF-8, as file names come), a dash between two spaces,
    // the window title and, when someone plays under a name, another dash and that name.
    void OnTitleChanged(const std::string& strDocTitle);
    // UTF-8; empty for no player.
    void SetPlayerName(const std::string& strName);

protected:
    void closeEvent(QCloseEvent* event) override;
    // A new translation loaded: the menus and status tips speak it at once.
    void changeEvent(QEvent* event) override;

private:
    void BuildMenu();
    void AddLanguageMenu(QMenu* pExtras);
    void AddAccelerators();
    // The menus' and actions' texts in the loaded translation.
    void Retranslate();
    QAction* MakeAction(int nId, const QKeySequence& keys);
    void RunCommand(int nId);
    void ShowCaption();
    // Greys every command but Exit while the view is busy; gives back what it greyed after.
    void HoldCommands(bool bHeld);

    CPlopperView* m_pView = nullptr;
    std::map<int, QAction*> m_actions;
    std::vector<QMenu*> m_menus;
    QMenu* m_pLanguageMenu = nullptr;
    std::function<void(const QString&)> m_onLanguage;
    std::vector<QAction*> m_heldActions;
    std::function<void(int)> m_onCommand;
    std::function<void()> m_onBusyClose;
    bool m_bCloseRequested = false;
    std::optional<QString> m_strDocTitle;  // none before the document has a title
    QString m_strPlayer;
};
