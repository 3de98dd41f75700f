#pragma once

#include <QDialog>
#include <QSize>
#include <QString>
#include <vector>

class QPushButton;
class QVBoxLayout;

// A game dialog in the look of its template: the 8-point dialog font, a size given in dialog
// units, the controls on the left and the buttons stacked at the top right. Every control
// carries its template id as its object name. OK runs Exchange; Cancel and Escape close the
// dialog without it.
class CFormDialog : public QDialog {
public:
    CFormDialog(QWidget* pParent, const QString& caption, QSize dluSize);

    static QFont DialogFont();
    // Dialog units in pixels, with the base units of the 8-point dialog font at 96 dots per inch.
    static QSize ToPixels(QSize dlu);

    void accept() override;

protected:
    void showEvent(QShowEvent* event) override;
    QVBoxLayout* Controls() { return m_pControls; }
    // Below the controls and the buttons, the whole width of the dialog.
    QVBoxLayout* Footer() { return m_pFooter; }
    // Buttons stack in the order added; the first is the default button.
    QPushButton* AddButton(const QString& text, int nId);
    // Checks the controls and stores their values in the dialog's data; false keeps the dialog
    // open (after telling the player why).
    virtual bool Exchange() { return true; }

private:
    void FitContents();

    QVBoxLayout* m_pControls;
    QVBoxLayout* m_pButtons;
    QVBoxLayout* m_pFooter;
    QSize m_templateSize;
    std::vector<QPushButton*> m_buttons;
};

// Object names of controls and buttons are their template ids.
QString ControlName(int nId);
