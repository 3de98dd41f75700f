#pragma once

#include <QMainWindow>
#include <functional>
#include <map>

class CPlopperDoc;
class CPlopperView;
class QAction;

// The main window: the menu as the game offers it, the accelerators, a black client area that
// holds the view, and the caption built from the document's title. Every command goes to the
// command handler by its id. A close request that arrives while the view is busy (a level
// screen holds the game) is remembered and honoured as soon as the view has finished.
class CMainFrame : public QMainWindow {
public:
    static constexpr const char* kWindowTitle = "Munchy Didu Algebra I";

    explicit CMainFrame(CPlopperDoc& doc);
    ~CMainFrame() override;

    CPlopperView& View() { return *m_pView; }
    // The action of a command id; nullptr for an id the frame does not carry.
    QAction* Action(int nId) const;
    void SetCommandHandler(std::function<void(int)> handler) { m_onCommand = std::move(handler); }
    // The caption: the document's title, a dash between two spaces, and the window title.
    void OnTitleChanged(const std::string& strDocTitle);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildMenu();
    void AddAccelerators();
    QAction* MakeAction(int nId, const QString& text, const QKeySequence& keys);
    void CloseIfRequested();

    CPlopperView* m_pView = nullptr;
    std::map<int, QAction*> m_actions;
    std::function<void(int)> m_onCommand;
    bool m_bCloseRequested = false;
};
