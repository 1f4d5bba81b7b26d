#pragma once

#include "manure/Lantadialogit.h"

#include <QDialog>
#include <array>

class QPushButton;
class QRadioButton;

// "Mille levityskerralle?": which occasion a new spreading is for.
class frmMikaLevityskerta : public QDialog {
    Q_OBJECT
public:
    explicit frmMikaLevityskerta(QWidget* parent = nullptr);

    // Asks modally: -1 for the previous autumn, 1 to 3 for the chosen occasion,
    // 0 when cancelled.
    static qint16 MilleLannanlevityskerralle(int korkeinNiitto, Lantadialogit::Kutsuja kutsuja, bool perustaminen,
                                             QWidget* parent = nullptr);
    // The options as the question offers them, none chosen.
    void Valmistele(int korkeinNiitto, Lantadialogit::Kutsuja kutsuja, bool perustaminen);
    // The answer once the window has closed.
    qint16 tulos() const { return tulos_; }

    std::array<QRadioButton*, 4> optLevityskerta;
    QPushButton* cmdOK;
    QPushButton* cmdPeruuta;

private:
    void cmdOK_Click();

    qint16 tulos_ = 0;
};
